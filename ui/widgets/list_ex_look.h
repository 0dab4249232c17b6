#pragma once

#include <optional>
#include <string>

#include "core/canvas.h"

namespace zem {

// How a menu list looks, with every colour and font already worked out: what its painting and row
// layout read.
struct ListExLook {
    Rgb backColor = 0;
    Rgb foreColor = 0;
    Rgb selectBackColor = 0;
    Rgb selectForeColor = 0;
    Rgb selectBorderColor = 0;  // also the frame and the caption rule
    Rgb gradationColor = 0;
    Rgb shadowColor = 0;
    FontSpec font;
    FontSpec selectionFont;
    int selectStyle = 0;  // 0 box, 1 rounded box, 2 gradation, 3 outline with shadow
    int borderStyle = 0;  // 1 frames the whole list
    int borderWidth = 1;
    int listBorderWidth = 1;
    double listHeight = 0;  // extra spacing of every row
    int indent = 2;
    int alignment = 0;       // 0 left, 1 right, 2 centred
    int gradationPoint = 0;  // percent of the row over which the gradation changes colour
    int backStyle = 0;       // 0 plain, 6 see-through, 7 picture, else see-through with bands
    std::optional<CanvasImage> picture;
    bool tile = false;
    bool stretch = false;
    std::string caption;
};

}  // namespace zem

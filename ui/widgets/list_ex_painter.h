#pragma once

#include "core/canvas.h"
#include "ui/widgets/list_ex_items.h"
#include "ui/widgets/list_ex_look.h"

namespace zem {

// The surface a menu list paints on at the moment.
struct ListExSurface {
    double width = 0;
    double height = 0;
    bool focused = false;  // the selection outline is solid with focus, dotted without
};

// How wide a row's text may be and still show whole: from where a left-aligned text starts to the
// scroll marks on the right.
double RowTextRoom(const Canvas& canvas, const ListExLook& look, double surfaceWidth);

// Paints the whole list: background, the visible rows with the selection, the scroll marks, the
// frame and the caption.
void PaintListEx(Canvas& canvas, const ListExLook& look, const ListExItems& items,
                 const ListExSurface& surface);

}  // namespace zem

#pragma once

#include <string_view>

#include "core/canvas.h"

namespace zem {

// A monster without a picture shows its name on a framed plate: a double frame round the name,
// centred in `area` with its middle at six tenths of the height, as a picture stands. A name too
// long for the area keeps the plate inside it.
void DrawNamePlate(Canvas& canvas, const RectF& area, std::string_view name, const FontSpec& font);

}  // namespace zem

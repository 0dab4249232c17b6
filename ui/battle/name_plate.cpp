/*
 * Sizes a plate from the name's text metrics, places it in the area, and draws the rounded plate,
 * its inner frame and the name.
 */
#include "ui/battle/name_plate.h"

#include <algorithm>

namespace zem {
namespace {

constexpr Rgb kPlate = 0x101830;
constexpr Rgb kFrame = 0xE0D8B0;
constexpr Rgb kName = 0xFFFFFF;
// The plate's middle stands where a picture's would.
constexpr double kMiddleOfHeight = 0.6;

}  // namespace

void DrawNamePlate(Canvas& canvas, const RectF& area, std::string_view name, const FontSpec& font) {
    const double lineHeight = canvas.TextHeight(font);
    // With a line height of 20, the padding is 15, the frame is 2, the outer pen is 4 wide, and
    // the inner frame is inset by 6.
    const double padding = lineHeight * 0.75;
    const double textWidth = canvas.TextWidth(name, font);
    const double width = std::min(area.width, textWidth + 2 * padding);
    const double height = std::min(area.height, lineHeight + 2 * padding);
    const double middle = area.y + area.height * kMiddleOfHeight;
    // In an area 100 high at y 0, a plate 50 high centred at 60 gets a top of 35. The clamp keeps
    // it between 0 and 50.
    const double top = std::clamp(middle - height / 2, area.y, area.y + area.height - height);
    const RectF plate{area.x + (area.width - width) / 2, top, width, height};
    const double frame = std::max(1.0, lineHeight / 10);
    canvas.DrawRoundedRect(plate, padding / 2, kPlate, Pen{kFrame, frame * 2});
    const double inset = frame * 3;
    canvas.DrawRect(
        RectF{plate.x + inset, plate.y + inset, plate.width - 2 * inset, plate.height - 2 * inset},
        Pen{kFrame, frame});
    // When the name is wider than the plate, the text starts at the plate's left edge instead of a
    // negative offset.
    canvas.DrawText(PointF{plate.x + (plate.width - std::min(textWidth, plate.width)) / 2,
                           plate.y + (plate.height - lineHeight) / 2},
                    name, font, kName);
}

}  // namespace zem

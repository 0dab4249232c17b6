#include "ui/battle/name_plate.h"

#include <gtest/gtest.h>

#include "tests/support/recording_canvas.h"

namespace zem {
namespace {

using testing::RecordingCanvas;
using testing::RoundedRectCall;
using testing::TextCall;

// The recording canvas makes every character and every line as large as the point size: with
// size 10, "ABCD" is 40 wide and 10 tall, and the plate adds three quarters of a line all round.
TEST(NamePlateTest, ThePlateStandsCentredWithItsMiddleAtSixTenthsAndStaysInsideItsArea) {
    const FontSpec font{"IPAGothic", 10, true};
    const struct {
        const char* what;
        RectF area;
        std::string name;
        RectF plate;
        PointF text;
    } cases[] = {
        {"a short name", {0, 0, 200, 100}, "ABCD", {72.5, 47.5, 55, 25}, {80, 55}},
        {"an area that does not start at 0",
         {10, 20, 200, 100},
         "ABCD",
         {82.5, 67.5, 55, 25},
         {90, 75}},
        {"a name wider than the area",
         {0, 0, 200, 100},
         std::string(30, 'A'),
         {0, 47.5, 200, 25},
         {0, 55}},
        {"an area lower than the plate", {0, 0, 200, 20}, "ABCD", {72.5, 0, 55, 20}, {80, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas canvas;
        DrawNamePlate(canvas, c.area, c.name, font);
        const std::vector<RoundedRectCall> plates = canvas.CallsOf<RoundedRectCall>();
        ASSERT_EQ(plates.size(), 1u);
        EXPECT_EQ(plates[0].rect, c.plate);
        const std::vector<TextCall> texts = canvas.CallsOf<TextCall>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.name);
        EXPECT_EQ(texts[0].topLeft, c.text);
        EXPECT_EQ(texts[0].font, font);
    }
}

}  // namespace
}  // namespace zem

/*
 * Checks that LogicalScale maps rectangles and points from a 220 by 220 logical area onto a
 * window's pixel size, scaling each axis on its own, and that a rectangle's top-left point lands
 * on the same pixel corner as the rectangle.
 */
#include <gtest/gtest.h>

#include "ui/widgets/logical_scale.h"

namespace zem {
namespace {

struct ScaleCase {
    const char* name;
    QSize window;
    QRectF logical;
    QRect pixels;
    friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }
};

class LogicalScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(LogicalScaleTest, MapsLogicalUnitsOntoTheWindow) {
    const ScaleCase& c = GetParam();
    const LogicalScale scale(c.window);
    EXPECT_EQ(scale.ToPixels(c.logical), c.pixels);
    EXPECT_EQ(scale.ToPixels(c.logical.topLeft()), QPointF(c.pixels.topLeft()));
}

// In the Fractional case each logical unit is 300/220 pixels, so x 22 becomes 30 and width 154
// becomes 210.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LogicalScaleTest,
    ::testing::Values(ScaleCase{"OneToOne", {220, 220}, {22, 55, 154, 110}, {22, 55, 154, 110}},
                      ScaleCase{"Stretched", {440, 660}, {22, 55, 154, 110}, {44, 165, 308, 330}},
                      ScaleCase{"Fractional", {300, 300}, {22, 55, 154, 110}, {30, 75, 210, 150}},
                      ScaleCase{"WholeAreaLarge", {440, 660}, {0, 0, 220, 220}, {0, 0, 440, 660}},
                      ScaleCase{"WholeAreaSmall", {110, 55}, {0, 0, 220, 220}, {0, 0, 110, 55}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zem

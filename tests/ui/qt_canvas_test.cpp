/*
 * Paints through QtCanvas onto a 40 × 40 white image and reads the pixels back to check each
 * Canvas operation. These cover rectangles, rounded rectangles, lines, polygons, stored images
 * chosen by handle, a horizontal gradient, text drawing and measuring, and pen width under a
 * scaled painter. Each parameterised case pairs a drawing with probes naming the colour expected
 * at given pixels. Drawn sets up the image, the painter and the canvas, and ends the painter
 * before the image is read.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/widgets/qt_canvas.h"

namespace zem {
namespace {

// Colours are 0xRRGGBB values, so they compare directly with what At returns.
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0000FF;
const Pen kRedPen{kRed, 1, PenStyle::kSolid};

// A probe is one pixel position and the colour it must hold after drawing.
struct Probe {
    int x;
    int y;
    Rgb expected;
};

struct PrimitiveCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::vector<Probe> probes;
    // gtest prints a failing parameter through this, so the case's name appears in the report
    // instead of the raw bytes of the struct.
    friend void PrintTo(const PrimitiveCase& c, std::ostream* out) { *out << c.name; }
};

// A 40 × 40 white surface after `draw`; images by handle: 0 is a 4 × 4 blue square.
QImage Drawn(const std::function<void(Canvas&)>& draw) {
    QImage surface(40, 40, QImage::Format_RGB32);
    surface.fill(Qt::white);
    // This 4 × 4 square is the only image passed to the canvas, so handle 0 refers to it and any
    // other handle refers to nothing.
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QPainter painter(&surface);
    QtCanvas canvas(painter, {blue});
    draw(canvas);
    // The painter is ended before the surface is returned, so every stroke has reached the image
    // that the probes read.
    painter.end();
    return surface;
}

Rgb At(const QImage& image, int x, int y) {
    // QImage::pixel returns 0xAARRGGBB. Masking drops the alpha byte, so opaque red 0xFFFF0000
    // becomes 0xFF0000 and equals kRed.
    return static_cast<Rgb>(image.pixel(x, y)) & 0xFFFFFF;
}

class QtCanvasTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(QtCanvasTest, PaintsThePrimitive) {
    const QImage image = Drawn(GetParam().draw);
    for (const Probe& probe : GetParam().probes)
        EXPECT_EQ(At(image, probe.x, probe.y), probe.expected) << probe.x << ", " << probe.y;
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, QtCanvasTest,
    ::testing::Values(PrimitiveCase{"FillRect",
                                    [](Canvas& c) {
                                        // The rectangle is x, y, width, height. The fill covers
                                        // pixels 5 to 14, so (15, 15) stays white.
                                        c.FillRect({5, 5, 10, 10}, kRed);
                                    },
                                    {{5, 5, kRed}, {14, 14, kRed}, {15, 15, kWhite}}},
                      PrimitiveCase{"DrawRectOutlinesOnly",
                                    [](Canvas& c) {
                                        // The outline falls on x 5 and x 25, at the rectangle's x
                                        // and at x plus its width, and the inside is left white.
                                        c.DrawRect({5, 5, 20, 20}, kRedPen);
                                    },
                                    {{5, 15, kRed}, {25, 15, kRed}, {15, 15, kWhite}}},
                      PrimitiveCase{"RoundedRectRoundsItsCorners",
                                    [](Canvas& c) {
                                        // With radius 8, the corner pixel (6, 6) lies outside the
                                        // rounded edge and stays white. The middle of the left
                                        // edge (5, 20) carries the red pen, and the inside is
                                        // filled blue.
                                        c.DrawRoundedRect({5, 5, 30, 30}, 8, kBlue, kRedPen);
                                    },
                                    {{20, 20, kBlue}, {5, 20, kRed}, {6, 6, kWhite}}},
                      PrimitiveCase{"Line",
                                    [](Canvas& c) {
                                        c.DrawLine({0, 20}, {39, 20}, kRedPen);
                                    },
                                    {{10, 20, kRed}, {10, 21, kWhite}}},
                      PrimitiveCase{"FilledPolygon",
                                    [](Canvas& c) {
                                        // This triangle fills the upper-left half of the surface,
                                        // so (35, 35), which lies beyond the long edge, stays
                                        // white.
                                        c.DrawPolygon({{0, 0}, {39, 0}, {0, 39}}, kBlue, kRedPen);
                                    },
                                    {{5, 5, kBlue}, {35, 35, kWhite}}},
                      PrimitiveCase{
                          "OpenPolygon",
                          [](Canvas& c) {
                              // Without a fill colour, only the outline is drawn: the top edge at
                              // y 0 is red and the inside stays white.
                              c.DrawPolygon({{0, 0}, {39, 0}, {0, 39}}, std::nullopt, kRedPen);
                          },
                          {{10, 0, kRed}, {5, 5, kWhite}}},
                      PrimitiveCase{"StoredImage",
                                    [](Canvas& c) {
                                        // Image handle 0 is drawn into an 8 × 8 box at (10, 10).
                                        // Blue at (17, 17) shows that the 4 × 4 picture is
                                        // stretched to fill the box.
                                        c.DrawImage({0, 4, 4}, {10, 10, 8, 8});
                                    },
                                    {{10, 10, kBlue}, {17, 17, kBlue}, {18, 18, kWhite}}},
                      PrimitiveCase{"UnknownImageDrawsNothing",
                                    [](Canvas& c) {
                                        // Handle 3 names no stored image, so nothing is drawn and
                                        // no error is raised.
                                        c.DrawImage({3, 4, 4}, {10, 10, 8, 8});
                                    },
                                    {{10, 10, kWhite}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtCanvasGradientTest, RunsFromTheFirstColourToTheSecond) {
    const QImage image = Drawn([](Canvas& c) {
        c.FillHorizontalGradient({0, 0, 40, 10}, kRed, kBlue);
    });
    const QColor left = QColor::fromRgb(image.pixel(0, 5));
    const QColor right = QColor::fromRgb(image.pixel(39, 5));
    // The end pixels are allowed a margin of 15 per channel, since the colour is only nearly pure
    // at the first and last columns.
    EXPECT_GT(left.red(), 240);
    EXPECT_LT(left.blue(), 15);
    EXPECT_GT(right.blue(), 240);
    EXPECT_LT(right.red(), 15);
    // Row 12 lies below the 10-high gradient box and must stay untouched.
    EXPECT_EQ(At(image, 20, 12), kWhite);
}

TEST(QtCanvasTextTest, WritesAndMeasuresText) {
    const FontSpec font{"IPAGothic", 12, false};
    double shortWidth = 0;
    double longWidth = 0;
    const QImage image = Drawn([&](Canvas& c) {
        c.DrawText({2, 2}, "ＡＢ", font, kRed);
        shortWidth = c.TextWidth("Ａ", font);
        longWidth = c.TextWidth("ＡＢ", font);
    });
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(longWidth, shortWidth);
    int inked = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x)
            inked += At(image, x, y) != kWhite;
    }
    EXPECT_GT(inked, 0);
    // The text is placed from its top-left corner at (2, 2), so a 12-point line must leave row 30
    // without ink.
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(At(image, x, 30), kWhite) << "ink below the line box at x " << x;
}

TEST(QtCanvasTextTest, MeasuresTheHeightOfALine) {
    const FontSpec font{"IPAGothic", 12, false};
    const FontSpec larger{"IPAGothic", 24, false};
    double height = 0;
    double largerHeight = 0;
    const QImage image = Drawn([&](Canvas& c) {
        c.DrawText({0, 0}, "Ｍｙ", font, kRed);
        height = c.TextHeight(font);
        largerHeight = c.TextHeight(larger);
    });
    // TextHeight for a 12-point font is at least 12 and grows with the point size.
    EXPECT_GE(height, 12);
    EXPECT_GT(largerHeight, height);
    // Text drawn at y 0 must fit inside one TextHeight, including the part of "ｙ" that hangs below
    // the line.
    for (int y = static_cast<int>(std::ceil(height)); y < 40; ++y) {
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(At(image, x, y), kWhite) << "ink below the line at " << x << ", " << y;
    }
}

// A hairline stays one pixel wide on a scaled painter; a pen one unit wide grows with the scale.
TEST(QtCanvasPenTest, AHairlineIsOnePixelWideAtAnyScale) {
    // Pen width 0 stays one device pixel thick at a scale of 4. Pen width 1 becomes 4 pixels,
    // because the painter scales the pen along with the coordinates.
    for (const auto& [width, pixels] : {std::pair{0.0, 1}, std::pair{1.0, 4}}) {
        QImage surface(40, 40, QImage::Format_RGB32);
        surface.fill(Qt::white);
        QPainter painter(&surface);
        painter.scale(4, 4);
        QtCanvas canvas(painter);
        canvas.DrawLine({0, 5}, {10, 5}, Pen{kRed, width, PenStyle::kSolid});
        painter.end();
        int red = 0;
        // Column 20 corresponds to logical x 5, which lies on the line from x 0 to 10. The line's
        // logical y 5 lands on device row 20.
        for (int y = 0; y < 40; ++y)
            red += At(surface, 20, y) == kRed;
        EXPECT_EQ(red, pixels) << "pen width " << width;
    }
}

}  // namespace
}  // namespace zem

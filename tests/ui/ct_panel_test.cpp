/*
 * Tests the CtlPanel widget and its pure geometry helper PanelGeometryFor using GoogleTest and
 * Qt's test tools. Property tests read setters back and compare defaults with the owner widget's
 * palette and font. Geometry tests pass shapes, sizes and border widths to PanelGeometryFor and
 * compare the outline, corner radii and caption point it returns. Widget tests check that the
 * child label lblCaption sits where the same helper says it should. Paint tests grab the owner
 * into an image and sample single pixels, and input tests count the panel's key, mouse and click
 * signals with QSignalSpy.
 */
#include "ui/widgets/ct_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace zem {
namespace {

// grab renders the widget together with its children, so a pixel read from the owner shows the
// panel composited over the owner's own background.
QColor PixelAt(QWidget& widget, QPoint point) {
    return widget.grab().toImage().pixelColor(point);
}

// Back colour, font and fore colour come from the owner passed to the constructor: its Window
// palette colour, its font and its ButtonText palette colour. Border and fill start red, both
// styles start transparent, and the caption starts as "Label1".
TEST(CtlPanelTest, StartsWithTheDefaultsOfTheFrame) {
    QWidget owner;
    CtlPanel panel(&owner);
    EXPECT_EQ(panel.BackColor(), owner.palette().color(QPalette::Window));
    EXPECT_EQ(panel.BackStyle(), PanelBackStyle::kTransparent);
    EXPECT_EQ(panel.BorderWidth(), 1);
    EXPECT_EQ(panel.BorderColor(), QColor(255, 0, 0));
    EXPECT_EQ(panel.Shape(), PanelShape::kRoundedRectangle);
    EXPECT_EQ(panel.FillColor(), QColor(255, 0, 0));
    EXPECT_EQ(panel.FillStyle(), PanelFillStyle::kTransparent);
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_EQ(panel.font(), owner.font());
    EXPECT_EQ(panel.ForeColor(), owner.palette().color(QPalette::ButtonText));
    EXPECT_EQ(panel.Caption(), "Label1");
}

// Every setter must read back unchanged. The caption must also reach the lblCaption child as plain
// text, so markup in a caption is never interpreted, and ForeColor must become that label's
// WindowText palette colour.
TEST(CtlPanelTest, KeepsEveryPropertySet) {
    CtlPanel panel;
    panel.SetBackColor(Qt::blue);
    panel.SetBackStyle(PanelBackStyle::kOpaque);
    panel.SetBorderWidth(3);
    panel.SetBorderColor(Qt::green);
    panel.SetShape(PanelShape::kCircle);
    panel.SetFillColor(Qt::yellow);
    panel.SetFillStyle(PanelFillStyle::kCross);
    panel.SetForeColor(Qt::cyan);
    panel.SetCaption("宿屋");
    EXPECT_EQ(panel.BackColor(), QColor(Qt::blue));
    EXPECT_EQ(panel.BackStyle(), PanelBackStyle::kOpaque);
    EXPECT_EQ(panel.BorderWidth(), 3);
    EXPECT_EQ(panel.BorderColor(), QColor(Qt::green));
    EXPECT_EQ(panel.Shape(), PanelShape::kCircle);
    EXPECT_EQ(panel.FillColor(), QColor(Qt::yellow));
    EXPECT_EQ(panel.FillStyle(), PanelFillStyle::kCross);
    EXPECT_EQ(panel.ForeColor(), QColor(Qt::cyan));
    EXPECT_EQ(panel.Caption(), "宿屋");
    const auto* caption = panel.findChild<QLabel*>("lblCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "宿屋");
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::cyan));
}

// Zero and a negative width both read back as 1, so 1 is the lower bound for a border width.
TEST(CtlPanelTest, ABorderNarrowerThanOneIsOne) {
    CtlPanel panel;
    for (const int width : {0, -5}) {
        panel.SetBorderWidth(width);
        EXPECT_EQ(panel.BorderWidth(), 1);
    }
}

// One row of the geometry table: a shape and size in, and the expected outline rectangle and
// corner radii out. name labels the case through PrintTo and also becomes the test name.
struct ShapeCase {
    const char* name;
    PanelShape shape;
    QSizeF size;
    int borderWidth;
    QRectF outline;
    qreal xRadius;
    qreal yRadius;
    friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }
};

class PanelGeometryTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PanelGeometryTest, CoversThePanelWithTheBorderInside) {
    const ShapeCase& c = GetParam();
    // PanelGeometryFor is a free function, so no widget is needed to check the geometry.
    const PanelGeometry geometry = PanelGeometryFor(c.shape, c.size, c.borderWidth);
    EXPECT_EQ(geometry.outline, c.outline);
    EXPECT_DOUBLE_EQ(geometry.xRadius, c.xRadius);
    EXPECT_DOUBLE_EQ(geometry.yRadius, c.yRadius);
}

// The outline is inset by half the border so that the pen falls inside the panel: a border of 2 on
// 200 × 100 gives {1, 1, 198, 98}. Square shapes take the shorter side, 98, and centre it: x =
// (200 − 98) / 2 = 51, or y = (300 − 98) / 2 = 101 when the panel is tall. Oval radii are half the
// outline, 99 and 49. A border of 1 gives a half-pixel inset, 0.5. For 10 × 6 with border 50, the
// numbers match a border limited to 6, the shorter side: inset 3, width 10 − 6 = 4 and height 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelGeometryTest,
    ::testing::Values(
        ShapeCase{"Rectangle", PanelShape::kRectangle, {200, 100}, 2, {1, 1, 198, 98}, 0, 0},
        ShapeCase{"Square", PanelShape::kSquare, {200, 100}, 2, {51, 1, 98, 98}, 0, 0},
        ShapeCase{"TallSquare", PanelShape::kSquare, {100, 300}, 2, {1, 101, 98, 98}, 0, 0},
        ShapeCase{"Oval", PanelShape::kOval, {200, 100}, 2, {1, 1, 198, 98}, 99, 49},
        ShapeCase{"Circle", PanelShape::kCircle, {200, 100}, 2, {51, 1, 98, 98}, 49, 49},
        ShapeCase{"RoundedRectangle",
                  PanelShape::kRoundedRectangle,
                  {200, 100},
                  2,
                  {1, 1, 198, 98},
                  12.5,
                  12.5},
        ShapeCase{"RoundedSquare",
                  PanelShape::kRoundedSquare,
                  {200, 100},
                  2,
                  {51, 1, 98, 98},
                  12.5,
                  12.5},
        ShapeCase{"ThinBorder", PanelShape::kRectangle, {40, 30}, 1, {0.5, 0.5, 39, 29}, 0, 0},
        ShapeCase{
            "BorderWiderThanThePanel", PanelShape::kRectangle, {10, 6}, 50, {3, 3, 4, 0}, 0, 0},
        ShapeCase{"NoSize", PanelShape::kRoundedRectangle, {0, 0}, 1, {0, 0, 0, 0}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The caption point is 2 pixels inside the inner edge of the border. Rectangle: outer edge 0 plus
// border 1 plus 2 = 3, and with border 4 it is 6. Square: the outline starts at 51, so the outer
// edge is 50 and the point is 50 + 2 + 2 = 54.
TEST(PanelGeometryTest, TheCaptionSitsInsideTheTopLeftCorner) {
    struct CaptionCase {
        PanelShape shape;
        int borderWidth;
        QPointF expected;
    };
    // On a rounded corner the caption moves further in, to where the 45° diagonal meets the arc.
    // That point lies radius × (1 − √½) from the bounding corner on each axis, about 0.293 × 12.5
    // ≈ 3.66 for the rounded rectangle. An oval uses its x radius 99 and its y radius 49
    // separately.
    const qreal cut = 1 - std::sqrt(0.5);
    const CaptionCase cases[] = {
        {PanelShape::kRectangle, 1, {3, 3}},
        {PanelShape::kRectangle, 4, {6, 6}},
        {PanelShape::kRoundedRectangle, 2, {4 + 12.5 * cut, 4 + 12.5 * cut}},
        {PanelShape::kSquare, 2, {54, 4}},
        {PanelShape::kOval, 2, {4 + 99 * cut, 4 + 49 * cut}},
    };
    for (const CaptionCase& c : cases) {
        const QPointF caption = PanelGeometryFor(c.shape, {200, 100}, c.borderWidth).caption;
        EXPECT_DOUBLE_EQ(caption.x(), c.expected.x()) << static_cast<int>(c.shape);
        EXPECT_DOUBLE_EQ(caption.y(), c.expected.y()) << static_cast<int>(c.shape);
    }
}

// The label must be laid out again after each resize, shape change and border change. The expected
// position is taken from PanelGeometryFor at the current state and rounded with toPoint.
TEST(CtlPanelTest, TheCaptionFollowsEveryResizeShapeAndBorder) {
    CtlPanel panel;
    panel.show();
    const auto* caption = panel.findChild<QLabel*>("lblCaption");
    ASSERT_NE(caption, nullptr);
    const auto expectedAt = [&panel] {
        return PanelGeometryFor(panel.Shape(), panel.size(), panel.BorderWidth()).caption.toPoint();
    };

    panel.resize(300, 120);
    EXPECT_EQ(caption->pos(), expectedAt());
    panel.SetShape(PanelShape::kOval);
    EXPECT_EQ(caption->pos(), expectedAt());
    panel.SetBorderWidth(9);
    EXPECT_EQ(caption->pos(), expectedAt());
    panel.resize(80, 400);
    EXPECT_EQ(caption->pos(), expectedAt());
    // The label's width leaves the same inset on both sides, so at 80 wide it spans 80 − 2x.
    EXPECT_EQ(caption->width(), 80 - 2 * expectedAt().x());
}

// setFont on the panel must reach the caption label, and the label's height must grow with the
// larger text.
TEST(CtlPanelTest, TheCaptionGrowsWithTheFont) {
    CtlPanel panel;
    panel.resize(300, 200);
    const auto* caption = panel.findChild<QLabel*>("lblCaption");
    ASSERT_NE(caption, nullptr);
    const int before = caption->height();
    QFont large = panel.font();
    large.setPointSize(large.pointSize() * 3);
    panel.setFont(large);
    EXPECT_EQ(caption->font(), large);
    EXPECT_GT(caption->height(), before);
}

// One paint case: a back style and fill style, and the colour expected at the panel's centre.
struct PaintCase {
    const char* name;
    PanelBackStyle backStyle;
    PanelFillStyle fillStyle;
    QColor centre;  // the ground shows through when transparent
    friend void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.name; }
};

class CtlPanelPaintTest : public ::testing::TestWithParam<PaintCase> {};

TEST_P(CtlPanelPaintTest, FillsTheShapeAndDrawsTheBorder) {
    const PaintCase& c = GetParam();
    QWidget owner;
    // Without autoFillBackground the owner would not paint its black Window colour, and the
    // transparent cases would have no known ground to show through.
    owner.setAutoFillBackground(true);
    QPalette ground = owner.palette();
    ground.setColor(QPalette::Window, Qt::black);
    owner.setPalette(ground);
    owner.resize(200, 100);
    CtlPanel panel(&owner);
    panel.resize(200, 100);
    // Emptying the caption keeps text out of the sampled pixels.
    panel.SetCaption("");
    panel.SetShape(PanelShape::kRectangle);
    panel.SetBorderWidth(4);
    panel.SetBorderColor(Qt::green);
    panel.SetBackColor(Qt::blue);
    panel.SetBackStyle(c.backStyle);
    panel.SetFillColor(Qt::yellow);
    panel.SetFillStyle(c.fillStyle);

    EXPECT_EQ(PixelAt(owner, {100, 50}), c.centre);
    // A border of 4 inside 200 × 100 covers pixels 0–3 and 196–199 across, and 0–3 and 96–99 down,
    // so each sampled edge point must be green whatever the styles.
    for (const QPoint edge : {QPoint(1, 50), QPoint(198, 50), QPoint(100, 1), QPoint(100, 98)})
        EXPECT_EQ(PixelAt(owner, edge), QColor(Qt::green)) << edge.x() << ", " << edge.y();
}

// A solid fill shows yellow whether the back is opaque or transparent, so the fill is painted over
// the back colour. With both styles transparent the black owner shows through.
INSTANTIATE_TEST_SUITE_P(Styles, CtlPanelPaintTest,
                         ::testing::Values(PaintCase{"Transparent", PanelBackStyle::kTransparent,
                                                     PanelFillStyle::kTransparent, Qt::black},
                                           PaintCase{"Opaque", PanelBackStyle::kOpaque,
                                                     PanelFillStyle::kTransparent, Qt::blue},
                                           PaintCase{"SolidFill", PanelBackStyle::kOpaque,
                                                     PanelFillStyle::kSolid, Qt::yellow},
                                           PaintCase{"SolidFillOnTransparent",
                                                     PanelBackStyle::kTransparent,
                                                     PanelFillStyle::kSolid, Qt::yellow}),
                         [](const auto& info) { return std::string(info.param.name); });

// Key presses become KeyDown and KeyUp with the key code, and KeyPress with the typed text. The
// event must then be left unaccepted, so that Qt passes it on to the parent widget.
TEST(CtlPanelTest, HandsKeysToTheOwnerAndOnToTheParent) {
    CtlPanel panel;
    QSignalSpy down(&panel, &CtlPanel::KeyDown);
    QSignalSpy press(&panel, &CtlPanel::KeyPress);
    QSignalSpy up(&panel, &CtlPanel::KeyUp);

    QTest::keyClick(&panel, Qt::Key_A);
    QTest::keyClick(&panel, Qt::Key_F1);
    ASSERT_EQ(down.count(), 2);
    EXPECT_EQ(down[0][0].toInt(), Qt::Key_A);
    EXPECT_EQ(down[1][0].toInt(), Qt::Key_F1);
    // F1 still raises KeyDown and KeyUp but produces no text, so it raises no KeyPress.
    ASSERT_EQ(press.count(), 1);  // F1 types nothing
    EXPECT_EQ(press[0][0].toString(), "a");
    ASSERT_EQ(up.count(), 2);
    EXPECT_EQ(up[0][0].toInt(), Qt::Key_A);
    EXPECT_EQ(up[1][0].toInt(), Qt::Key_F1);

    // A hand-built event with the Shift modifier checks that the modifiers reach KeyDown as the
    // second argument and that the event text "B" reaches KeyPress.
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_B, Qt::ShiftModifier, "B");
    QApplication::sendEvent(&panel, &shifted);
    EXPECT_EQ(down.last()[1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(press.last()[0].toString(), "B");
    EXPECT_FALSE(shifted.isAccepted());
}

// Mouse signals carry the button first and the position third. A press followed by a release
// inside the panel also raises Click.
TEST(CtlPanelTest, HandsTheMouseToTheOwner) {
    CtlPanel panel;
    panel.resize(100, 60);
    panel.show();
    QSignalSpy down(&panel, &CtlPanel::MouseDown);
    QSignalSpy move(&panel, &CtlPanel::MouseMove);
    QSignalSpy up(&panel, &CtlPanel::MouseUp);
    QSignalSpy click(&panel, &CtlPanel::Click);
    QSignalSpy doubleClick(&panel, &CtlPanel::DblClick);

    QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(down[0][2].toPointF(), QPointF(10, 20));
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][2].toPointF(), QPointF(10, 20));
    EXPECT_EQ(click.count(), 1);

    QTest::mouseMove(&panel, QPoint(30, 40));
    // QTest::mouseMove may deliver more than one move event, so only the last position is checked.
    ASSERT_GE(move.count(), 1);
    EXPECT_EQ(move.last()[2].toPointF(), QPointF(30, 40));

    // Through the window, as the system delivers it: press, release, press, double click, release.
    QTest::mouseDClick(panel.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_EQ(doubleClick.count(), 1);
    // One Click came from the earlier mouseClick. The double click adds exactly one more, from its
    // first press and release, so the release that follows the double-click event raises no second
    // Click.
    EXPECT_EQ(click.count(), 2);  // the first half of the double click, not the second
}

// A click on the caption label's centre must count as a click on the panel, so the label must not
// keep the mouse press to itself.
TEST(CtlPanelTest, ACaptionClickIsAPanelClick) {
    QWidget owner;
    CtlPanel panel(&owner);
    panel.resize(200, 100);
    owner.show();
    QSignalSpy click(&panel, &CtlPanel::Click);
    const auto* caption = panel.findChild<QLabel*>("lblCaption");
    ASSERT_NE(caption, nullptr);
    // The click goes through the window handle so that Qt chooses the target by position, the way
    // a real click would.
    QTest::mouseClick(owner.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      caption->geometry().center());
    EXPECT_EQ(click.count(), 1);
}

// Qt delivers no mouse or key input to a disabled widget, so neither Click nor KeyDown is raised.
TEST(CtlPanelTest, ADisabledPanelPassesNothingOn) {
    CtlPanel panel;
    panel.resize(100, 60);
    panel.setEnabled(false);
    QSignalSpy click(&panel, &CtlPanel::Click);
    QSignalSpy down(&panel, &CtlPanel::KeyDown);
    QTest::mouseClick(&panel, Qt::LeftButton);
    QTest::keyClick(&panel, Qt::Key_A);
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(down.count(), 0);
}

TEST(CtlPanelTest, AReleaseOutsideThePanelIsNoClick) {
    CtlPanel panel;
    panel.resize(100, 60);
    QSignalSpy click(&panel, &CtlPanel::Click);
    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // x = 150 lies outside the 100-wide panel. A release away from the panel cancels the click
    // even though the press was inside.
    QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    EXPECT_EQ(click.count(), 0);
}

}  // namespace
}  // namespace zem

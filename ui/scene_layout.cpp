/*
 * Converts the main window's logical units to pixels for the font and geometry of every scene.
 * Text height follows the window's scale but never drops below a readable floor. PlaceInScene
 * applies both the font and the area to one widget.
 */
#include "ui/scene_layout.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zem {
namespace {

constexpr double kTextUnits = 7.5;
constexpr double kReadableUnits = 3.0;
// Below this nobody reads Japanese comfortably, however small the window.
constexpr int kReadablePixelsAtLeast = 10;

// Measures a vertical length: the point (0, units) is converted to pixels, and its y is rounded to
// the nearest whole pixel.
int UnitsToPixels(const LogicalScale& scale, double units) {
    return static_cast<int>(std::lround(scale.ToPixels(QPointF(0, units)).y()));
}

}  // namespace

int ReadableMinimumPixels(const LogicalScale& scale) {
    return std::max(kReadablePixelsAtLeast, UnitsToPixels(scale, kReadableUnits));
}

QFont SceneFont(const LogicalScale& scale) {
    QFont font = QApplication::font();
    // The readable minimum only wins when 7.5 units come out smaller than it, as in a very small
    // window.
    font.setPixelSize(std::max(ReadableMinimumPixels(scale), UnitsToPixels(scale, kTextUnits)));
    return font;
}

void PlaceInScene(QWidget& widget, const LogicalScale& scale, const QRectF& area) {
    widget.setFont(SceneFont(scale));
    widget.setGeometry(scale.ToPixels(area));
}

}  // namespace zem

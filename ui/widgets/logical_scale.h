#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace zem {

// The main window draws in 220 × 220 logical units stretched over its client area, whatever its
// size; scenes place and draw through this mapping.
class LogicalScale {
  public:
    static constexpr double kUnits = 220.0;

    explicit LogicalScale(QSize pixels) : pixels_(pixels) {}

    QPointF ToPixels(QPointF logical) const;
    // Rounded to whole pixels.
    QRect ToPixels(const QRectF& logical) const;

  private:
    QSize pixels_;
};

}  // namespace zem

/*
 * Maps 220 × 220 logical units onto the current pixel size; a rectangle maps its two corners and
 * rounds the result.
 */
#include "ui/widgets/logical_scale.h"

namespace zem {

QPointF LogicalScale::ToPixels(QPointF logical) const {
    return {logical.x() * pixels_.width() / kUnits, logical.y() * pixels_.height() / kUnits};
}

QRect LogicalScale::ToPixels(const QRectF& logical) const {
    return QRectF(ToPixels(logical.topLeft()), ToPixels(logical.bottomRight())).toRect();
}

}  // namespace zem

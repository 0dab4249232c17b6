#pragma once

#include <QRect>
#include <cmath>

#include "ui/widgets/ct_panel.h"

namespace zem {

// The part of a framed panel clear of its border and rounded corners: as far in from every edge as
// the caption stands from the top-left corner.
inline QRect InsideFrame(const CtlPanel& frame) {
    const QPointF inset =
        PanelGeometryFor(frame.Shape(), QSizeF(frame.size()), frame.BorderWidth()).caption;
    const int side = static_cast<int>(std::ceil(inset.x()));
    const int top = static_cast<int>(std::ceil(inset.y()));
    return frame.rect().adjusted(side, top, -side, -top);
}

}  // namespace zem

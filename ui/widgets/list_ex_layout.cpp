/*
 * Turns a resolved look, the surface height, row count and selection into row geometry: rows sit
 * one font height plus ListHeight apart, start below a caption row or just inside the border, and
 * scroll so the selected row is the last one shown once it would fall below the visible rows.
 */
#include "ui/widgets/list_ex_layout.h"

#include <algorithm>
#include <cmath>

namespace zem {
namespace {

// A list whose font and spacing give no height at all would have rows without end.
constexpr double kMinimumPitch = 1.0;

}  // namespace

ListExLayout::ListExLayout(const ListExLook& look, double surfaceHeight, int count, int selected)
    : rowHeight_(PointsToPixels(look.font.pointSize)),
      pitch_(std::max(rowHeight_ + look.listHeight, kMinimumPitch)),
      firstRowTop_(look.caption.empty() ? look.borderWidth + 1 : rowHeight_ + look.listHeight),
      hasCaption_(!look.caption.empty()) {
    const double fitting = std::floor((surfaceHeight - firstRowTop_) / pitch_);
    visibleRows_ = static_cast<int>(std::clamp(fitting, 0.0, static_cast<double>(count)));
    // With 5 rows visible and row 7 selected, rows 3 to 7 show.
    firstVisibleRow_ = selected >= visibleRows_ ? selected - visibleRows_ + 1 : 0;
}

int ListExLayout::PageStep() const {
    return std::max(visibleRows_ - 1, 1);
}

int ListExLayout::ItemAt(double y) const {
    const double screenRow = std::floor(y / pitch_) - (hasCaption_ ? 1 : 0);
    if (screenRow < 0 || screenRow >= visibleRows_)
        return -1;
    return firstVisibleRow_ + static_cast<int>(screenRow);
}

}  // namespace zem

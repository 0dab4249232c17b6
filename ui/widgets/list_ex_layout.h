#pragma once

#include "ui/widgets/list_ex_look.h"

namespace zem {

// Pixels for a font size in points (20 twips to the point, 15 to the pixel).
inline double PointsToPixels(double points) {
    return points * 20.0 / 15.0;
}

// Where the rows of a menu list sit on a surface of a given height. The selected row is always
// among the visible ones: once the list scrolls it is the bottom one.
class ListExLayout {
  public:
    ListExLayout(const ListExLook& look, double surfaceHeight, int count, int selected);

    double RowHeight() const { return rowHeight_; }
    // Row height plus the look's extra spacing.
    double Pitch() const { return pitch_; }
    // Below the caption when there is one, else just inside the frame.
    double FirstRowTop() const { return firstRowTop_; }
    int VisibleRows() const { return visibleRows_; }
    int FirstVisibleRow() const { return firstVisibleRow_; }
    double RowTop(int screenRow) const { return firstRowTop_ + screenRow * pitch_; }
    // How far the page keys move: a screenful less one row, but always at least one row.
    int PageStep() const;
    // The item under height `y` of the surface, or -1 over the caption or below the last drawn
    // row. Rows are counted in whole pitches from the top of the surface.
    int ItemAt(double y) const;

  private:
    double rowHeight_;
    double pitch_;
    double firstRowTop_;
    bool hasCaption_;
    int visibleRows_;
    int firstVisibleRow_;
};

}  // namespace zem

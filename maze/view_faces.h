#pragma once

#include <cstdint>
#include <vector>

#include "core/canvas.h"
#include "maze/view_cells.h"

namespace zem {

// One wall face of a cell: its front, right or left side (a ViewSide bit). The near side of a
// square is behind the viewer's eye and never shows.
struct ViewFace {
    int cell;
    std::int16_t side;
    friend bool operator==(const ViewFace&, const ViewFace&) = default;
};

// The faces of `row` in the order they are painted: the front walls from left to right, then the
// right walls from the right end to the middle cell, then the left walls from the left end to the
// middle cell, so that the side walls nearer the line of sight paint over those farther out.
std::vector<ViewFace> FacesInDrawingOrder(const ViewRow& row);

// The rectangle blacked out behind a face, which hides whatever lies beyond it.
RectF FaceCover(const ViewFace& face);
// The four corners of the face, far top first.
std::vector<PointF> FaceOutline(const ViewFace& face);
// The frame of a visible door in the face, far top first. A door stands on the floor: in a side
// wall its foot follows the wall's foot.
std::vector<PointF> DoorOutline(const ViewFace& face, const ViewRow& row);

}  // namespace zem

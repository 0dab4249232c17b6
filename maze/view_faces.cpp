/*
 * Turns the view cells' table of picture coordinates into the shapes the maze picture paints for a
 * wall face. These shapes are the order in which a row's faces are painted, the rectangle blacked
 * out behind a face, the face's outline, and a door's frame inside it. Every shape is read from
 * GetViewCell for the face's cell. The side selects the right or left edges, and any other side is
 * drawn as the front.
 */
#include "maze/view_faces.h"

namespace zem {

std::vector<ViewFace> FacesInDrawingOrder(const ViewRow& row) {
    std::vector<ViewFace> faces;
    for (int cell = row.firstCell; cell <= row.lastCell; ++cell)
        faces.push_back({cell, ViewSide::kFront});
    // For row 1..5 (middle 3) this paints right walls 5, 4, 3 and then left walls 1, 2, 3; for row
    // 14..16 it paints 16, 15 and then 14, 15.
    for (int cell = row.lastCell; cell >= row.MiddleCell(); --cell)
        faces.push_back({cell, ViewSide::kRight});
    for (int cell = row.firstCell; cell <= row.MiddleCell(); ++cell)
        faces.push_back({cell, ViewSide::kLeft});
    return faces;
}

RectF FaceCover(const ViewFace& face) {
    const ViewCell& c = GetViewCell(face.cell);
    switch (face.side) {
        case ViewSide::kRight:
            // A side wall's cover spans from its far edge to its near edge, using the near top and
            // bottom, which are the wall's tallest extent.
            return {c.farRight, c.nearTop, c.nearRight - c.farRight, c.nearBottom - c.nearTop};
        case ViewSide::kLeft:
            return {c.nearLeft, c.nearTop, c.farLeft - c.nearLeft, c.nearBottom - c.nearTop};
        default:
            return {c.farLeft, c.farTop, c.farRight - c.farLeft, c.farBottom - c.farTop};
    }
}

std::vector<PointF> FaceOutline(const ViewFace& face) {
    const ViewCell& c = GetViewCell(face.cell);
    switch (face.side) {
        case ViewSide::kRight:
            return {{c.farRight, c.farTop},
                    {c.nearRight, c.nearTop},
                    {c.nearRight, c.nearBottom},
                    {c.farRight, c.farBottom}};
        case ViewSide::kLeft:
            return {{c.farLeft, c.farTop},
                    {c.nearLeft, c.nearTop},
                    {c.nearLeft, c.nearBottom},
                    {c.farLeft, c.farBottom}};
        default:
            return {{c.farLeft, c.farTop},
                    {c.farRight, c.farTop},
                    {c.farRight, c.farBottom},
                    {c.farLeft, c.farBottom}};
    }
}

std::vector<PointF> DoorOutline(const ViewFace& face, const ViewRow& row) {
    const ViewCell& c = GetViewCell(face.cell);
    // A side door takes the middle half of its wall's length, and its top lies a quarter of the
    // way down the wall.
    const double farTop = c.farTop + (c.farBottom - c.farTop) / 4.0;
    // Cell 15 (farTop 40, farBottom 180, nearTop 0, nearBottom 220) gives a far top of 75, a near
    // top of 55, a near foot of 210 and a far foot of 190.
    const double nearTop = c.nearTop + (c.nearBottom - c.nearTop) / 4.0;
    const double nearFoot = c.nearBottom - (c.nearBottom - c.farBottom) / 4.0;
    const double farFoot = c.farBottom + (c.nearBottom - c.farBottom) / 4.0;
    switch (face.side) {
        case ViewSide::kRight: {
            // For cell 15's right wall (farRight 180, nearRight 220), w is 10, so the door runs
            // from x 190 to 210.
            const double w = (c.nearRight - c.farRight) / 4.0;
            return {{c.farRight + w, farTop},
                    {c.nearRight - w, nearTop},
                    {c.nearRight - w, nearFoot},
                    {c.farRight + w, farFoot}};
        }
        case ViewSide::kLeft: {
            const double w = (c.farLeft - c.nearLeft) / 4.0;
            return {{c.farLeft - w, farTop},
                    {c.nearLeft + w, nearTop},
                    {c.nearLeft + w, nearFoot},
                    {c.farLeft - w, farFoot}};
        }
        default: {
            // Row 14..16 has an inset of 32, so cell 15's front door spans x 72..148 from y 72
            // down to the wall's foot at 180; the foot is not inset because a door stands on the
            // floor.
            const double d = row.doorInset;
            return {{c.farLeft + d, c.farTop + d},
                    {c.farRight - d, c.farTop + d},
                    {c.farRight - d, c.farBottom},
                    {c.farLeft + d, c.farBottom}};
        }
    }
}

}  // namespace zem

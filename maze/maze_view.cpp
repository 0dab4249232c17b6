#include "maze/maze_view.h"

#include <array>
#include <cmath>

#include "maze/view_cells.h"
#include "maze/view_faces.h"

namespace zem {
namespace {

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
// Outlines stay one pixel wide however large the picture is drawn, as thin as the far doors need.
const Pen kEdge{kWhite, 0};

constexpr std::string_view kDarkness = "≪まっくらやみだ≫";
// 7.5 units tall at 96 dots an inch, the size of the scenes' text.
const FontSpec kDarknessFont{"IPAGothic", 5.625};

// How the two styles paint a wall face and a door in it; everything else they share.
class FacePainter {
  public:
    virtual ~FacePainter() = default;
    // `row` counts from 0, three squares ahead, to 3, the party's own row.
    virtual void PaintWall(Canvas& canvas, const std::vector<PointF>& outline, int row) const = 0;
    virtual void PaintDoor(Canvas& canvas, const std::vector<PointF>& outline) const = 0;
};

class WireFramePainter final : public FacePainter {
  public:
    void PaintWall(Canvas& canvas, const std::vector<PointF>& outline, int) const override {
        canvas.DrawPolygon(outline, std::nullopt, kEdge);
    }
    void PaintDoor(Canvas& canvas, const std::vector<PointF>& outline) const override {
        canvas.DrawPolygon(outline, std::nullopt, kEdge);
    }
};

class SolidFacePainter final : public FacePainter {
  public:
    void PaintWall(Canvas& canvas, const std::vector<PointF>& outline, int row) const override {
        FillQuad(canvas, outline, kRowGreys[row]);
    }
    void PaintDoor(Canvas& canvas, const std::vector<PointF>& outline) const override {
        FillQuad(canvas, outline, kBlack);
    }

  private:
    // The farther a wall, the darker it is.
    static constexpr std::array<Rgb, 4> kRowGreys{0x111111, 0x333333, 0x555555, 0x777777};

    // Corners go to whole units, halves to the even one.
    static void FillQuad(Canvas& canvas, std::vector<PointF> outline, Rgb fill) {
        for (PointF& point : outline)
            point = {RoundHalfToEven(point.x), RoundHalfToEven(point.y)};
        canvas.DrawPolygon(outline, fill, kEdge);
    }
    static double RoundHalfToEven(double value) { return value - std::remainder(value, 1.0); }
};

void DrawDarknessMessage(Canvas& canvas) {
    const double middle = kMazePictureUnits / 2;
    canvas.DrawText({middle - canvas.TextWidth(kDarkness, kDarknessFont) / 2,
                     middle - 2 * canvas.TextHeight(kDarknessFont)},
                    kDarkness, kDarknessFont, kWhite);
}

// A face with its wall or door bit set is blacked out, hiding what lies beyond it; it is painted
// unless its square is dark. A door bit without the wall bit is a hidden door, painted as a plain
// wall.
void DrawFace(Canvas& canvas, const FacePainter& painter, const ViewFace& face, int row,
              const ViewCellValues& values) {
    const bool wall = (values.walls & face.side) != 0;
    const bool door = (values.doors & face.side) != 0;
    if (!wall && !door)
        return;
    canvas.FillRect(FaceCover(face), kBlack);
    if (values.Dark())
        return;
    painter.PaintWall(canvas, FaceOutline(face), row);
    if (wall && door)
        painter.PaintDoor(canvas, DoorOutline(face, kViewRows[row]));
}

// Far rows first, so that nearer walls paint over farther ones.
void DrawFaces(Canvas& canvas, const FacePainter& painter,
               const std::array<ViewCellValues, kViewCells>& cells) {
    for (int row = 0; row < static_cast<int>(kViewRows.size()); ++row) {
        for (const ViewFace& face : FacesInDrawingOrder(kViewRows[row]))
            DrawFace(canvas, painter, face, row, cells[face.cell - 1]);
    }
}

}  // namespace

void DrawMazeView(const Game& game, Canvas& canvas, ViewStyle style) {
    canvas.FillRect({0, 0, kMazePictureUnits, kMazePictureUnits}, kBlack);
    const std::array<ViewCellValues, kViewCells> cells = LoadViewCells(game);
    if (cells[kOwnCell - 1].Dark())
        DrawDarknessMessage(canvas);
    else if (style == ViewStyle::kSolidFaces)
        DrawFaces(canvas, SolidFacePainter(), cells);
    else
        DrawFaces(canvas, WireFramePainter(), cells);
}

}  // namespace zem

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

struct PointF {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct RectF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const RectF&, const RectF&) = default;
};

enum class PenStyle { kSolid, kDotted };

// Outlines are centred on the edges they stroke, as the painters of every toolkit do. A width of
// 0 is a hairline: one device pixel wide whatever the surface is scaled to.
struct Pen {
    Rgb colour = 0;
    double width = 1;
    PenStyle style = PenStyle::kSolid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct FontSpec {
    std::string family;
    double pointSize = 9;
    bool bold = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// An image the canvas was handed beforehand by whoever owns it; the drawing code only places it.
struct CanvasImage {
    int handle = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const CanvasImage&, const CanvasImage&) = default;
};

// What owner-drawn controls and the maze pictures draw on, in floating units of the surface. The
// Qt front end paints with it; tests record it and compare the primitives.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void FillRect(const RectF& rect, Rgb colour) = 0;
    virtual void DrawRect(const RectF& rect, const Pen& pen) = 0;
    // `radius` is that of the corner ellipse.
    virtual void DrawRoundedRect(const RectF& rect, double radius, Rgb fill, const Pen& pen) = 0;
    // From `from` at the left edge to `to` at the right edge.
    virtual void FillHorizontalGradient(const RectF& rect, Rgb from, Rgb to) = 0;
    virtual void DrawLine(PointF from, PointF to, const Pen& pen) = 0;
    // Closed; unfilled without `fill`.
    virtual void DrawPolygon(const std::vector<PointF>& points, std::optional<Rgb> fill,
                             const Pen& pen) = 0;
    // `text` is UTF-8; `topLeft` is the top-left corner of its line box.
    virtual void DrawText(PointF topLeft, std::string_view text, const FontSpec& font,
                          Rgb colour) = 0;
    virtual double TextWidth(std::string_view text, const FontSpec& font) const = 0;
    // The height of one line of text in `font`.
    virtual double TextHeight(const FontSpec& font) const = 0;
    // Stretched to fill `target`.
    virtual void DrawImage(const CanvasImage& image, const RectF& target) = 0;
};

}  // namespace zem

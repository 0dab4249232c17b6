#pragma once

#include <QImage>
#include <utility>
#include <vector>

#include "core/canvas.h"

class QPainter;

namespace zem {

// The canvas over a QPainter, in the painter's coordinates: one pixel per unit unless the painter
// is scaled. DrawImage finds its image by handle in `images` (the handle is the index).
class QtCanvas final : public Canvas {
  public:
    explicit QtCanvas(QPainter& painter, std::vector<QImage> images = {})
        : painter_(painter), images_(std::move(images)) {}

    void FillRect(const RectF& rect, Rgb colour) override;
    void DrawRect(const RectF& rect, const Pen& pen) override;
    void DrawRoundedRect(const RectF& rect, double radius, Rgb fill, const Pen& pen) override;
    void FillHorizontalGradient(const RectF& rect, Rgb from, Rgb to) override;
    void DrawLine(PointF from, PointF to, const Pen& pen) override;
    void DrawPolygon(const std::vector<PointF>& points, std::optional<Rgb> fill,
                     const Pen& pen) override;
    void DrawText(PointF topLeft, std::string_view text, const FontSpec& font, Rgb colour) override;
    double TextWidth(std::string_view text, const FontSpec& font) const override;
    double TextHeight(const FontSpec& font) const override;
    void DrawImage(const CanvasImage& image, const RectF& target) override;

  private:
    QPainter& painter_;
    std::vector<QImage> images_;
};

}  // namespace zem

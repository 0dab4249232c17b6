/*
 * Turns the abstract Canvas drawing calls into QPainter calls, converting the core colour,
 * rectangle, point, pen and font types to Qt ones through the helpers below. All of them share the
 * one painter, so a method that draws with the painter's pen, brush or font sets them first rather
 * than trusting what an earlier call left. Text is measured against the painter's device, the same
 * one it is drawn on, and images are found by handle in the list given at construction.
 */
#include "ui/widgets/qt_canvas.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include "ui/qt_text.h"

namespace zem {
namespace {

QColor ToQColor(Rgb colour) {
    // Only the low 24 bits count, as 0xRRGGBB; higher bits are dropped and the colour is opaque,
    // so 0x12FF8000 gives 0xFF8000.
    return QColor::fromRgb(static_cast<QRgb>(colour & 0xFFFFFF));
}

QRectF ToQRectF(const RectF& rect) {
    return QRectF(rect.x, rect.y, rect.width, rect.height);
}

QPointF ToQPointF(PointF point) {
    return QPointF(point.x, point.y);
}

QPen ToQPen(const Pen& pen) {
    QPen qtPen(ToQColor(pen.colour));
    qtPen.setWidthF(pen.width);
    // Any style other than kDotted draws solid.
    qtPen.setStyle(pen.style == PenStyle::kDotted ? Qt::DotLine : Qt::SolidLine);
    return qtPen;
}

QFont ToQFont(const FontSpec& font) {
    QFont qtFont(ToQString(font.family));
    // A size of zero or less keeps the size the family constructor chose.
    if (font.pointSize > 0)
        qtFont.setPointSizeF(font.pointSize);
    qtFont.setBold(font.bold);
    return qtFont;
}

}  // namespace

void QtCanvas::FillRect(const RectF& rect, Rgb colour) {
    painter_.fillRect(ToQRectF(rect), ToQColor(colour));
}

void QtCanvas::DrawRect(const RectF& rect, const Pen& pen) {
    painter_.setPen(ToQPen(pen));
    // Without NoBrush a fill left by DrawRoundedRect or DrawPolygon would fill this outline.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(ToQRectF(rect));
}

void QtCanvas::DrawRoundedRect(const RectF& rect, double radius, Rgb fill, const Pen& pen) {
    painter_.setPen(ToQPen(pen));
    painter_.setBrush(ToQColor(fill));
    painter_.drawRoundedRect(ToQRectF(rect), radius, radius);
}

void QtCanvas::FillHorizontalGradient(const RectF& rect, Rgb from, Rgb to) {
    // Both ends have y 0, so the colour changes only from the left edge to the right edge and
    // stays the same down the rectangle.
    QLinearGradient gradient(rect.x, 0, rect.x + rect.width, 0);
    gradient.setColorAt(0, ToQColor(from));
    gradient.setColorAt(1, ToQColor(to));
    painter_.fillRect(ToQRectF(rect), gradient);
}

void QtCanvas::DrawLine(PointF from, PointF to, const Pen& pen) {
    painter_.setPen(ToQPen(pen));
    painter_.drawLine(ToQPointF(from), ToQPointF(to));
}

void QtCanvas::DrawPolygon(const std::vector<PointF>& points, std::optional<Rgb> fill,
                           const Pen& pen) {
    QPolygonF polygon;
    for (PointF point : points)
        polygon << ToQPointF(point);
    painter_.setPen(ToQPen(pen));
    // With no fill the polygon is drawn as an outline only.
    painter_.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
    painter_.drawPolygon(polygon);
}

void QtCanvas::DrawText(PointF topLeft, std::string_view text, const FontSpec& font, Rgb colour) {
    const QFont qtFont = ToQFont(font);
    painter_.setFont(qtFont);
    painter_.setPen(ToQColor(colour));
    const QFontMetricsF metrics(qtFont, painter_.device());
    // Qt treats the point as the baseline, so the ascent is added to make `topLeft` the top of the
    // text: ascent 12 at y 40 puts the baseline at 52.
    painter_.drawText(QPointF(topLeft.x, topLeft.y + metrics.ascent()), ToQString(text));
}

double QtCanvas::TextWidth(std::string_view text, const FontSpec& font) const {
    return QFontMetricsF(ToQFont(font), painter_.device()).horizontalAdvance(ToQString(text));
}

double QtCanvas::TextHeight(const FontSpec& font) const {
    return QFontMetricsF(ToQFont(font), painter_.device()).height();
}

void QtCanvas::DrawImage(const CanvasImage& image, const RectF& target) {
    // A negative or out-of-range handle draws nothing; a valid image is scaled to fill `target`.
    if (image.handle < 0 || static_cast<std::size_t>(image.handle) >= images_.size())
        return;
    painter_.drawImage(ToQRectF(target), images_[static_cast<std::size_t>(image.handle)]);
}

}  // namespace zem

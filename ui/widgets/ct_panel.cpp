/*
 * Works out and draws the frame of a sub-screen. PanelGeometryFor turns a shape, a size and a
 * border width into an outline, corner radii and a caption position, and CtlPanel paints from that
 * and places its caption label. FitToSize recomputes the geometry after changes to size, shape,
 * border width, caption or font, while the colour and style setters only repaint. Input is passed
 * on as signals: key events are then ignored so they reach the parent, and Click pairs a press
 * with a release inside the panel.
 */
#include "ui/widgets/ct_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zem {
namespace {

// A rounded corner's radius as a share of the shape's shorter side.
constexpr qreal kRoundedCornerShare = 1.0 / 8.0;
// Room between the inside of the border and the caption.
constexpr qreal kCaptionMargin = 2.0;

// Indexed by PanelFillStyle's numeric value: kSolid (0) gives SolidPattern, kTransparent (1) gives
// NoBrush, and so on.
constexpr std::array<Qt::BrushStyle, 8> kFillPatterns = {
    Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
    Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
};

Qt::BrushStyle FillPattern(PanelFillStyle style) {
    // Values outside 0 to 7 fall back to NoBrush.
    const auto index = static_cast<std::size_t>(style);
    return index < kFillPatterns.size() ? kFillPatterns[index] : Qt::NoBrush;
}

bool IsSquareKind(PanelShape shape) {
    return shape == PanelShape::kSquare || shape == PanelShape::kCircle ||
           shape == PanelShape::kRoundedSquare;
}

}  // namespace

PanelGeometry PanelGeometryFor(PanelShape shape, QSizeF size, int borderWidth) {
    QRectF area(QPointF(0, 0), size);
    if (IsSquareKind(shape)) {
        // For example, a 200x100 panel of a square kind gives side 100 and an area at (50, 0) of
        // 100x100.
        const qreal side = std::min(size.width(), size.height());
        area = QRectF(QPointF((size.width() - side) / 2, (size.height() - side) / 2),
                      QSizeF(side, side));
    }
    const qreal shorterSide = std::min(area.width(), area.height());
    // A border of 4 gives 2, and a border of 0 gives 0. The clamp keeps the outline from turning
    // inside out on a tiny panel.
    const qreal halfPen = std::clamp(borderWidth / 2.0, 0.0, shorterSide / 2);

    PanelGeometry geometry;
    // The outline is inset by half the pen so that the stroke, centred on it, stays inside the
    // panel. A 200x100 rounded rectangle with border 2 gives (1, 1, 198x98).
    geometry.outline = area.adjusted(halfPen, halfPen, -halfPen, -halfPen);
    switch (shape) {
        case PanelShape::kOval:
        case PanelShape::kCircle:
            geometry.xRadius = geometry.outline.width() / 2;
            geometry.yRadius = geometry.outline.height() / 2;
            break;
        case PanelShape::kRoundedRectangle:
        case PanelShape::kRoundedSquare:
            // The radius comes from the shorter side before the inset: 100 times 1/8 gives 12.5.
            geometry.xRadius = geometry.yRadius = shorterSide * kRoundedCornerShare;
            break;
        case PanelShape::kRectangle:
        case PanelShape::kSquare:
            break;
    }
    // The caption starts where the corner's curve crosses the diagonal, so it never pokes out.
    const qreal cornerCut = 1 - std::sqrt(0.5);
    geometry.caption = geometry.outline.topLeft() +
                       QPointF(geometry.xRadius * cornerCut + halfPen + kCaptionMargin,
                               geometry.yRadius * cornerCut + halfPen + kCaptionMargin);
    return geometry;
}

CtlPanel::CtlPanel(QWidget* parent)
    : QWidget(parent),
      caption_(new QLabel("Label1", this)),
      backColor_(palette().color(QPalette::Window)) {
    caption_->setObjectName("lblCaption");
    caption_->setTextFormat(Qt::PlainText);
    // Mouse events pass through the caption, so a click on the caption still reaches the panel and
    // counts as a Click.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetForeColor(palette().color(QPalette::ButtonText));
    // MouseMove is raised with no button held, too.
    setMouseTracking(true);
    FitToSize();
}

void CtlPanel::SetBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void CtlPanel::SetBackStyle(PanelBackStyle style) {
    backStyle_ = style;
    update();
}

void CtlPanel::SetBorderWidth(int width) {
    // The width moves the outline and the caption, so the panel is refitted instead of only
    // repainted.
    borderWidth_ = std::max(1, width);
    FitToSize();
}

void CtlPanel::SetBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

void CtlPanel::SetShape(PanelShape shape) {
    shape_ = shape;
    FitToSize();
}

void CtlPanel::SetFillColor(const QColor& color) {
    fillColor_ = color;
    update();
}

void CtlPanel::SetFillStyle(PanelFillStyle style) {
    fillStyle_ = style;
    update();
}

QColor CtlPanel::ForeColor() const {
    return caption_->palette().color(QPalette::WindowText);
}

void CtlPanel::SetForeColor(const QColor& color) {
    QPalette captionPalette = caption_->palette();
    captionPalette.setColor(QPalette::WindowText, color);
    caption_->setPalette(captionPalette);
}

QString CtlPanel::Caption() const {
    return caption_->text();
}

void CtlPanel::SetCaption(const QString& caption) {
    caption_->setText(caption);
    FitToSize();
}

PanelGeometry CtlPanel::Geometry() const {
    return PanelGeometryFor(shape_, size(), borderWidth_);
}

void CtlPanel::FitToSize() {
    const QPoint captionAt = Geometry().caption.toPoint();
    // The caption leaves the same gap on the right as on the left, and its width never goes below
    // 0; toPoint rounds the position to whole pixels.
    const int captionWidth = std::max(0, width() - 2 * captionAt.x());
    caption_->setGeometry(QRect(captionAt, QSize(captionWidth, caption_->sizeHint().height())));
    update();
}

void CtlPanel::paintEvent(QPaintEvent*) {
    const PanelGeometry geometry = Geometry();
    QPainterPath shape;
    shape.addRoundedRect(geometry.outline, geometry.xRadius, geometry.yRadius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // BackColor is painted only when the panel is opaque. The fill pattern is drawn on top, and
    // NoBrush draws nothing.
    if (backStyle_ == PanelBackStyle::kOpaque)
        painter.fillPath(shape, backColor_);
    painter.fillPath(shape, QBrush(fillColor_, FillPattern(fillStyle_)));
    // The stroke is centred on the outline, which is why the outline was inset by half the pen.
    painter.strokePath(shape, QPen(borderColor_, borderWidth_));
}

void CtlPanel::resizeEvent(QResizeEvent* event) {
    FitToSize();
    QWidget::resizeEvent(event);
}

void CtlPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        FitToSize();
    QWidget::changeEvent(event);
}

void CtlPanel::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(event->key(), event->modifiers());
    if (!event->text().isEmpty())
        emit KeyPress(event->text());
    // Ignoring the event lets it go on to the parent widget after the signals.
    event->ignore();
}

void CtlPanel::keyReleaseEvent(QKeyEvent* event) {
    emit KeyUp(event->key(), event->modifiers());
    event->ignore();
}

void CtlPanel::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    emit MouseDown(event->button(), event->modifiers(), event->position());
}

void CtlPanel::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->buttons(), event->modifiers(), event->position());
}

void CtlPanel::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(event->button(), event->modifiers(), event->position());
    // A Click needs the press to have started on this panel and the release to fall inside it.
    const bool clicked = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked)
        emit Click();
}

void CtlPanel::mouseDoubleClickEvent(QMouseEvent*) {
    // Clearing the flag keeps the release that follows a double click from also emitting Click.
    pressed_ = false;
    emit DblClick();
}

}  // namespace zem

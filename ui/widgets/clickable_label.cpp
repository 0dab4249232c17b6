/*
 * A QLabel that shows a pointing hand and emits Clicked on a left-button release inside itself. It
 * draws its own text so that "&" is shown as an underline.
 */
#include "ui/widgets/clickable_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace zem {

ClickableLabel::ClickableLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // TextShowMnemonic underlines the letter after "&" instead of drawing the "&" itself.
    style()->drawItemText(&painter, contentsRect(),
                          static_cast<int>(alignment()) | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), foregroundRole());
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    // Taken here, so that the release comes back to this label.
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the label and released outside it gives no Clicked.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

}  // namespace zem

#include "ui/maze/movement_mark_label.h"

#include <QPainter>
#include <QTimer>

#include "ui/widgets/game_look.h"

namespace zem {
namespace {

// Long enough to be seen, short enough to be gone before the next key of a quick walker.
constexpr int kShownMs = 250;

}  // namespace

MovementMarkLabel::MovementMarkLabel(QWidget* parent)
    : QWidget(parent), tmrMove_(new QTimer(this)) {
    setObjectName("lblMove");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    tmrMove_->setObjectName("tmrMove");
    tmrMove_->setSingleShot(true);
    tmrMove_->setInterval(kShownMs);
    connect(tmrMove_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void MovementMarkLabel::Flash(const QString& caption, const QString& font) {
    caption_ = caption;
    onItsSide_ = font.startsWith('@');
    show();
    raise();
    update();
    tmrMove_->start();
}

void MovementMarkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont face(kMinchoFamily);
    face.setPixelSize(std::max(1, height() * 3 / 4));
    painter.setFont(face);
    painter.setPen(Qt::white);
    painter.translate(width() / 2.0, height() / 2.0);
    // A vertical face lays its glyphs a quarter turn to the left.
    if (onItsSide_)
        painter.rotate(-90);
    const QRectF box(-width() / 2.0, -height() / 2.0, width(), height());
    painter.drawText(box, Qt::AlignCenter, caption_);
}

}  // namespace zem

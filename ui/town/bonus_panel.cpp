/*
 * Shows a new character's six values beside their names and moves bonus points between the pool
 * and the selected value. Start sets floors, limits and the pool and puts each value at its floor.
 * After that, Lower and Raise move one point at a time within those bounds, redrawing the labels
 * and emitting ValuesChanged after each real change. The keys are handled by an event filter on
 * lstStatus. resizeEvent lays names, values and the bonus row out in rows as tall as one list row.
 */
#include "ui/town/bonus_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "ui/widgets/ct_panel.h"
#include "ui/widgets/frame_inset.h"

namespace zem {
namespace {

// Row i names the value at index i of StatValues; Lower and Raise take the list row as that index.
const QStringList kStatNames = {"力", "知恵", "信仰心", "生命力", "素早さ", "運"};

constexpr int kGap = 4;

}  // namespace

BonusPanel::BonusPanel(QWidget* parent)
    : QWidget(parent),
      frame_(new CtlPanel(this)),
      lstStatus_(new QListWidget(this)),
      bonusName_(new QLabel("ボーナス", this)),
      lblBounasPoint_(new QLabel(this)) {
    setObjectName("fraBounas");
    frame_->SetBorderColor(palette().windowText().color());
    frame_->SetCaption({});
    lstStatus_->setObjectName("lstStatus");
    lstStatus_->setFrameShape(QFrame::NoFrame);
    lstStatus_->addItems(kStatNames);
    // Arrow and Enter keys on the list reach eventFilter before the list itself handles them.
    lstStatus_->installEventFilter(this);
    for (std::size_t stat = 0; stat < lblPoint_.size(); ++stat) {
        lblPoint_[stat] = new QLabel(this);
        lblPoint_[stat]->setObjectName(QString("lblPoint%1").arg(stat));
        lblPoint_[stat]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblBounasPoint_->setObjectName("lblBounasPoint");
    lblBounasPoint_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hide();
}

void BonusPanel::Start(const StatValues& floors, const StatValues& limits, int bonus) {
    floors_ = floors;
    limits_ = limits;
    // Every point starts in the pool; for example, floor 8 with 5 bonus points shows 8 with 5
    // left.
    values_ = floors;
    bonus_ = bonus;
    ShowValues();
    // Emitted on start as well, so listeners see the fresh values before any key is pressed.
    emit ValuesChanged();
}

void BonusPanel::Open() {
    show();
    raise();
    lstStatus_->setCurrentRow(0);
    lstStatus_->setFocus();
}

void BonusPanel::Lower(int stat) {
    // At the floor nothing changes and no signal goes out; from 9 with floor 8 the value becomes 8
    // and the pool grows by one.
    if (values_[stat] <= floors_[stat])
        return;
    --values_[stat];
    ++bonus_;
    ShowValues();
    emit ValuesChanged();
}

void BonusPanel::Raise(int stat) {
    // Stops at the value's limit or when the pool is empty; in both cases no signal is emitted.
    if (values_[stat] >= limits_[stat] || bonus_ == 0)
        return;
    ++values_[stat];
    --bonus_;
    ShowValues();
    emit ValuesChanged();
}

void BonusPanel::ShowValues() {
    for (std::size_t stat = 0; stat < lblPoint_.size(); ++stat)
        lblPoint_[stat]->setText(QString::number(values_[stat]));
    lblBounasPoint_->setText(QString::number(bonus_));
}

void BonusPanel::resizeEvent(QResizeEvent* event) {
    frame_->setGeometry(rect());
    // Every label row takes the height of the list's first row, so labels line up with the list
    // rows.
    const int rowHeight = lstStatus_->sizeHintForRow(0);
    const QRect inside = InsideFrame(*frame_);
    // For example, an inside 100 wide from x 0 gives names 60 wide, values starting at 64, and
    // value width 99 - 64 = 35, since QRect::right is left + width - 1.
    const int nameWidth = inside.width() * 3 / 5;
    const int valueLeft = inside.left() + nameWidth + kGap;
    const int valueWidth = inside.right() - valueLeft;
    // The list is exactly as tall as its rows, so all six show without scrolling.
    lstStatus_->setGeometry(inside.left(), inside.top(), nameWidth,
                            rowHeight * lstStatus_->count());
    for (int stat = 0; stat < lstStatus_->count(); ++stat)
        lblPoint_[stat]->setGeometry(valueLeft, inside.top() + stat * rowHeight, valueWidth,
                                     rowHeight);
    // The bonus row sits kGap pixels below the list.
    const int bonusTop = lstStatus_->geometry().bottom() + kGap;
    bonusName_->setGeometry(inside.left(), bonusTop, nameWidth, rowHeight);
    lblBounasPoint_->setGeometry(valueLeft, bonusTop, valueWidth, rowHeight);
    QWidget::resizeEvent(event);
}

bool BonusPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lstStatus_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // currentRow is -1 when nothing is selected; the arrow keys are still swallowed then, but they
    // change nothing.
    const int stat = lstStatus_->currentRow();
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            if (stat >= 0)
                Lower(stat);
            // Returning true consumes the key, so the list never acts on Left or Right itself.
            return true;
        case Qt::Key_Right:
            if (stat >= 0)
                Raise(stat);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is consumed even with points left; only an empty pool signals SharedOut.
            if (bonus_ == 0)
                emit SharedOut();
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace zem

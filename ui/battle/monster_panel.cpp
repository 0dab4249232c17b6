/*
 * Shows the battle's monster groups, one line each, in a framed list whose font shrinks until
 * every line fits. Outside of aiming the list takes no focus and ignores clicks. Aim gives it the
 * keyboard and StopAiming takes it back. While it has the keyboard, the event filter turns cursor
 * keys, Enter, Escape and Backspace into signals rather than letting the list act on them, and
 * clicks become row numbers.
 */
#include "ui/battle/monster_panel.h"

#include <QKeyEvent>
#include <QListWidget>
#include <optional>

#include "ui/qt_text.h"
#include "ui/widgets/ct_panel.h"
#include "ui/widgets/font_fit.h"
#include "ui/widgets/frame_inset.h"

namespace zem {
namespace {

// Maps a navigation key to a cursor move; any other key gives nullopt, so the filter goes on to
// test Enter and Escape.
std::optional<CursorMove> MoveOf(int key) {
    switch (key) {
        case Qt::Key_Up:
            return CursorMove::kUp;
        case Qt::Key_Down:
            return CursorMove::kDown;
        case Qt::Key_Left:
            return CursorMove::kLeft;
        case Qt::Key_Right:
            return CursorMove::kRight;
        case Qt::Key_PageUp:
            return CursorMove::kPageUp;
        case Qt::Key_PageDown:
            return CursorMove::kPageDown;
        case Qt::Key_Home:
            return CursorMove::kHome;
        case Qt::Key_End:
            return CursorMove::kEnd;
        default:
            return std::nullopt;
    }
}

// Room for the four groups a battle may hold.
constexpr int kMostLines = 4;

}  // namespace

MonsterPanel::MonsterPanel(QWidget* parent)
    : QWidget(parent), frame_(new CtlPanel(this)), lstMonster_(new QListWidget(this)) {
    setObjectName("fraMonster");
    frame_->SetBorderColor(palette().windowText().color());
    frame_->SetCaption({});
    lstMonster_->setObjectName("lstMonster");
    lstMonster_->setFrameShape(QFrame::NoFrame);
    lstMonster_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstMonster_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list starts with no focus, and the click handler below tests this same policy, so clicks
    // count only between Aim and StopAiming.
    lstMonster_->setFocusPolicy(Qt::NoFocus);
    // The panel sees the list's key presses before the list does, so it can turn them into
    // signals.
    lstMonster_->installEventFilter(this);
    connect(lstMonster_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (lstMonster_->focusPolicy() != Qt::NoFocus)
            emit Clicked(lstMonster_->row(item));
    });
    hide();
}

void MonsterPanel::ShowLines(const std::vector<MonsterListLine>& lines) {
    // Old lines are dropped first, and the font is fitted again for the new text.
    lstMonster_->clear();
    for (const MonsterListLine& line : lines)
        lstMonster_->addItem(ToQString(line.text));
    FitLines();
}

void MonsterPanel::Aim(int row) {
    // Focus is allowed before setFocus is called; with NoFocus still set the list could not take
    // the keyboard.
    lstMonster_->setFocusPolicy(Qt::StrongFocus);
    lstMonster_->setCurrentRow(row);
    lstMonster_->setFocus();
}

void MonsterPanel::StopAiming() {
    lstMonster_->clearSelection();
    // Row -1 leaves no current row, and NoFocus makes clicks ignored again.
    lstMonster_->setCurrentRow(-1);
    lstMonster_->setFocusPolicy(Qt::NoFocus);
}

void MonsterPanel::FitLines() {
    const QSize room = InsideFrame(*frame_).size();
    // The test passes when the widest line fits the inner width and four rows of the first row's
    // height fit the inner height. For example, a room 100 high with rows 30 high fails, since 120
    // > 100, so a smaller font is needed. An empty list always passes.
    ShrinkFontToFit(*lstMonster_, font(), [this, room] {
        return lstMonster_->count() == 0 ||
               (lstMonster_->sizeHintForColumn(0) <= room.width() &&
                lstMonster_->sizeHintForRow(0) * kMostLines <= room.height());
    });
}

void MonsterPanel::resizeEvent(QResizeEvent* event) {
    // The frame fills the panel and the list sits inside the frame's border, so both must be set
    // before fitting.
    frame_->setGeometry(rect());
    lstMonster_->setGeometry(InsideFrame(*frame_));
    FitLines();
    QWidget::resizeEvent(event);
}

void MonsterPanel::changeEvent(QEvent* event) {
    // A new panel font is a new starting size, so the lines are fitted again.
    if (event->type() == QEvent::FontChange)
        FitLines();
    QWidget::changeEvent(event);
}

bool MonsterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lstMonster_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Moves are emitted and not applied, so the list's own cursor stays put until the scene
    // answers.
    if (const std::optional<CursorMove> move = MoveOf(key)) {
        emit CursorMoved(*move);
        return true;
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit Chosen();
            return true;
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
            emit BackedOut();
            return true;
        // Other keys keep their usual handling.
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace zem

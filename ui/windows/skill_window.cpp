/*
 * Lets the user mark skills in a multi-selection list built from SkillChoices, one row per choice
 * in order, each starting selected when its choice is already chosen. Enter and Escape both try to
 * close. Closing is refused with a notice while more rows are selected than SkillCapacity allows.
 * Otherwise the selections are copied back into the choices and applied to the character.
 */
#include "ui/windows/skill_window.h"

#include <QKeyEvent>
#include <QListWidget>

#include "ui/qt_text.h"
#include "ui/widgets/game_look.h"

namespace zem {

void ChooseSkills(QWidget* owner, Game& game, Character& character) {
    SkillWindow window(owner, game, character);
    window.exec();
}

SkillWindow::SkillWindow(QWidget* owner, Game& game, Character& character)
    : QDialog(owner),
      game_(game),
      character_(character),
      choices_(SkillChoices(game, character)),
      lstSkill_(new QListWidget(this)) {
    setObjectName("frmSkill");
    setWindowTitle(kGameTitle);
    resize(320, 360);
    lstSkill_->setObjectName("lstSkill");
    lstSkill_->setGeometry(10, 10, 300, 340);
    // MultiSelection makes each click or Space toggle a line without clearing the others.
    lstSkill_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const SkillChoice& choice : choices_) {
        auto* item = new QListWidgetItem(ToQString(choice.name), lstSkill_);
        item->setData(Qt::UserRole, choice.skill);
        item->setSelected(choice.chosen);
    }
    if (lstSkill_->count() > 0)
        lstSkill_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    lstSkill_->installEventFilter(this);
    lstSkill_->setFocus();
}

void SkillWindow::TryToClose() {
    const int capacity = SkillCapacity(game_);
    // Escape routes here too, so the window cannot be left while too many skills are marked.
    if (lstSkill_->selectedItems().size() > capacity) {
        game_.ui.Notice("", SkillCapacityRefusal(capacity));
        return;
    }
    for (int row = 0; row < lstSkill_->count(); ++row) {
        // Row i matches choices_[i] because the list was built from choices_ in order and never
        // changes after that.
        choices_[static_cast<std::size_t>(row)].chosen = lstSkill_->item(row)->isSelected();
    }
    ApplySkillChoices(game_, character_, choices_);
    accept();
}

bool SkillWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstSkill_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
                TryToClose();
                return true;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zem

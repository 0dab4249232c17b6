#pragma once

#include <QDialog>
#include <vector>

#include "game/game.h"
#include "game/skill_rules.h"

class QListWidget;

namespace zem {

// frmSkill: the character picks the skills it holds, Space marking and unmarking a line. Enter (or
// Escape) closes it when no more are chosen than the character may hold, and the choice takes
// effect.
void ChooseSkills(QWidget* owner, Game& game, Character& character);

class SkillWindow final : public QDialog {
    Q_OBJECT

  public:
    SkillWindow(QWidget* owner, Game& game, Character& character);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void TryToClose();

    Game& game_;
    Character& character_;
    std::vector<SkillChoice> choices_;
    QListWidget* lstSkill_;
};

}  // namespace zem

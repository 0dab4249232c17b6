#pragma once

#include <QWidget>
#include <vector>

#include "battle/command_input.h"
#include "battle/monster_list.h"

class QListWidget;

namespace zem {

class CtlPanel;

// fraMonster: the monster list, one line per group, along the top of the battle. While a command
// asks for a group the list takes the keyboard; its cursor keys, Enter, clicks and Escape are
// handed to the scene, which lets the command input decide where the cursor may go.
class MonsterPanel final : public QWidget {
    Q_OBJECT

  public:
    explicit MonsterPanel(QWidget* parent);

    QListWidget& List() { return *lstMonster_; }
    // Shows `lines`, each as large as the panel's font allows while every line stands whole.
    void ShowLines(const std::vector<MonsterListLine>& lines);
    // The list takes the keyboard with line `row` selected.
    void Aim(int row);
    // The list gives the keyboard back and shows no selection.
    void StopAiming();

  signals:
    void CursorMoved(CursorMove move);
    void Chosen();
    void Clicked(int row);
    void BackedOut();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FitLines();

    CtlPanel* frame_;
    QListWidget* lstMonster_;
};

}  // namespace zem

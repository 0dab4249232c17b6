#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "game/game.h"

class QLabel;

namespace zem {

class CtlPanel;
class ListEx;

// fraParty: the party along the bottom of the main window. lstParty numbers and names the members;
// beside each the labels show class, armour class, hit points and condition. The list takes the
// keyboard only while a screen asks the player to pick a member.
class PartyPanel final : public QWidget {
    Q_OBJECT

  public:
    PartyPanel(QWidget* parent, Game& game);

    // Shows the party as it stands now.
    void Refresh();
    // Shows `text` as the HP of the member in roster slot `rosterSlot`, until the next Refresh.
    void ShowHp(int rosterSlot, const QString& text);
    // Shows `text` in the state column of the member at party position `position` (1..6), until
    // the next Refresh: a battle shows there the command each member was given.
    void ShowState(int position, const QString& text);
    // Hands the keyboard to the member list with member `row` (0 = the first) selected.
    void PickMember(int row = 0);
    // Takes the keyboard away from the member list again.
    void EndPick();

  signals:
    // Enter or a click on a member: its roster slot.
    void MemberChosen(int rosterSlot);
    // Escape or Backspace on the member list.
    void PickCancelled();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // A new font for the panel is the largest its texts may have: they are fitted to it again.
    void changeEvent(QEvent* event) override;

  private:
    struct RowLabels {
        QLabel* classText;
        QLabel* ac;
        QLabel* hp;
        QLabel* state;
    };
    void ChooseSelected();
    // Places the list and the labels in their columns, with the largest font up to the panel's
    // at which every label's text stands whole, and cuts long names short.
    void LayOut();
    // Shows each member's line cut short, where needed, to the room the name column has.
    void FitNames();

    Game& game_;
    CtlPanel* frame_;
    ListEx* lstParty_;
    std::array<RowLabels, kMaxPartySize> rows_;
    // The members' whole lines, "１：name".
    std::vector<QString> memberLines_;
};

}  // namespace zem

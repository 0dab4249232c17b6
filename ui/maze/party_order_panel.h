#pragma once

#include <QWidget>
#include <vector>

#include "game/game.h"

namespace zem {

class ClickableLabel;
class CtlPanel;
class ListEx;

// fraReorder: the party's marching order, rearranged one member at a time. F (or ↑) moves the
// selected member up, B (or ↓) down, both wrapping around at the ends; O or Enter makes the order
// the party's; Escape and Backspace leave it as it was.
class PartyOrderPanel final : public QWidget {
    Q_OBJECT

  public:
    PartyOrderPanel(QWidget* parent, Game& game);

    // Lists the members in marching order with the first selected and takes the keyboard.
    void Open();

  signals:
    // The panel was put away, with or without a new order.
    void Closed();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Show(const std::vector<int>& order, int selected);
    void MoveUp();
    void MoveDown();
    void Apply();
    void Close();

    Game& game_;
    CtlPanel* frame_;
    ListEx* lstReorder_;
    ClickableLabel* lblUp_;
    ClickableLabel* lblDown_;
    ClickableLabel* lblOk_;
    std::vector<int> order_;
};

}  // namespace zem

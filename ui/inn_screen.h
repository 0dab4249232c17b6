#pragma once

#include <QObject>

#include "game/game.h"
#include "ui/play_observer.h"

class QLabel;
class QWidget;

namespace zem {

class MenuPanel;
class PartyPanel;

// The inn: the party list picks a guest, the room list fraINN (lstINN) a room. After every stay
// the next member is offered, so a whole party goes to bed by pressing Enter again and again.
class InnScreen final : public QObject {
    Q_OBJECT

  public:
    // The room panel is a child of `window`; the party list and the guide label are the main
    // window's.
    InnScreen(QWidget* window, Game& game, PartyPanel& party, QLabel& guide,
              PlayObserver& observer);

    MenuPanel& Panel() { return *rooms_; }
    // Comes in with the rooms waiting and the party list picking the first guest (the caller has
    // let the party in and played the music).
    void Open();
    // The party list picked the member in roster slot `rosterSlot`.
    void GuestChosen(int rosterSlot);
    // Escape or Backspace on the party list: the inn is left.
    void Leave();

  signals:
    // The inn closed; the castle is due.
    void Left();

  private:
    void RoomChosen(int row);
    // Back to choosing a guest, with party member `row` selected.
    void ChooseGuest(int row);
    // Where the guest stands in the marching order now, or -1.
    int GuestRow() const;

    Game& game_;
    PartyPanel& party_;
    QLabel& guide_;
    PlayObserver& observer_;
    MenuPanel* rooms_;
    int guestSlot_ = 0;
};

}  // namespace zem

#pragma once

#include <QObject>

#include "ui/town/town_place.h"

class QWidget;

namespace zem {

class MenuPanel;

// The inn: the party list picks a guest, the room list fraINN (lstINN) a room. After every stay
// the next member is offered, so a whole party goes to bed by pressing Enter again and again.
class InnScreen final : public QObject {
    Q_OBJECT

  public:
    // The panels are children of `window`.
    InnScreen(QWidget* window, const TownPlace& town);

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

    TownPlace town_;
    MenuPanel* rooms_;
    int guestSlot_ = 0;
};

}  // namespace zem

/*
 * Runs the inn's loop. The party list picks a guest, the room list picks a stay, and the result of
 * each stay decides which member is offered next or whether the inn closes. guestSlot_ holds the
 * chosen roster slot between the two picks.
 */
#include "ui/inn_screen.h"

#include <QLabel>

#include "town/inn.h"
#include "ui/menu_panel.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"

namespace zem {
namespace {

QStringList RoomLines() {
    QStringList lines;
    for (const InnRoom& room : InnRooms())
        lines << ToQString(room.line);
    // The leave line comes after every room line, so its row equals kInnRooms.
    lines << ToQString(kLeaveInnLine);
    return lines;
}

}  // namespace

InnScreen::InnScreen(QWidget* window, Game& game, PartyPanel& party, QLabel& guide,
                     PlayObserver& observer)
    : QObject(window),
      game_(game),
      party_(party),
      guide_(guide),
      observer_(observer),
      rooms_(new MenuPanel(window, "fraINN", "lstINN", RoomLines(), kInnRooms)) {
    connect(rooms_, &MenuPanel::LineChosen, this, &InnScreen::RoomChosen);
}

void InnScreen::Open() {
    rooms_->Open();
    observer_.SceneShown("inn");
    guide_.show();
    ChooseGuest(0);
}

void InnScreen::ChooseGuest(int row) {
    // The rooms stay inactive until a guest is picked.
    rooms_->setEnabled(false);
    guide_.setText(ToQString(InnGreeting()));
    party_.PickMember(row);
}

void InnScreen::GuestChosen(int rosterSlot) {
    const Character& guest = game_.roster()[static_cast<std::size_t>(rosterSlot)];
    // A member who may not stay leaves the party list still picking.
    if (!MayStayAtInn(game_, guest))
        return;
    guestSlot_ = rosterSlot;
    guide_.setText(ToQString(InnRoomPrompt(guest)));
    party_.EndPick();
    rooms_->Open();
}

int InnScreen::GuestRow() const {
    // Party members are numbered from 1, but rows start at 0.
    for (int member = 1; member <= game_.party.count; ++member) {
        if (game_.party.members[static_cast<std::size_t>(member)] == guestSlot_)
            return member - 1;
    }
    return -1;
}

void InnScreen::RoomChosen(int row) {
    // The leave line returns to picking a guest instead of renting a room.
    if (row >= kInnRooms) {
        ChooseGuest(GuestRow());
        return;
    }
    const InnStay stay = StayAtInn(game_, guestSlot_, row + 1);
    party_.Refresh();
    switch (stay) {
        case InnStay::kNone:
            ChooseGuest(GuestRow());
            break;
        case InnStay::kStayed:
            // The next member is offered, wrapping round. For a party of 3 with the guest at row
            // 2, (2 + 1) % 3 gives row 0.
            ChooseGuest(game_.party.count > 0 ? (GuestRow() + 1) % game_.party.count : 0);
            break;
        case InnStay::kGuestGone:
            ChooseGuest(0);
            break;
        case InnStay::kPartyGone:
            Leave();
            break;
    }
}

void InnScreen::Leave() {
    party_.EndPick();
    rooms_->hide();
    guide_.hide();
    // The guest slot is reset, so the next visit starts with no guest.
    guestSlot_ = 0;
    emit Left();
}

}  // namespace zem

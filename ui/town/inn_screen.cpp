/*
 * Runs the inn as a QObject that shares the party list and guide label through TownPlace. The
 * party list picks a guest, the fraINN room menu a room, and StayAtInn decides what comes next.
 * The room menu stays shown but disabled while a guest is being picked, and is enabled again by
 * Open once a guest is accepted. Leave ends any pick, hides both panels and emits Left.
 */
#include "ui/town/inn_screen.h"

#include <QLabel>

#include "town/inn.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"
#include "ui/widgets/menu_panel.h"

namespace zem {
namespace {

// One line per InnRoom, then the leave line; RoomChosen treats any row from kInnRooms up as
// leaving.
QStringList RoomLines() {
    QStringList lines;
    for (const InnRoom& room : InnRooms())
        lines << ToQString(room.line);
    lines << ToQString(kLeaveInnLine);
    return lines;
}

}  // namespace

InnScreen::InnScreen(QWidget* window, const TownPlace& town)
    : QObject(window),
      town_(town),
      rooms_(new MenuPanel(window, "fraINN", "lstINN", RoomLines(), kInnRooms)) {
    connect(rooms_, &MenuPanel::LineChosen, this, &InnScreen::RoomChosen);
}

void InnScreen::Open() {
    rooms_->Open();
    town_.observer.SceneShown("inn");
    town_.guide.show();
    ChooseGuest(0);
}

void InnScreen::ChooseGuest(int row) {
    rooms_->setEnabled(false);
    town_.guide.setText(ToQString(InnGreeting()));
    town_.party.PickMember(row);
}

void InnScreen::GuestChosen(int rosterSlot) {
    const Character& guest = town_.game.roster()[static_cast<std::size_t>(rosterSlot)];
    if (!MayStayAtInn(town_.game, guest))
        return;
    guestSlot_ = rosterSlot;
    town_.guide.setText(ToQString(InnRoomPrompt(guest)));
    town_.party.EndPick();
    rooms_->Open();
}

int InnScreen::GuestRow() const {
    // Party members are numbered from 1, so a guest in members[2] is row 1.
    for (int member = 1; member <= town_.game.party.count; ++member) {
        if (town_.game.party.members[static_cast<std::size_t>(member)] == guestSlot_)
            return member - 1;
    }
    return -1;
}

void InnScreen::RoomChosen(int row) {
    if (row >= kInnRooms) {
        ChooseGuest(GuestRow());
        return;
    }
    // Rooms are passed numbered from 1.
    const InnStay stay = StayAtInn(town_.game, guestSlot_, row + 1);
    town_.party.Refresh();
    switch (stay) {
        case InnStay::kNone:
            ChooseGuest(GuestRow());
            break;
        case InnStay::kStayed:
            // Moves on to the next member and wraps: with 3 members and the guest at row 2,
            // (2+1)%3 is row 0. A missing guest (-1) also gives row 0.
            ChooseGuest(town_.game.party.count > 0 ? (GuestRow() + 1) % town_.game.party.count : 0);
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
    town_.party.EndPick();
    rooms_->hide();
    town_.guide.hide();
    // Clears the guest so the next visit starts fresh.
    guestSlot_ = 0;
    emit Left();
}

}  // namespace zem

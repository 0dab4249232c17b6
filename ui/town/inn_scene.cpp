/*
 * Runs the inn as a loop of two picks: the party panel chooses a guest, then the room list chooses
 * where the guest stays, and the next guest is offered. guestSlot_ carries the roster slot from
 * MemberChosen to RoomChosen. GuestRow turns that slot back into a party row for the next pick.
 * The loop ends when the pick is cancelled or a stay leaves no party.
 */
#include "ui/town/inn_scene.h"

#include <QLabel>

#include "town/inn.h"
#include "ui/qt_text.h"
#include "ui/scene_host.h"
#include "ui/scene_layout.h"
#include "ui/widgets/menu_panel.h"

namespace zem {
namespace {

QStringList RoomLines() {
    QStringList lines;
    for (const InnRoom& room : InnRooms())
        lines << ToQString(room.line);
    // The leave line follows the room lines; RoomChosen treats any row at or past kInnRooms as not
    // a room.
    lines << ToQString(kLeaveInnLine);
    return lines;
}

}  // namespace

InnScene::InnScene(const SceneStage& stage)
    : Scene(stage),
      rooms_(new MenuPanel(&stage.window, "fraINN", "lstINN", RoomLines(), kInnRooms)) {
    connect(rooms_, &MenuPanel::LineChosen, this, &InnScene::RoomChosen);
}

void InnScene::Layout(const LogicalScale& scale) {
    PlaceInScene(*rooms_, scale, kTownPanelArea);
    PlaceInScene(Stage().guide, scale, kGuideArea);
}

void InnScene::Enter() {
    rooms_->Open();
    Stage().guide.show();
    ChooseGuest(0);
}

void InnScene::ChooseGuest(int row) {
    // The room list takes no input while the party list picks the guest.
    rooms_->setEnabled(false);
    Stage().guide.setText(ToQString(InnGreeting()));
    host().PickMember(row);
}

void InnScene::MemberChosen(int rosterSlot) {
    const Character& guest = game().roster()[static_cast<std::size_t>(rosterSlot)];
    // A member who may not stay leaves the pick running, so another member can be picked.
    if (!MayStayAtInn(game(), guest))
        return;
    guestSlot_ = rosterSlot;
    Stage().guide.setText(ToQString(InnRoomPrompt(guest)));
    host().EndPick();
    rooms_->Open();
}

int InnScene::GuestRow() const {
    // PositionOf is taken as one-based here: position 3 gives row 2.
    return game().party.PositionOf(guestSlot_) - 1;
}

void InnScene::RoomChosen(int row) {
    if (row >= kInnRooms) {
        // Leaving the room list goes back to picking, with the same guest highlighted.
        ChooseGuest(GuestRow());
        return;
    }
    // Rooms are passed one-based: row 0 is room 1.
    const InnStay stay = StayAtInn(game(), guestSlot_, row + 1);
    host().RefreshParty();
    switch (stay) {
        case InnStay::kNone:
            ChooseGuest(GuestRow());
            break;
        case InnStay::kStayed:
            // Moves on to the next member and wraps; in a party of 4, guest row 3 gives (3 + 1) %
            // 4 = 0. The count check avoids a modulo by zero.
            ChooseGuest(game().party.count > 0 ? (GuestRow() + 1) % game().party.count : 0);
            break;
        case InnStay::kGuestGone:
            ChooseGuest(0);
            break;
        case InnStay::kPartyGone:
            Exit();
            break;
    }
}

void InnScene::PickCancelled() {
    Exit();
}

void InnScene::Exit() {
    host().Pop();
}

void InnScene::Leave() {
    host().EndPick();
    rooms_->hide();
    Stage().guide.hide();
    // Cleared, so the next visit does not start with the last guest's slot.
    guestSlot_ = 0;
}

}  // namespace zem

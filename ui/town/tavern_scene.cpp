/*
 * Forms the party in the tavern through a menu scene with five lines. Adding opens the roster
 * window, sharing gold acts at once, and removing or inspecting has the host's party panel pick a
 * member. pick_ records which of the two the pick is for. Typing a digit on the menu inspects the
 * party member with that number directly. After a pick ends or is cancelled, BackToMenu ends the
 * pick and reopens the menu.
 */
#include "ui/town/tavern_scene.h"

#include "items/status_sheet.h"
#include "town/castle.h"
#include "town/tavern.h"
#include "ui/scene_host.h"
#include "ui/widgets/menu_panel.h"
#include "ui/windows/roster_window.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

namespace Line {
// The order must match kLines, because CarryOut switches on the row.
enum { kAdd, kRemove, kInspect, kShareGold, kCastle };
}
const QStringList kLines = {
    "A)仲 間 に 入 れ る",        "R)仲 間 か ら は ず す", "I)調 べ る",
    "G)お 金 を 山 分 け す る ", "C)城 へ 戻 る ",
};

}  // namespace

TavernScene::TavernScene(const SceneStage& stage)
    : MenuScene(stage, "fraGilgamesh", "lstGilgamesh", kLines, Line::kCastle) {
    // Digits count members from 1: typing 2 inspects members[1], a roster slot. Numbers above the
    // party size are ignored.
    connect(&Menu(), &MenuPanel::DigitTyped, this, [this](int number) {
        const std::span<const std::int16_t> members = game().party.Members();
        if (number <= static_cast<int>(members.size()))
            Inspect(members[static_cast<std::size_t>(number - 1)]);
    });
}

void TavernScene::Enter() {
    // Runs the game's tavern entry before the party is redrawn and the menu opens.
    EnterTavern(game());
    host().RefreshParty();
    MenuScene::Enter();
}

void TavernScene::CarryOut(int row) {
    switch (row) {
        case Line::kAdd:
            // The roster window opens only when CanAddMember allows it.
            if (CanAddMember(game())) {
                ShowRosterWindow(&Stage().window, game(), RosterMode::kAddToParty);
                host().RefreshParty();
            }
            break;
        case Line::kRemove:
            PickMember(Pick::kRemove);
            break;
        case Line::kInspect:
            PickMember(Pick::kInspect);
            break;
        case Line::kShareGold:
            ShareGold(game());
            host().RefreshParty();
            break;
        case Line::kCastle:
            host().Pop();
            break;
        default:
            break;
    }
}

void TavernScene::PickMember(Pick pick) {
    // Does nothing without a party, and the menu stays enabled.
    if (!RequireParty(game()))
        return;
    // The menu is disabled while the party panel is picking, and BackToMenu opens it again.
    Menu().setEnabled(false);
    pick_ = pick;
    host().PickMember();
}

void TavernScene::Inspect(int rosterSlot) {
    ShowStatusWindow(&Stage().window, game(), rosterSlot, StatusContext::kTown);
    host().RefreshParty();
}

void TavernScene::MemberChosen(int rosterSlot) {
    // pick_ was set by PickMember before the pick started.
    if (pick_ == Pick::kRemove) {
        RemoveMember(game(), rosterSlot);
        host().RefreshParty();
    } else {
        Inspect(rosterSlot);
    }
    BackToMenu();
}

void TavernScene::PickCancelled() {
    BackToMenu();
}

void TavernScene::BackToMenu() {
    host().EndPick();
    Menu().Open();
}

}  // namespace zem

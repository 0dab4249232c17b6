/*
 * Runs the training grounds: a MenuPanel whose chosen row CarryOutLine sends to the roster window,
 * to the CharacterMaker or to the retraining list fraClassChange. A sub-screen hides the menu, and
 * ReturnToMenu shows it again. The maker's Finished signal and the class list's Chosen and
 * BackedOut signals are how control comes back. During a class change, retrainingSlot_ holds the
 * roster slot from OfferClasses until EndClassChange sets it back to 0.
 */
#include "ui/town/training_grounds_scene.h"

#include <QListWidget>

#include "game/roster_rules.h"
#include "items/status_sheet.h"
#include "town/training_grounds.h"
#include "ui/scene_host.h"
#include "ui/scene_layout.h"
#include "ui/town/character_maker.h"
#include "ui/widgets/captioned_list.h"
#include "ui/widgets/menu_panel.h"
#include "ui/windows/roster_window.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

namespace Line {
// These are row indices in the order of kLines, and CarryOutLine switches on them, so the two must
// be reordered together.
enum { kCreate, kView, kDelete, kRosterOrder, kRename, kClassChange, kLeave };
}
// The menu's text, one string per row of Line.
const QStringList kLines = {
    "C)キ ャ ラ ク タ ー を 作 る",
    "I)キ ャ ラ ク タ ー を 見 る",
    "D)キ ャ ラ ク タ ー を 消 す",
    "R)並び替える",
    "N)名 前 を 変 え る",
    "G)職 業 を 変 え る ",
    "L)町 外 れ",
};

}  // namespace

// The three panels are made once, as children of the stage window, and are shown and hidden rather
// than rebuilt.
TrainingGroundsScene::TrainingGroundsScene(const SceneStage& stage)
    : Scene(stage),
      menu_(new MenuPanel(&stage.window, "fraProvingGrounds", "lstProvingGrounds", kLines,
                          Line::kLeave)),
      maker_(new CharacterMaker(&stage.window, stage.game)),
      fraClassChange_(new CaptionedList(&stage.window, "fraClassChange", "lstClassChange")) {
    // These four connections are the only way back from the sub-screens to this scene's handlers.
    connect(menu_, &MenuPanel::LineChosen, this, &TrainingGroundsScene::CarryOutLine);
    connect(maker_, &CharacterMaker::Finished, this, &TrainingGroundsScene::ReturnToMenu);
    connect(fraClassChange_, &CaptionedList::Chosen, this,
            &TrainingGroundsScene::ClassChangeChosen);
    connect(fraClassChange_, &CaptionedList::BackedOut, this,
            &TrainingGroundsScene::EndClassChange);
}

void TrainingGroundsScene::Enter() {
    menu_->Open();
}

void TrainingGroundsScene::Layout(const LogicalScale& scale) {
    PlaceInScene(*menu_, scale, kTownPanelArea);
    PlaceInScene(*fraClassChange_, scale, kTownPanelArea);
    maker_->Layout(scale, kTownPanelArea);
}

// A row outside Line reaches the default case and does nothing.
void TrainingGroundsScene::CarryOutLine(int row) {
    switch (row) {
        case Line::kCreate:
            Create();
            break;
        case Line::kView:
            View();
            break;
        case Line::kDelete:
            ShowRosterWindow(&Stage().window, game(), RosterMode::kDelete);
            break;
        case Line::kRosterOrder:
            PutInOrder();
            break;
        case Line::kRename:
            ShowRosterWindow(&Stage().window, game(), RosterMode::kRename);
            break;
        case Line::kClassChange:
            StartClassChange();
            break;
        case Line::kLeave:
            // Leaving pops this scene off the host.
            host().Pop();
            break;
        default:
            break;
    }
}

// The menu is hidden first. Only kMakeCharacter leaves it hidden, because the maker's Finished
// signal brings it back through ReturnToMenu; every other outcome returns to the menu at once.
void TrainingGroundsScene::Create() {
    menu_->hide();
    const CreationStart start = StartCreation(game());
    switch (start.next) {
        case CreationStart::Next::kMakeCharacter:
            maker_->Start(start.name);
            return;
        case CreationStart::Next::kShowExisting:
            ShowStatusWindow(&Stage().window, game(), start.rosterSlot, StatusContext::kView);
            break;
        case CreationStart::Next::kNothing:
            break;
    }
    ReturnToMenu();
}

void TrainingGroundsScene::View() {
    if (MayViewRoster(game()))
        ShowRosterWindow(&Stage().window, game(), RosterMode::kView);
}

void TrainingGroundsScene::PutInOrder() {
    if (MayPutRosterInOrder(game()))
        ShowRosterWindow(&Stage().window, game(), RosterMode::kRosterOrder);
}

// The roster window returns 0 when no character was picked, and then nothing more happens.
void TrainingGroundsScene::StartClassChange() {
    if (!MayStartClassChange(game()))
        return;
    if (const int slot = ShowRosterWindow(&Stage().window, game(), RosterMode::kClassChange);
        slot != 0)
        OfferClasses(slot);
}

// With no classes to offer, the menu stays shown and retrainingSlot_ is left unchanged.
void TrainingGroundsScene::OfferClasses(int rosterSlot) {
    const std::vector<SelectionLine> lines = ClassChangeLines(game(), rosterSlot);
    if (lines.empty())
        return;
    // The slot is kept here because the Chosen signal carries only the class bit, not the
    // character.
    retrainingSlot_ = rosterSlot;
    menu_->hide();
    fraClassChange_->Fill("どの職業に就きますか？", lines);
    fraClassChange_->Open();
}

// The kStopClassChange line ends the retraining just as backing out does, without calling
// ChooseNewClass.
void TrainingGroundsScene::ClassChangeChosen(std::int32_t classBit) {
    if (classBit == kStopClassChange) {
        EndClassChange();
        return;
    }
    ChooseNewClass(game(), retrainingSlot_, classBit);
    EndClassChange();
}

// Resetting to 0 keeps the next retraining from seeing the previous slot.
void TrainingGroundsScene::EndClassChange() {
    retrainingSlot_ = 0;
    fraClassChange_->hide();
    ReturnToMenu();
}

// The menu comes back with the line that was carried out still selected.
void TrainingGroundsScene::ReturnToMenu() {
    menu_->show();
    menu_->raise();
    menu_->List().setFocus();
}

// The maker panel is not hidden here; only the menu and the class list are.
void TrainingGroundsScene::Leave() {
    menu_->hide();
    fraClassChange_->hide();
}

}  // namespace zem

/*
 * Runs the training grounds menu of seven lines. Creating a character starts the character maker
 * or shows an existing one. Viewing, deleting, reordering and renaming open the roster window, and
 * viewing and reordering check first that there is someone to show. Changing class picks a
 * character in the roster window and then a class from the fraClassChange list. Each path ends in
 * ReturnToMenu, and leaving hides the menu and emits Left.
 */
#include "ui/town/training_grounds.h"

#include <QListWidget>

#include "core/code_tables.h"
#include "game/roster_rules.h"
#include "items/status_sheet.h"
#include "town/training_grounds.h"
#include "ui/town/character_maker.h"
#include "ui/widgets/captioned_list.h"
#include "ui/widgets/menu_panel.h"
#include "ui/windows/roster_window.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

namespace Line {
// The order must match kLines, because CarryOutLine switches on the row.
enum { kCreate, kView, kDelete, kRosterOrder, kRename, kClassChange, kLeave };
}
const QStringList kLines = {
    "C)キ ャ ラ ク タ ー を 作 る",
    "I)キ ャ ラ ク タ ー を 見 る",
    "D)キ ャ ラ ク タ ー を 消 す",
    "R)並び替える",
    "N)名 前 を 変 え る",
    "G)職 業 を 変 え る ",
    "L)町 外 れ",
};

const char* const kNobody = "キャラクターはいません";
constexpr int kStopLine = 0;  // the value of "止める" in the class-change list

}  // namespace

TrainingGrounds::TrainingGrounds(QWidget* window, Game& game, PlayObserver& observer)
    : QObject(window),
      window_(window),
      game_(game),
      observer_(observer),
      menu_(new MenuPanel(window, "fraProvingGrounds", "lstProvingGrounds", kLines, Line::kLeave)),
      maker_(new CharacterMaker(window, game)),
      fraClassChange_(new CaptionedList(window, "fraClassChange", "lstClassChange")) {
    connect(menu_, &MenuPanel::LineChosen, this, &TrainingGrounds::CarryOutLine);
    // The maker brings the menu back by itself when it finishes.
    connect(maker_, &CharacterMaker::Finished, this, &TrainingGrounds::ReturnToMenu);
    connect(fraClassChange_, &CaptionedList::Chosen, this, &TrainingGrounds::ClassChangeChosen);
    connect(fraClassChange_, &CaptionedList::BackedOut, this, &TrainingGrounds::EndClassChange);
}

void TrainingGrounds::Open() {
    menu_->Open();
    observer_.SceneShown("training grounds");
}

void TrainingGrounds::Layout(const LogicalScale& scale, const QRectF& menuArea) {
    // The menu and the class-change list share one pixel area, and the maker gets the logical
    // area.
    const QRect area = scale.ToPixels(menuArea);
    menu_->setGeometry(area);
    fraClassChange_->setGeometry(area);
    maker_->Layout(scale, menuArea);
}

void TrainingGrounds::CarryOutLine(int row) {
    switch (row) {
        case Line::kCreate:
            Create();
            break;
        case Line::kView:
            View();
            break;
        case Line::kDelete:
            // Deleting and renaming go straight to the roster window without a check.
            ShowRosterWindow(window_, game_, RosterMode::kDelete);
            break;
        case Line::kRosterOrder:
            PutInOrder();
            break;
        case Line::kRename:
            ShowRosterWindow(window_, game_, RosterMode::kRename);
            break;
        case Line::kClassChange:
            StartClassChange();
            break;
        case Line::kLeave:
            Leave();
            break;
        default:
            break;
    }
}

void TrainingGrounds::Create() {
    // Hidden first, so the maker or the status window stands alone.
    menu_->hide();
    const CreationStart start = StartCreation(game_);
    switch (start.next) {
        case CreationStart::Next::kMakeCharacter:
            maker_->Start(start.name);
            // Returns without ReturnToMenu, which the maker's Finished signal does later.
            return;
        case CreationStart::Next::kShowExisting:
            ShowStatusWindow(window_, game_, start.rosterSlot, StatusContext::kView);
            break;
        case CreationStart::Next::kNothing:
            break;
    }
    ReturnToMenu();
}

void TrainingGrounds::View() {
    if (RosterListing(game_, RosterMode::kView).empty()) {
        game_.ui.Notice("キャラクターを見る", kNobody);
        return;
    }
    ShowRosterWindow(window_, game_, RosterMode::kView);
}

void TrainingGrounds::PutInOrder() {
    // Reordering needs at least two characters; with one, a notice is shown instead.
    if (RosterListing(game_, RosterMode::kRosterOrder).size() < 2) {
        game_.ui.Notice("並び替える", "並び替えるキャラクターがいません");
        return;
    }
    ShowRosterWindow(window_, game_, RosterMode::kRosterOrder);
}

void TrainingGrounds::StartClassChange() {
    if (ClassChangeCandidates(game_).empty()) {
        game_.ui.Notice("職業を変える", kNobody);
        return;
    }
    // The roster window returns 0 when no character was chosen, and then nothing follows.
    if (const int slot = ShowRosterWindow(window_, game_, RosterMode::kClassChange); slot != 0)
        OfferClasses(slot);
}

void TrainingGrounds::OfferClasses(int rosterSlot) {
    std::vector<SelectionLine> lines;
    for (const std::int32_t classBit : ClassChangeChoices(game_, rosterSlot))
        lines.push_back({std::string(ClassName(classBit)), classBit});
    // With no classes to offer, a notice is shown and the menu stays.
    if (lines.empty()) {
        game_.ui.Notice("", "転職できる職業がありません");
        return;
    }
    // The stop line comes last, with value 0.
    lines.push_back({"止める", kStopLine});
    // Saved so ClassChangeChosen knows whose class to change.
    retrainingSlot_ = rosterSlot;
    menu_->hide();
    fraClassChange_->Fill("どの職業に就きますか？", lines);
    fraClassChange_->Open();
}

void TrainingGrounds::ClassChangeChosen(std::int32_t classBit) {
    // Value 0 is read as the stop line, not as a class.
    if (classBit == kStopLine) {
        EndClassChange();
        return;
    }
    ChooseNewClass(game_, retrainingSlot_, classBit);
    EndClassChange();
}

void TrainingGrounds::EndClassChange() {
    // Cleared so no later choice reuses the old slot.
    retrainingSlot_ = 0;
    fraClassChange_->hide();
    ReturnToMenu();
}

// The menu comes back with the line that was carried out still selected.
void TrainingGrounds::ReturnToMenu() {
    menu_->show();
    // Raised so the menu stands above the class-change list, which uses the same area.
    menu_->raise();
    // Focus moves to the list so the keyboard drives the menu again.
    menu_->List().setFocus();
}

void TrainingGrounds::Leave() {
    // Hides only the menu, and whoever receives Left shows the next screen.
    menu_->hide();
    emit Left();
}

}  // namespace zem

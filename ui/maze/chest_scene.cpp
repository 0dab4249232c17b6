/*
 * Runs the chest menu that follows a victory. The player picks a line, and the action is stored in
 * pending_ while the party panel picks who does it. MemberChosen then runs the action and passes
 * its ChestResult to Show. Show may flash a trap name on a one-shot timer, return to the list, or
 * leave. Leaving hands over to a floor event's battle or pops back to the maze.
 */
#include "ui/maze/chest_scene.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "game/session.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"
#include "ui/scene_host.h"
#include "ui/scene_layout.h"
#include "ui/widgets/menu_panel.h"

namespace zem {
namespace {

// LineChosen switches on the access letter read from each line's text, not on its row, so the
// letters still match after the inspect line is removed.
const QStringList kLines = {"I)調べる", "D)ＤＩＳＢＡ", "P)罠を外す", "O)開ける", "L)立ち去る"};
// Long enough to read a trap's name once.
constexpr int kNameShownMs = 1500;
// In the 220 × 220 logical units, laid over the middle of the list's area.
const QRectF kNameArea(22, 20, 154, 30);

}  // namespace

ChestScene::ChestScene(const SceneStage& stage)
    : Scene(stage),
      treasure_(new MenuPanel(&stage.window, "fraTreasure", "lstTreasure", kLines, -1)),
      lblTreasure_(new QLabel(&stage.window)),
      tmrTreasure_(new QTimer(&stage.window)) {
    lblTreasure_->setObjectName("lblTreasure");
    lblTreasure_->setAlignment(Qt::AlignCenter);
    lblTreasure_->hide();
    treasure_->hide();
    tmrTreasure_->setObjectName("tmrTreasure");
    tmrTreasure_->setSingleShot(true);
    tmrTreasure_->setInterval(kNameShownMs);
    // The timer is single-shot, so HideName runs once per ShowName.
    connect(tmrTreasure_, &QTimer::timeout, this, &ChestScene::HideName);
    connect(treasure_, &MenuPanel::LineChosen, this, &ChestScene::LineChosen);
    connect(treasure_, &MenuPanel::BackedOut, this, &ChestScene::Walk);
}

void ChestScene::Layout(const LogicalScale& scale) {
    PlaceInScene(*treasure_, scale, kTownPanelArea);
    PlaceInScene(*lblTreasure_, scale, kNameArea);
}

// The list is refilled on each entry, which brings back an inspect line removed on an earlier
// visit.
void ChestScene::Enter() {
    QListWidget& list = treasure_->List();
    list.clear();
    list.addItems(kLines);
    host().Party().show();
    BackToTheList();
}

void ChestScene::Leave() {
    // Stopping the timer keeps HideName from reopening the list after the scene has gone.
    tmrTreasure_->stop();
    lblTreasure_->clear();
    lblTreasure_->hide();
    treasure_->hide();
    host().EndPick();
}

bool ChestScene::MovingOn() const {
    return tmrTreasure_->isActive();
}

void ChestScene::LineChosen(int row) {
    QListWidget& list = treasure_->List();
    if (row < 0 || row >= list.count())
        return;
    // Any letter other than I, D, P or O, including the leave line's L, walks away.
    switch (AccessKey(list.item(row)->text()).toLatin1()) {
        case 'I':
            // The row is captured when the line is picked, and the line is removed only once a
            // member has acted.
            pending_ = [this, row](Game& game, int position) {
                delete treasure_->List().takeItem(row);  // one inspection a chest
                return InspectChest(game, position);
            };
            break;
        case 'D':
            pending_ = CastDisba;
            break;
        case 'P':
            pending_ = DisarmChest;
            break;
        case 'O':
            pending_ = [](Game& game, int position) { return OpenChest(game, position, false); };
            break;
        default:
            Walk();
            return;
    }
    // The list stays disabled while a member is picked; BackToTheList or ShowName sets it again.
    treasure_->setEnabled(false);
    host().PickMember();
}

void ChestScene::MemberChosen(int rosterSlot) {
    host().EndPick();
    // A position of 0 is treated like having no action: nothing runs and the list comes back.
    const int position = game().party.PositionOf(rosterSlot);
    if (!pending_ || position == 0) {
        BackToTheList();
        return;
    }
    const ChestResult result = pending_(game(), position);
    // Cleared after one use, so a later pick without a new line goes back to the list.
    pending_ = nullptr;
    Show(result);
}

void ChestScene::PickCancelled() {
    host().EndPick();
    pending_ = nullptr;
    BackToTheList();
}

void ChestScene::Show(const ChestResult& result) {
    // Refreshed before anything else, so a trap's damage shows even when the scene then leaves.
    host().RefreshParty();
    if (result.trapEffect != 0)
        Stage().observer.ChestTrapFired(result.trapEffect);
    if (result.partyMoved) {
        const MazeState& maze = game().maze;
        Stage().observer.PartyMoved(maze.currentFloor, maze.x, maze.y, maze.facing);
    }
    switch (result.state) {
        case ChestState::kClosed:
            if (result.shownName.empty())
                BackToTheList();
            else
                ShowName(result.shownName);
            break;
        case ChestState::kOpened:
            Stage().observer.ChestOpened();
            Depart();
            break;
        case ChestState::kWipedOut:
            PartyWipedOut(game());
            // A wiped-out party gets no further chest choices.
            host().PopThrough(SceneId::kMaze);
            break;
    }
}

void ChestScene::ShowName(const std::string& name) {
    lblTreasure_->setText(ToQString(name));
    lblTreasure_->show();
    lblTreasure_->raise();
    treasure_->setEnabled(false);
    tmrTreasure_->start();
}

void ChestScene::HideName() {
    tmrTreasure_->stop();
    lblTreasure_->hide();
    lblTreasure_->clear();
    BackToTheList();
}

void ChestScene::BackToTheList() {
    treasure_->setEnabled(true);
    treasure_->show();
    treasure_->raise();
    QListWidget& list = treasure_->List();
    list.setEnabled(true);
    // If no row is current, for example after a refill, the first row is selected.
    list.setCurrentRow(list.currentRow() < 0 ? 0 : list.currentRow());
    list.setFocus();
}

void ChestScene::Walk() {
    Stage().observer.ChestLeft();
    Depart();
}

void ChestScene::Depart() {
    if (LeaveChest(game())) {
        // Only a chest that LeaveChest accepts can start the floor's after-battle event. An event
        // code of 0 or less pops back instead.
        if (const int next = Stage().squareEvents.AfterBattle(game()); next > 0) {
            game().battle.pendingEventCode = static_cast<std::int16_t>(next);
            // Replace, not Push, so the chest does not come back after that battle.
            host().Replace(SceneId::kBattle);
            return;
        }
    }
    host().Pop();
}

}  // namespace zem

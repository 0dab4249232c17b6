/*
 * Shows the maze and turns keys into moves. Keys on the picture reach Press through an event
 * filter. Each move rule returns a StepOutcome, which Walk applies in a fixed order: the party
 * panel, the HP labels, the status line, the movement mark, and last the result. Battles and
 * conversations are pushed over the maze. A return to town leaves the maze and pops it. The
 * party-order panel and the status window both hand focus back to the picture when they close.
 */
#include "ui/maze/maze_scene.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "game/session.h"
#include "items/status_sheet.h"
#include "maze/companions.h"
#include "maze/conversation.h"
#include "maze/movement.h"
#include "maze/square_commands.h"
#include "maze/status_line.h"
#include "ui/maze/maze_picture.h"
#include "ui/maze/movement_mark_label.h"
#include "ui/maze/party_order_panel.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"
#include "ui/scene_host.h"
#include "ui/scene_layout.h"
#include "ui/widgets/font_fit.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

// Where things stand, in logical units.
const QRectF kPictureArea(0, 0, kMazePictureUnits, kMazePictureUnits);
// Centred over the picture in logical units.
const QRectF kPartyOrderArea(55, 50, 110, 95);
// A 20-unit square in the middle of the 220-unit picture.
const QRectF kMovementMarkArea(100, 100, 20, 20);
constexpr double kStatusLineTop = 11;  // 5 % of the height

}  // namespace

// picMaze_ is declared before events_, so the picture exists when events_ is given a reference to
// it.
MazeScene::MazeScene(const SceneStage& stage)
    : Scene(stage),
      picMaze_(new MazePicture(stage.game, &stage.window)),
      events_(stage.squareEvents, *picMaze_, stage.observer),
      lblMsg_(new QLabel(&stage.window)),
      lblMove_(new MovementMarkLabel(&stage.window)),
      partyOrder_(new PartyOrderPanel(&stage.window, stage.game)) {
    // The picture takes keyboard focus so its key presses reach the event filter and Press.
    picMaze_->setFocusPolicy(Qt::StrongFocus);
    picMaze_->installEventFilter(this);
    picMaze_->hide();
    lblMsg_->setObjectName("lblMsg");
    lblMsg_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Clicks pass through the status line to the picture below it.
    lblMsg_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The command keys stay readable over the picture, on its black.
    lblMsg_->setAutoFillBackground(true);
    QPalette black = lblMsg_->palette();
    black.setColor(QPalette::Window, Qt::black);
    lblMsg_->setPalette(black);
    lblMsg_->hide();
    // Whether the order was applied or cancelled, the panel is redrawn and the picture takes the
    // keys again.
    connect(partyOrder_, &PartyOrderPanel::Closed, this, [this] {
        host().RefreshParty();
        BackToThePicture();
    });
}

void MazeScene::Enter() {
    picMaze_->SetStyle(game().options.solidMazeView ? ViewStyle::kSolidFaces
                                                    : ViewStyle::kWireFrame);
    picMaze_->show();
    // Lowered so that the status line, the mark and the panels stack above the picture.
    picMaze_->lower();
    ShowStatusLine(BuildMazeStatusLine(game()));
    host().Party().show();
    lblMsg_->show();
    const MazeState& maze = game().maze;
    // Tells the observer where the party stands as the maze comes into view, as Walk's steps do
    // not.
    Stage().observer.PartyMoved(maze.currentFloor, maze.x, maze.y, maze.facing);
    BackToThePicture();
}

void MazeScene::Leave() {
    picMaze_->hide();
    lblMsg_->hide();
    lblMove_->hide();
    partyOrder_->hide();
    // The town always shows its party.
    host().Party().show();
}

void MazeScene::Layout(const LogicalScale& scale) {
    picMaze_->setGeometry(scale.ToPixels(kPictureArea));
    PlaceInScene(*partyOrder_, scale, kPartyOrderArea);
    lblMove_->setGeometry(scale.ToPixels(kMovementMarkArea));
    PlaceStatusLine();
}

void MazeScene::ShowStatusLine(const std::string& text) {
    lblMsg_->setText(ToQString(text));
    PlaceStatusLine();
}

void MazeScene::PlaceStatusLine() {
    const QWidget& window = Stage().window;
    // The font shrinks from the scene's size until the line fits the window's width.
    ShrinkFontToFit(*lblMsg_, SceneFont(host().Scale()),
                    [this, &window] { return lblMsg_->sizeHint().width() <= window.width(); });
    const QSize statusLine = lblMsg_->sizeHint();
    // Centred across the window. For example, a 400-pixel line in an 880-pixel window starts at x
    // = 240.
    lblMsg_->setGeometry((window.width() - statusLine.width()) / 2,
                         static_cast<int>(host().Scale().ToPixels(QPointF(0, kStatusLineTop)).y()),
                         statusLine.width(), statusLine.height());
}

bool MazeScene::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the picture that Press handles are consumed. Everything else goes to
    // Scene's filter.
    if (watched == picMaze_ && event->type() == QEvent::KeyPress &&
        Press(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    return Scene::eventFilter(watched, event);
}

bool MazeScene::Press(const QKeyEvent& key) {
    // The save key and the window's own keys act anywhere; the rest only in the maze.
    if (!MazeKeysAct(game()))
        return false;
    switch (key.key()) {
        case Qt::Key_Up:
            Walk(WalkForward(game(), events_));
            return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Walk(WalkThroughDoor(game(), events_));
            return true;
        case Qt::Key_Right:
            Walk(MoveParty(game(), events_, MoveKind::kTurnRight));
            return true;
        case Qt::Key_Down:
            Walk(MoveParty(game(), events_, MoveKind::kTurnAround));
            return true;
        case Qt::Key_Left:
            Walk(MoveParty(game(), events_, MoveKind::kTurnLeft));
            return true;
        case Qt::Key_W: {
            PartyPanel& party = host().Party();
            // The status line hides and shows together with the party panel.
            party.setVisible(!party.isVisible());
            lblMsg_->setVisible(party.isVisible());
            return true;
        }
        case Qt::Key_E:
            partyOrder_->Open();
            return true;
        case Qt::Key_I:
            host().Party().show();
            // The member picked here arrives in MemberChosen and opens that member's status
            // window.
            host().PickMember();
            return true;
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
        case Qt::Key_4:
        case Qt::Key_5:
        case Qt::Key_6:
            // Keys 1 to 6 become rows 0 to 5. For example, Key_3 minus Key_1 is row 2.
            OpenMember(key.key() - Qt::Key_1);
            return true;
        case Qt::Key_S:
            SearchForCompanions(game());
            host().RefreshParty();
            return true;
        case Qt::Key_Q:
            SuspendAdventure(game());
            // The adventure is suspended in the rules before the maze is left.
            BackToTown();
            return true;
        case Qt::Key_U:
            Walk(UseItemOnSquare(game(), events_));
            return true;
        case Qt::Key_F:
            Walk(SearchTheSquare(game(), events_));
            return true;
        case Qt::Key_N:
            Stage().window.showMinimized();
            return true;
        case Qt::Key_X:
            ToggleWindowSize();
            return true;
        default:
            return false;
    }
}

void MazeScene::Walk(const StepOutcome& outcome) {
    // The party panel is rebuilt before the HP labels are written, so the labels land on the new
    // panel.
    if (outcome.effects.partyRebuilt)
        host().RefreshParty();
    for (const HpLabel& label : outcome.effects.hpLabels)
        host().Party().ShowHp(label.rosterSlot, ToQString(label.text));
    if (outcome.statusLine)
        ShowStatusLine(*outcome.statusLine);
    if (outcome.mark)
        lblMove_->Flash(ToQString(outcome.mark->caption), ToQString(outcome.mark->font));
    switch (outcome.result) {
        case StepResult::kBump:
            Stage().observer.Bumped();
            break;
        case StepResult::kEncounter:
        case StepResult::kFixedBattle:
            // The battle reads which one it is from the pending event.
            Stage().observer.EncounterMet();
            // Pushed, so the maze is still under the battle when it ends.
            host().Push(SceneId::kBattle);
            break;
        case StepResult::kBackToTown:
        case StepResult::kWipedOut:
            BackToTown();
            break;
        case StepResult::kNothing:
        case StepResult::kEventTookOver:
            // A step with no other outcome may still leave an inhabitant waiting to talk.
            TalkToWaitingInhabitant();
            break;
    }
}

void MazeScene::TalkToWaitingInhabitant() {
    // A result of 0 means no one is waiting.
    if (const int inhabitant = MeetWaitingInhabitant(game())) {
        Stage().observer.ConversationOpened(inhabitant);
        host().Push(SceneId::kConversation);
    }
}

void MazeScene::OpenMember(int row) {
    const std::span<const std::int16_t> members = game().party.Members();
    // A digit past the party's size is ignored. For example, key 6 does nothing with four members.
    if (row < static_cast<int>(members.size()))
        MemberChosen(members[static_cast<std::size_t>(row)]);
}

void MazeScene::MemberChosen(int rosterSlot) {
    ShowStatusWindow(&Stage().window, game(), rosterSlot, StatusContext::kMaze);
    // The party panel is refreshed once ShowStatusWindow returns.
    host().RefreshParty();
    BackToThePicture();
}

void MazeScene::PickCancelled() {
    BackToThePicture();
}

void MazeScene::BackToThePicture() {
    // Ends any member pick and gives focus back to the picture, so its keys go through the filter
    // again.
    host().EndPick();
    picMaze_->setFocus();
}

void MazeScene::ToggleWindowSize() {
    QWidget& window = Stage().window;
    if (window.isMaximized())
        window.showNormal();
    else
        window.showMaximized();
}

void MazeScene::BackToTown() {
    // The maze goes before the town's notices, as the party has left it.
    Leave();
    host().Pop();
}

}  // namespace zem

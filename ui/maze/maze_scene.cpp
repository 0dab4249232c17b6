#include "ui/maze/maze_scene.h"

#include <QLabel>
#include <QWidget>

#include "game/session.h"
#include "items/status_sheet.h"
#include "maze/status_line.h"
#include "ui/maze/party_order_panel.h"
#include "ui/qt_text.h"
#include "ui/scene_host.h"
#include "ui/scene_layout.h"
#include "ui/widgets/font_fit.h"
#include "ui/widgets/menu_panel.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

namespace Line {
enum { kInspect, kReorder, kBackToTown };
}
const QStringList kLines = {"I)調 べ る", "E)再 編 成", "C)城 へ 戻 る"};

const char* const kFacingNames[] = {"北", "東", "南", "西"};

// Where things stand, in logical units.
const QRectF kPartyOrderArea(55, 50, 110, 95);
const QRectF kPositionArea(22, 30, 154, 20);
constexpr double kStatusLineTop = 11;  // 5 % of the height

}  // namespace

MazeScene::MazeScene(const SceneStage& stage)
    : MenuScene(stage, "fraMaze", "lstMaze", kLines, -1),
      partyOrder_(new PartyOrderPanel(&stage.window, stage.game)),
      lblMsg_(new QLabel(&stage.window)),
      lblPosition_(new QLabel(&stage.window)) {
    lblMsg_->setObjectName("lblMsg");
    lblMsg_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMsg_->hide();
    lblPosition_->setObjectName("lblPosition");
    lblPosition_->setAlignment(Qt::AlignCenter);
    lblPosition_->hide();
    connect(partyOrder_, &PartyOrderPanel::Closed, this, [this] {
        host().RefreshParty();
        Menu().Open();
    });
}

void MazeScene::Enter() {
    lblMsg_->setText(ToQString(BuildMazeStatusLine(game())));
    PlaceStatusLine();
    lblMsg_->show();
    lblPosition_->setText(QString("%1階  X:%2  Y:%3  %4向き")
                              .arg(game().maze.currentFloor)
                              .arg(game().maze.x)
                              .arg(game().maze.y)
                              .arg(kFacingNames[game().maze.facing & 3]));
    lblPosition_->show();
    MenuScene::Enter();
}

void MazeScene::Leave() {
    MenuScene::Leave();
    partyOrder_->hide();
    lblMsg_->hide();
    lblPosition_->hide();
}

void MazeScene::Layout(const LogicalScale& scale) {
    MenuScene::Layout(scale);
    PlaceInScene(*partyOrder_, scale, kPartyOrderArea);
    PlaceInScene(*lblPosition_, scale, kPositionArea);
    PlaceStatusLine();
}

void MazeScene::PlaceStatusLine() {
    const QWidget& window = Stage().window;
    ShrinkFontToFit(*lblMsg_, SceneFont(host().Scale()),
                    [this, &window] { return lblMsg_->sizeHint().width() <= window.width(); });
    const QSize statusLine = lblMsg_->sizeHint();
    lblMsg_->setGeometry((window.width() - statusLine.width()) / 2,
                         static_cast<int>(host().Scale().ToPixels(QPointF(0, kStatusLineTop)).y()),
                         statusLine.width(), statusLine.height());
}

void MazeScene::CarryOut(int row) {
    switch (row) {
        case Line::kInspect:
            host().PickMember();
            break;
        case Line::kReorder:
            partyOrder_->Open();
            break;
        case Line::kBackToTown:
            // The maze's panels go before the town's notices, as the party has left the maze.
            Leave();
            ReturnToTown(game());
            host().Pop();
            break;
        default:
            break;
    }
}

void MazeScene::MemberChosen(int rosterSlot) {
    ShowStatusWindow(&Stage().window, game(), rosterSlot, StatusContext::kMaze);
    host().RefreshParty();
    BackToMenu();
}

void MazeScene::PickCancelled() {
    BackToMenu();
}

void MazeScene::BackToMenu() {
    host().EndPick();
    Menu().Open();
}

}  // namespace zem

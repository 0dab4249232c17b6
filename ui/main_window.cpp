#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <iostream>

#include "game/session.h"
#include "ui/battle/battle_scene.h"
#include "ui/maze/chest_scene.h"
#include "ui/maze/conversation_scene.h"
#include "ui/maze/maze_scene.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"
#include "ui/scene_layout.h"
#include "ui/town/castle_scene.h"
#include "ui/town/edge_of_town_scene.h"
#include "ui/town/inn_scene.h"
#include "ui/town/observatory_scene.h"
#include "ui/town/shop_scene.h"
#include "ui/town/tavern_scene.h"
#include "ui/town/temple_scene.h"
#include "ui/town/training_grounds_scene.h"
#include "ui/widgets/game_look.h"
#include "ui/window_placement.h"

namespace zem {
namespace {

const char* const kTownCaption = kGameTitle;
// In the maze the caption is the game's title banner, a numbered text of the content; a message
// table without it still names the tower.
constexpr int kTitleBannerMessage = 100;
const char* const kMazeCaption = "バベルの塔";

constexpr int kMusicLoopCheckMs = 800;

// The party panel: centred along the bottom edge.
constexpr QSizeF kPartyPanelSize(200, 70);

bool IsNormalState(Qt::WindowStates state) {
    return !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// A broken invariant is a fault of the game's own rules: stop where it happened.
void StopOnBrokenInvariant(const std::string& broken) {
    std::cerr << "zem: broken game state: " << broken << '\n';
    std::abort();
}

template <typename SceneType>
SceneHost::SceneMaker MakerOf(const SceneStage& stage) {
    return [stage] { return std::make_unique<SceneType>(stage); };
}

}  // namespace

MainWindow::MainWindow(Game& game, SettingsStore& settings, PlayObserver& observer)
    : game_(game),
      settings_(settings),
      observer_(observer),
      party_(new PartyPanel(this, game)),
      lblGuide_(new QLabel(this)),
      tmrMusic_(new QTimer(this)),
      host_(*this, game, observer, *party_, StopOnBrokenInvariant) {
    setObjectName("frmMain");
    setWindowTitle(kTownCaption);
    lblGuide_->setObjectName("lblGuide");
    // A greeting with a long name runs on to the next line rather than out of the window.
    lblGuide_->setWordWrap(true);
    lblGuide_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblGuide_->hide();
    tmrMusic_->setObjectName("tmrMusic");
    connect(tmrMusic_, &QTimer::timeout, this, [this] { game_.music.CheckLoop(); });
    tmrMusic_->start(kMusicLoopCheckMs);

    scripts_.WatchFiring([&observer](const FiredEvent& fired) {
        observer.EventFired(fired.floor, fired.x, fired.y, fired.facing,
                            HandlerName(fired.handler));
    });
    const SceneStage stage{*this, game, observer, host_, *lblGuide_, settings, scripts_};
    host_.Add(SceneId::kCastle, MakerOf<CastleScene>(stage));
    host_.Add(SceneId::kEdgeOfTown, MakerOf<EdgeOfTownScene>(stage));
    host_.Add(SceneId::kTavern, MakerOf<TavernScene>(stage));
    host_.Add(SceneId::kInn, MakerOf<InnScene>(stage));
    host_.Add(SceneId::kShop, MakerOf<ShopScene>(stage));
    host_.Add(SceneId::kTemple, MakerOf<TempleScene>(stage));
    host_.Add(SceneId::kObservatory, MakerOf<ObservatoryScene>(stage));
    host_.Add(SceneId::kTrainingGrounds, MakerOf<TrainingGroundsScene>(stage));
    host_.Add(SceneId::kMaze, MakerOf<MazeScene>(stage));
    host_.Add(SceneId::kBattle, MakerOf<BattleScene>(stage));
    host_.Add(SceneId::kChest, MakerOf<ChestScene>(stage));
    host_.Add(SceneId::kConversation, MakerOf<ConversationScene>(stage));
    host_.OnSceneChanged([this] { UpdateCaption(); });
    UpdateCaption();

    const QRect placement = OpeningPlacement(settings_, windowTitle().toStdString(),
                                             screen()->availableVirtualGeometry());
    move(placement.topLeft());
    resize(placement.size());
}

void MainWindow::UpdateCaption() {
    if (game_.maze.currentFloor < 1) {
        setWindowTitle(kTownCaption);
        return;
    }
    const std::string_view banner = game_.messages.Text(kTitleBannerMessage);
    setWindowTitle(banner.empty() ? QString(kMazeCaption) : ToQString(banner));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Ctrl saves at once, wherever the party is.
    if (event->key() == Qt::Key_Control) {
        if (!event->isAutoRepeat()) {
            SaveGame(game_);
            observer_.SavedByPlayer();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    // Restoring a minimised window shows nothing new.
    if (!event->spontaneous()) {
        // The castle is built when the window first shows, at the size it shows at: until the
        // player leaves the title there is nothing to lay out.
        if (!started_) {
            started_ = true;
            host_.Start(SceneId::kCastle);
        }
        host_.Show();
    }
    QWidget::showEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    PlacePartyPanel();
    host_.Resize(Scale());
    QWidget::resizeEvent(event);
}

void MainWindow::PlacePartyPanel() {
    const LogicalScale scale = Scale();
    const QRect partyArea = scale.ToPixels(
        QRectF(QPointF(0, LogicalScale::kUnits - kPartyPanelSize.height()), kPartyPanelSize));
    party_->setFont(SceneFont(scale));
    party_->setGeometry(std::max(0, (width() - partyArea.width()) / 2),
                        height() - partyArea.height(), partyArea.width(), partyArea.height());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_)
        return;
    closed_ = true;
    // A minimised or maximised window keeps the placement the player last chose by hand.
    if (isVisible() && IsNormalState(windowState())) {
        WriteWindowPlacement(settings_, windowTitle().toStdString(),
                             PlacementFromPixels(QRect(pos(), size())));
    }
    shutDownProblem_ = ShutDown(game_);
    tmrMusic_->stop();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this)
            window->close();
    }
}

}  // namespace zem

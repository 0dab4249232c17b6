#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

#include "game/party_rules.h"
#include "game/roster_rules.h"
#include "game/session.h"
#include "items/status_sheet.h"
#include "maze/status_line.h"
#include "town/castle.h"
#include "town/edge_of_town.h"
#include "town/records.h"
#include "town/tavern.h"
#include "ui/maze/party_order_panel.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"
#include "ui/town/inn_screen.h"
#include "ui/town/shop_screen.h"
#include "ui/town/temple_screen.h"
#include "ui/town/training_grounds.h"
#include "ui/widgets/menu_panel.h"
#include "ui/window_placement.h"
#include "ui/windows/config_window.h"
#include "ui/windows/ranking_window.h"
#include "ui/windows/roster_window.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

const char* const kTownCaption = "vuro";
// In the maze the caption is the game's title banner, a numbered text of the content; a message
// table without it still names the tower.
constexpr int kTitleBannerMessage = 100;
const char* const kMazeCaption = "バベルの塔";
const char* const kNotOpenYet = "まだ準備中です";

namespace CastleLine {
enum { kTavern, kInn, kShop, kTemple, kObservatory, kEdgeOfTown };
}
const QStringList kCastleLines = {
    "G)ギ ル タ ブ リ ル の 酒 場", "T)テ ィ ア マ ト の 宿 屋", "M)マ ル ド ゥ ー ク 商 店",
    "A)ア プ ス ー 寺 院 ",         "B)バ ビ ロ ン 星 占 所",    "E)町 外 れ ",
};

// The observatory: the record screens, the fusion workshop, and the way back.
struct RecordLine {
    const char* line;
    int screen;
};
constexpr std::array<RecordLine, 9> kRecordScreens{{
    {"L)Ｌ Ｖ ラ ン キ ン グ", RecordScreen::kLevel},
    {"H)Ｍ Ａ Ｘ 　Ｈ ・ Ｐ ラ ン ク", RecordScreen::kMaxHp},
    {"M)Ｍ ａ ｒ ｋ ｓ ラ ン ク", RecordScreen::kMarks},
    {"R)Ｒ ｉ ｐ ラ ン ク", RecordScreen::kDeaths},
    {"K)ク リ テ ィ カ ル ヒ ッ ト ラ ン ク", RecordScreen::kCriticalKills},
    {"I)獲 得 ア イ テ ム ラ ン ク", RecordScreen::kItemsObtained},
    {"G)獲 得 ア イ テ ム リ ス ト", RecordScreen::kItemList},
    {"D)倒 打 モ ン ス タ ー ラ ン ク", RecordScreen::kMonstersDefeated},
    {"E)倒 打 モ ン ス タ ー リ ス ト", RecordScreen::kMonsterList},
}};
namespace ObservatoryLine {
enum { kFusion = 9, kCastle };
}

QStringList ObservatoryLines() {
    QStringList lines;
    for (const RecordLine& record : kRecordScreens)
        lines << record.line;
    lines << "U)武 具 合 体"
          << "C)城 に 戻 る";
    return lines;
}

namespace TavernLine {
enum { kAdd, kRemove, kInspect, kShareGold, kCastle };
}
const QStringList kTavernLines = {
    "A)仲 間 に 入 れ る",        "R)仲 間 か ら は ず す", "I)調 べ る",
    "G)お 金 を 山 分 け す る ", "C)城 へ 戻 る ",
};

namespace EdgeLine {
enum { kTrainingGrounds, kResume, kTower, kSettings, kEndGame, kCastle };
}
const QStringList kEdgeOfTownLines = {
    "T)訓 練 場", "O)冒 険 の 再 開",     "D)バ ベ ル の 塔 へ",
    "F)設 定",    "E)ゲ ー ム の 終 了 ", "C)城 へ 戻 る",
};

// Until the maze screen is built, a plain panel says where the party stands and lets it look at its
// members, change their marching order or walk back to the castle.
namespace MazeLine {
enum { kInspect, kReorder, kBackToTown };
}
const QStringList kMazeLines = {"I)調 べ る", "E)再 編 成", "C)城 へ 戻 る"};

// The rules that open a place have played its music already.
constexpr int kMusicPlayed = -1;

const char* const kFacingNames[] = {"北", "東", "南", "西"};

// Where things stand, in logical units. The town panels: 10 % from the left, 25 % from the top,
// 70 % wide. The party panel: centred along the bottom edge.
const QRectF kTownPanelArea(22, 55, 154, 88);
const QRectF kGuideArea(22, 4, 154, 48);
const QRectF kPartyOrderArea(55, 50, 110, 95);
const QRectF kPositionArea(22, 30, 154, 20);
constexpr QSizeF kPartyPanelSize(200, 70);
constexpr double kStatusLineTop = 11;  // 5 % of the height

bool IsNormalState(Qt::WindowStates state) {
    return !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

}  // namespace

MainWindow::MainWindow(Game& game, SettingsStore& settings, PlayObserver& observer)
    : game_(game),
      settings_(settings),
      observer_(observer),
      party_(new PartyPanel(this, game)),
      lblGuide_(new QLabel(this)),
      castle_(AddPanel("fraVorlaine", "lstVorlaine", kCastleLines, CastleLine::kEdgeOfTown)),
      edgeOfTown_(AddPanel("fraEdgeOfTowm", "lstEdgeOfTown", kEdgeOfTownLines, EdgeLine::kCastle)),
      tavern_(AddPanel("fraGilgamesh", "lstGilgamesh", kTavernLines, TavernLine::kCastle)),
      inn_(new InnScreen(this, {game, *party_, *lblGuide_, observer})),
      shop_(new ShopScreen(this, {game, *party_, *lblGuide_, observer})),
      temple_(new TempleScreen(this, {game, *party_, *lblGuide_, observer})),
      observatory_(AddPanel("fraRank", "lstRank", ObservatoryLines(), ObservatoryLine::kCastle)),
      trainingGrounds_(new TrainingGrounds(this, game, observer)),
      maze_(AddPanel("fraMaze", "lstMaze", kMazeLines, -1)),
      partyOrder_(new PartyOrderPanel(this, game)),
      lblMsg_(new QLabel(this)),
      lblPosition_(new QLabel(this)) {
    setObjectName("frmMain");
    setWindowTitle(kTownCaption);
    lblGuide_->setObjectName("lblGuide");
    lblGuide_->hide();
    lblMsg_->setObjectName("lblMsg");
    lblMsg_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMsg_->hide();
    lblPosition_->setObjectName("lblPosition");
    lblPosition_->setAlignment(Qt::AlignCenter);
    lblPosition_->hide();

    connect(castle_, &MenuPanel::LineChosen, this, &MainWindow::CarryOutCastleLine);
    connect(edgeOfTown_, &MenuPanel::LineChosen, this, &MainWindow::CarryOutEdgeOfTownLine);
    connect(observatory_, &MenuPanel::LineChosen, this, &MainWindow::CarryOutObservatoryLine);
    connect(inn_, &InnScreen::Left, this, &MainWindow::LeaveFacility);
    connect(shop_, &ShopScreen::Left, this, &MainWindow::LeaveFacility);
    connect(temple_, &TempleScreen::Left, this, &MainWindow::LeaveFacility);
    // Leaving the training grounds leads back to the castle, not to the edge of town.
    connect(trainingGrounds_, &TrainingGrounds::Left, this, &MainWindow::ShowCastle);
    connect(tavern_, &MenuPanel::LineChosen, this, &MainWindow::CarryOutTavernLine);
    connect(tavern_, &MenuPanel::DigitTyped, this, [this](int number) {
        if (number <= game_.party.count)
            InspectInTown(game_.party.members[number]);
    });
    connect(partyOrder_, &PartyOrderPanel::Closed, this, [this] {
        RefreshParty();
        maze_->Open();
    });
    connect(maze_, &MenuPanel::LineChosen, this, &MainWindow::CarryOutMazeLine);
    connect(party_, &PartyPanel::MemberChosen, this, &MainWindow::MemberChosen);
    connect(party_, &PartyPanel::PickCancelled, this, &MainWindow::PickCancelled);

    RefreshParty();
    castle_->Open();

    const QRect placement =
        PlacementInPixels(ReadWindowPlacement(settings_, windowTitle().toStdString()),
                          screen()->availableVirtualGeometry());
    move(placement.topLeft());
    resize(placement.size());
}

MenuPanel* MainWindow::AddPanel(const QString& panelName, const QString& listName,
                                const QStringList& lines, int backRow) {
    return new MenuPanel(this, panelName, listName, lines, backRow);
}

void MainWindow::ShowPanel(MenuPanel* panel, std::string_view scene, int musicScene) {
    HidePanelsBut(panel);
    panel->Open();
    if (musicScene != kMusicPlayed)
        game_.music.PlayScene(musicScene);
    observer_.SceneShown(scene);
}

std::array<MenuPanel*, 7> MainWindow::ScenePanels() const {
    return {castle_, edgeOfTown_, tavern_, &inn_->Panel(), &temple_->Panel(), observatory_, maze_};
}

void MainWindow::HidePanelsBut(MenuPanel* shown) {
    for (MenuPanel* panel : ScenePanels()) {
        if (panel != shown)
            panel->hide();
    }
    lblGuide_->hide();
}

void MainWindow::ShowCastle() {
    ShowPanel(castle_, "castle", MusicScene::kTown);
}

void MainWindow::ShowEdgeOfTown() {
    ShowPanel(edgeOfTown_, "edge of town", MusicScene::kEdgeOfTown);
}

void MainWindow::CarryOutCastleLine(int row) {
    switch (row) {
        case CastleLine::kTavern:
            EnterTavern(game_);
            party_->Refresh();
            ShowPanel(tavern_, "tavern", kMusicPlayed);
            break;
        case CastleLine::kInn:
            EnterInn();
            break;
        case CastleLine::kShop:
            EnterShop();
            break;
        case CastleLine::kTemple:
            EnterTemple();
            break;
        case CastleLine::kObservatory:
            ShowPanel(observatory_, "observatory", MusicScene::kObservatory);
            break;
        case CastleLine::kEdgeOfTown:
            ShowEdgeOfTown();
            break;
        default:
            break;
    }
}

void MainWindow::EnterInn() {
    if (!zem::EnterInn(game_))
        return;
    HidePanelsBut(nullptr);
    pick_ = MemberPick::kInn;
    inn_->Open();
}

void MainWindow::EnterShop() {
    if (!zem::EnterShop(game_))
        return;
    HidePanelsBut(nullptr);
    pick_ = MemberPick::kShop;
    shop_->Open();
}

void MainWindow::EnterTemple() {
    if (!temple_->Open())
        return;
    castle_->hide();
    pick_ = MemberPick::kTemplePayer;
}

void MainWindow::LeaveFacility() {
    pick_ = MemberPick::kNone;
    RefreshParty();
    ShowCastle();
}

void MainWindow::CarryOutObservatoryLine(int row) {
    if (row == ObservatoryLine::kCastle) {
        ShowCastle();
        return;
    }
    if (row == ObservatoryLine::kFusion) {
        game_.ui.Notice("武具合体", kNotOpenYet);
        return;
    }
    const int screen = kRecordScreens[static_cast<std::size_t>(row)].screen;
    ShowRankingWindow(this, BuildRecords(game_, screen), observer_);
}

void MainWindow::CarryOutTavernLine(int row) {
    switch (row) {
        case TavernLine::kAdd:
            if (CanAddMember(game_)) {
                ShowRosterWindow(this, game_, RosterMode::kAddToParty);
                RefreshParty();
            }
            break;
        case TavernLine::kRemove:
            PickFromTavern(MemberPick::kRemove);
            break;
        case TavernLine::kInspect:
            PickFromTavern(MemberPick::kInspectInTown);
            break;
        case TavernLine::kShareGold:
            if (RequireParty(game_))
                ShareGold(game_);
            RefreshParty();
            break;
        case TavernLine::kCastle:
            LeaveTavern(game_);
            ShowPanel(castle_, "castle", kMusicPlayed);
            break;
        default:
            break;
    }
}

void MainWindow::PickFromTavern(MemberPick pick) {
    if (!RequireParty(game_))
        return;
    tavern_->setEnabled(false);
    pick_ = pick;
    party_->PickMember();
}

void MainWindow::InspectInTown(int rosterSlot) {
    ShowStatusWindow(this, game_, rosterSlot, StatusContext::kTown);
    RefreshParty();
}

void MainWindow::BackToTavernMenu() {
    EndMemberPick();
    tavern_->Open();
}

void MainWindow::CarryOutEdgeOfTownLine(int row) {
    switch (row) {
        case EdgeLine::kTrainingGrounds:
            GoToTrainingGrounds();
            break;
        case EdgeLine::kResume:
            ResumeExpedition();
            break;
        case EdgeLine::kTower:
            EnterTower();
            break;
        case EdgeLine::kSettings:
            ShowConfigWindow(this);
            break;
        case EdgeLine::kEndGame:
            close();
            break;
        case EdgeLine::kCastle:
            ShowCastle();
            break;
        default:
            break;
    }
}

void MainWindow::GoToTrainingGrounds() {
    zem::GoToTrainingGrounds(game_);
    RefreshParty();
    HidePanelsBut(nullptr);
    trainingGrounds_->Open();
}

void MainWindow::ResumeExpedition() {
    const int chosen = ShowRosterWindow(this, game_, RosterMode::kInTower);
    const bool inMaze = zem::ResumeExpedition(game_, chosen);
    RefreshParty();
    if (inMaze)
        ShowMaze();
}

void MainWindow::EnterTower() {
    if (zem::EnterTower(game_)) {
        RefreshParty();
        ShowMaze();
    }
}

void MainWindow::ShowMaze() {
    HidePanelsBut(maze_);
    const std::string_view banner = game_.messages.Text(kTitleBannerMessage);
    setWindowTitle(banner.empty() ? QString(kMazeCaption) : ToQString(banner));
    lblMsg_->setText(ToQString(BuildMazeStatusLine(game_)));
    PlaceStatusLine();
    lblMsg_->show();
    lblPosition_->setText(QString("%1階  X:%2  Y:%3  %4向き")
                              .arg(game_.maze.currentFloor)
                              .arg(game_.maze.x)
                              .arg(game_.maze.y)
                              .arg(kFacingNames[game_.maze.facing & 3]));
    lblPosition_->show();
    maze_->Open();
    observer_.SceneShown("maze");
}

void MainWindow::CarryOutMazeLine(int row) {
    if (row == MazeLine::kInspect) {
        pick_ = MemberPick::kInspectInMaze;
        party_->PickMember();
        return;
    }
    if (row == MazeLine::kReorder) {
        partyOrder_->Open();
        return;
    }
    maze_->hide();
    lblMsg_->hide();
    lblPosition_->hide();
    ReturnToTown(game_);
    setWindowTitle(kTownCaption);
    RefreshParty();
    castle_->Open();
    observer_.SceneShown("castle");
}

void MainWindow::MemberChosen(int rosterSlot) {
    switch (pick_) {
        case MemberPick::kInspectInTown:
            InspectInTown(rosterSlot);
            BackToTavernMenu();
            break;
        case MemberPick::kRemove:
            RemoveMember(game_, rosterSlot);
            RefreshParty();
            BackToTavernMenu();
            break;
        case MemberPick::kInspectInMaze:
            ShowStatusWindow(this, game_, rosterSlot, StatusContext::kMaze);
            RefreshParty();
            EndMemberPick();
            maze_->Open();
            break;
        case MemberPick::kInn:
            inn_->GuestChosen(rosterSlot);
            break;
        case MemberPick::kShop:
            shop_->CustomerChosen(rosterSlot);
            break;
        case MemberPick::kTemplePayer:
            temple_->PayerChosen(rosterSlot);
            break;
        case MemberPick::kNone:
            break;
    }
}

void MainWindow::PickCancelled() {
    switch (pick_) {
        case MemberPick::kInspectInMaze:
            EndMemberPick();
            maze_->Open();
            break;
        case MemberPick::kInspectInTown:
        case MemberPick::kRemove:
            BackToTavernMenu();
            break;
        case MemberPick::kInn:
            inn_->Leave();
            break;
        case MemberPick::kShop:
            shop_->Leave();
            break;
        case MemberPick::kTemplePayer:
            temple_->PayerCancelled();
            break;
        case MemberPick::kNone:
            EndMemberPick();
            ShowCastle();
            break;
    }
}

void MainWindow::EndMemberPick() {
    pick_ = MemberPick::kNone;
    party_->EndPick();
}

void MainWindow::RefreshParty() {
    RebuildParty(game_);
    party_->Refresh();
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
    if (!event->spontaneous())
        observer_.SceneShown("castle");
    QWidget::showEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    const LogicalScale scale = Scale();
    const QRect townArea = scale.ToPixels(kTownPanelArea);
    for (MenuPanel* panel : ScenePanels())
        panel->setGeometry(townArea);
    shop_->Layout(townArea);
    trainingGrounds_->Layout(scale, kTownPanelArea);
    lblGuide_->setGeometry(scale.ToPixels(kGuideArea));
    partyOrder_->setGeometry(scale.ToPixels(kPartyOrderArea));
    lblPosition_->setGeometry(scale.ToPixels(kPositionArea));

    const QRect partyArea = scale.ToPixels(
        QRectF(QPointF(0, LogicalScale::kUnits - kPartyPanelSize.height()), kPartyPanelSize));
    party_->setGeometry(std::max(0, (width() - partyArea.width()) / 2),
                        height() - partyArea.height(), partyArea.width(), partyArea.height());

    PlaceStatusLine();
    QWidget::resizeEvent(event);
}

void MainWindow::PlaceStatusLine() {
    const QSize statusLine = lblMsg_->sizeHint();
    lblMsg_->setGeometry((width() - statusLine.width()) / 2,
                         static_cast<int>(Scale().ToPixels(QPointF(0, kStatusLineTop)).y()),
                         statusLine.width(), statusLine.height());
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
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this)
            window->close();
    }
}

}  // namespace zem

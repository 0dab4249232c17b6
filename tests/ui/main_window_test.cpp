/*
 * Drives MainWindow through key presses, clicks and resizes, and checks what the player sees along
 * with what the game state, the save file, the settings, the music and the play observer record as
 * a result. MainWindowTest starts a game in a temporary folder before each test. After each test
 * it checks the game invariants and that the scripted UI showed exactly the notices and
 * confirmations the test pushed onto noticesShown, so a test that expects a dialog must push that
 * dialog's text. Tests recruit party members through Recruit before they build the window.
 * Parameterised fixtures reuse this fixture for window states, save keys and end-of-game inputs,
 * and TownPlacesTest adds helpers for the inn, shop, temple and observatory.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "game/invariants.h"
#include "game/session.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/saved_game.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "ui/main_window.h"
#include "ui/widgets/list_ex.h"
#include "ui/widgets/menu_panel.h"
#include "ui/window_placement.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;
using testing::ReadSavedGame;
using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::ScriptedUi;
using testing::TempFolder;

class MainWindowTest : public ::testing::Test {
  protected:
    // StartGame must report no problem that names ZEM1.DAT, the save file that SavedGame later
    // reads back, and the clock is fixed at zero so that runs repeat.
    void SetUp() override {
        ASSERT_EQ(StartGame(game, settings, DataFolder{folder.Path()}, folder / "messages.txt",
                            FixedClock(0))
                      .problems.find("ZEM1.DAT"),
                  std::string::npos);
    }
    // Runs after each test body, so CheckInvariants sees the game as the window left it. Any
    // notice that a test forgot to push onto noticesShown fails here, and so does one it pushed
    // that never showed.
    void TearDown() override {
        EXPECT_EQ(CheckInvariants(game), "");
        EXPECT_EQ(ui.Calls(), noticesShown);
    }

    // Writes the four placement keys under the "vuro" section, the window title, as strings in
    // twips; at 15 twips a pixel, 1500 and 3000 put the window at 100, 200.
    void StorePlacement(const char* left, const char* top, const char* width, const char* height) {
        settings.Write("vuro", "Left", left);
        settings.Write("vuro", "Top", top);
        settings.Write("vuro", "Width", width);
        settings.Write("vuro", "Height", height);
    }
    // Reads the keys back in Left, Top, Width, Height order; a missing key comes back as "(none)",
    // so a test can tell it apart from a stored value.
    std::vector<std::string> StoredPlacement() const {
        std::vector<std::string> values;
        for (const char* key : {"Left", "Top", "Width", "Height"})
            values.push_back(settings.Read("vuro", key).value_or("(none)"));
        return values;
    }

    // Roster slot `slot` as a party member in marching order.
    Character& Recruit(int slot) {
        // The roster entry is changed in place, and the returned reference lets a test adjust it
        // further, as with `Recruit(3).gold = 60`.
        Character& member = game.roster()[slot];
        member.slot = slot;
        member.name = "member" + std::to_string(slot);
        // Taking the current floor and party number means that a recruit made after a test sets
        // game.maze and game.party stands where the party stands.
        member.floor = game.maze.currentFloor;
        member.partyId = game.party.number;
        member.posX = 3;
        member.posY = 4;
        // A baseAC of 10 against an ac of 2 lets the maze closing test see that the saved ac is
        // put back to the base value.
        member.baseAC = 10;
        member.ac = 2;
        // party.count is incremented before it is used as an index, so members fills from index 1
        // and the first recruit gets partyPosition 1.
        game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
        member.partyPosition = static_cast<std::int16_t>(game.party.count);
        return member;
    }

    // Parses ZEM1.DAT on disk, so it shows only what the window has written there, not the game in
    // memory.
    SaveState SavedGame() const { return ReadSavedGame(folder / "ZEM1.DAT"); }

    static QListWidget& List(MainWindow& window, const QString& name) {
        // The result is dereferenced with no check, so the name must match an existing QListWidget
        // child of the window.
        return *window.findChild<QListWidget*>(name);
    }
    static QStringList Lines(QListWidget& list) {
        QStringList lines;
        for (int row = 0; row < list.count(); ++row)
            lines << list.item(row)->text();
        return lines;
    }
    // The town panels in view, by name.
    static QStringList VisiblePanels(MainWindow& window) {
        QStringList names;
        // Each MenuPanel child is examined, so the result also shows when two panels are visible
        // at once or when none is, as in the maze.
        for (const MenuPanel* panel : window.findChildren<MenuPanel*>()) {
            if (panel->isVisible())
                names << panel->objectName();
        }
        return names;
    }
    // Returns the object name of the list in the first visible panel, or an empty string when no
    // panel shows; the tests use it to find the list that should hold the focus.
    static QString VisibleList(MainWindow& window) {
        for (MenuPanel* panel : window.findChildren<MenuPanel*>()) {
            if (panel->isVisible())
                return panel->List().objectName();
        }
        return {};
    }

    // Declared first, so the folder exists before SetUp writes into it, and it outlives game,
    // which is destroyed first.
    TempFolder folder;
    ScriptedUi ui;
    std::vector<std::string> noticesShown;  // as the test expects them
    RecordingMusic music;
    RecordingPlayObserver observer;
    MemorySettingsStore settings;
    // Built from ui and music, so it has to be declared after them, because members are
    // initialised in declaration order.
    Game game{ui, music, 1};
};

TEST_F(MainWindowTest, OpensOnTheCastleMenuWithItsFirstLineSelected) {
    MainWindow window(game, settings, observer);
    EXPECT_EQ(window.objectName(), "frmMain");
    EXPECT_EQ(window.windowTitle(), "vuro");
    window.show();
    EXPECT_EQ(Lines(List(window, "lstVorlaine")),
              (QStringList{"G)ギ ル タ ブ リ ル の 酒 場", "T)テ ィ ア マ ト の 宿 屋",
                           "M)マ ル ド ゥ ー ク 商 店", "A)ア プ ス ー 寺 院 ",
                           "B)バ ビ ロ ン 星 占 所", "E)町 外 れ "}));
    EXPECT_EQ(List(window, "lstVorlaine").currentRow(), 0);
    EXPECT_EQ(VisiblePanels(window), QStringList{"fraVorlaine"});
    // The access letter E moves straight to the edge of town, and that panel's list is read next.
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_E);
    EXPECT_EQ(Lines(List(window, "lstEdgeOfTown")),
              (QStringList{"T)訓 練 場", "O)冒 険 の 再 開", "D)バ ベ ル の 塔 へ", "F)設 定",
                           "E)ゲ ー ム の 終 了 ", "C)城 へ 戻 る"}));
}

TEST_F(MainWindowTest, ShowingTheWindowShowsTheCastle) {
    MainWindow window(game, settings, observer);
    // Building the window reports nothing; the castle scene is reported only once the window is
    // shown.
    EXPECT_EQ(observer.reports, std::vector<std::string>{});
    window.show();
    EXPECT_EQ(observer.reports, std::vector<std::string>{"SCENE castle"});
    window.close();
}

// Every 800 ms the window has the music checked, so that a finished piece starts again; after
// closing it checks no more.
TEST_F(MainWindowTest, TheMusicIsCheckedForItsEndEvery800Ms) {
    MainWindow window(game, settings, observer);
    auto* tmrMusic = window.findChild<QTimer*>("tmrMusic");
    ASSERT_NE(tmrMusic, nullptr);
    EXPECT_EQ(tmrMusic->interval(), 800);
    ASSERT_TRUE(tmrMusic->isActive());
    for (int tick = 1; tick <= 2; ++tick) {
        // A QTimerEvent sent with the timer's own id runs one timeout at once, so the test needs
        // no 800 ms wait, and each timeout adds one loop check.
        QTimerEvent elapsed(tmrMusic->timerId());
        QApplication::sendEvent(tmrMusic, &elapsed);
        EXPECT_EQ(music.loopChecks, tick);
    }
    window.show();
    window.close();
    EXPECT_FALSE(tmrMusic->isActive());
}

// The edge of town's F opens the settings window over the main window.
TEST_F(MainWindowTest, TheEdgeOfTownOpensTheSettings) {
    MainWindow window(game, settings, observer);
    window.show();
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_E);
    QString opened;
    // The handler is set before the key press that opens the dialog; it records the dialog's name
    // and presses Escape, so the dialog closes and the key press returns.
    testing::WhenTheDialogShows([&opened](QWidget& dialog, QWidget& focus) {
        opened = dialog.objectName();
        QTest::keyClick(&focus, Qt::Key_Escape);
    });
    QTest::keyClick(&List(window, "lstEdgeOfTown"), Qt::Key_F);
    EXPECT_EQ(opened, "frmConfig");
    // Leaving with Escape writes nothing to the dungeon drawing setting.
    EXPECT_EQ(settings.Read("ダンジョン", "描画"), std::nullopt);
    window.close();
}

// Each menu line leads to its panel with its music; Escape and Backspace stand for the way back.
TEST_F(MainWindowTest, TheTownMenusLeadFromPlaceToPlace) {
    // Each row is a key pressed on a list, followed by the panel, music scene and focus expected
    // after it; each row's list belongs to the panel the row before it opened, so the rows must
    // stay in order.
    struct Row {
        const char* list;
        Qt::Key key;
        const char* panel;
        int music;
    };
    const Row rows[] = {
        {"lstVorlaine", Qt::Key_G, "fraGilgamesh", MusicScene::kTavern},
        {"lstGilgamesh", Qt::Key_Escape, "fraVorlaine", MusicScene::kTown},
        {"lstVorlaine", Qt::Key_B, "fraRank", MusicScene::kObservatory},
        {"lstRank", Qt::Key_Backspace, "fraVorlaine", MusicScene::kTown},
        {"lstVorlaine", Qt::Key_Escape, "fraEdgeOfTowm", MusicScene::kEdgeOfTown},
        {"lstEdgeOfTown", Qt::Key_C, "fraVorlaine", MusicScene::kTown},
        {"lstVorlaine", Qt::Key_Backspace, "fraEdgeOfTowm", MusicScene::kEdgeOfTown},
        {"lstEdgeOfTown", Qt::Key_Escape, "fraVorlaine", MusicScene::kTown},
        {"lstVorlaine", Qt::Key_E, "fraEdgeOfTowm", MusicScene::kEdgeOfTown},
        {"lstEdgeOfTown", Qt::Key_T, "fraProvingGrounds", MusicScene::kTrainingGrounds},
        {"lstProvingGrounds", Qt::Key_Escape, "fraVorlaine", MusicScene::kTown},
    };
    MainWindow window(game, settings, observer);
    window.show();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.list) + " -> " + row.panel);
        QTest::keyClick(&List(window, row.list), row.key);
        EXPECT_EQ(VisiblePanels(window), QStringList{row.panel});
        EXPECT_EQ(music.scenes.back(), row.music);
        // The focus follows the panel: after each key it must sit on the list of whichever panel
        // is now visible.
        EXPECT_EQ(window.focusWidget(), &List(window, VisibleList(window)));
    }
}

TEST_F(MainWindowTest, TheInnShopAndTempleNeedAParty) {
    MainWindow window(game, settings, observer);
    window.show();
    // With no party, each of T, M and A shows the same notice and leaves the castle panel in view.
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_M, Qt::Key_A}) {
        QTest::keyClick(&List(window, "lstVorlaine"), key);
        noticesShown.push_back("NOTICE |パーティーを組んでいません");
        EXPECT_EQ(VisiblePanels(window), QStringList{"fraVorlaine"});
    }
    EXPECT_EQ(ui.Calls(), noticesShown);
}

TEST_F(MainWindowTest, EnteringTheInnHandsTheKeyboardToThePartyList) {
    Recruit(3);
    Recruit(4);
    MainWindow window(game, settings, observer);
    window.show();
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_T);
    EXPECT_EQ(VisiblePanels(window), QStringList{"fraINN"});
    // The inn panel stays disabled while the party list holds the keyboard for choosing a guest.
    EXPECT_FALSE(window.findChild<QWidget*>("fraINN")->isEnabled());
    auto* party = window.findChild<ListEx*>("lstParty");
    EXPECT_EQ(window.focusWidget(), party);
    EXPECT_EQ(party->ListIndex(), 0);
    EXPECT_EQ(music.scenes.back(), MusicScene::kInn);
    EXPECT_TRUE(window.findChild<QLabel*>("lblGuide")
                    ->text()
                    .startsWith("ようこそティアマトの宿へ\n誰が入りますか？"));
    // Escape from the guest list goes back to the castle with town music, and the guide label is
    // hidden.
    QTest::keyClick(party, Qt::Key_Escape);
    EXPECT_EQ(VisiblePanels(window), QStringList{"fraVorlaine"});
    EXPECT_EQ(music.scenes.back(), MusicScene::kTown);
    EXPECT_FALSE(window.findChild<QLabel*>("lblGuide")->isVisible());
}

TEST_F(MainWindowTest, ThePartyPanelListsTheMembers) {
    // Slot 3 is recruited first but is dead, so it is listed second; ItemData holds roster slot
    // numbers.
    Recruit(3).conditions = Condition::kDead;
    Recruit(4);
    MainWindow window(game, settings, observer);
    window.show();
    auto* party = window.findChild<ListEx*>("lstParty");
    ASSERT_EQ(party->ListCount(), 2);
    EXPECT_EQ(party->ItemData(0), 4);  // the dead follow the living
    EXPECT_EQ(party->ItemData(1), 3);
    EXPECT_EQ(window.findChild<QLabel*>("lblState1")->text(), "死");
}

TEST_F(MainWindowTest, TheTavernRemovesAMemberAndSharesTheGold) {
    // The gold is 60 + 40 + 0 = 100, shared among three members, so each gets 100 / 3 = 33 and the
    // remainder of 1 is dropped; slot 5, which had none, is the one checked.
    Recruit(3).gold = 60;
    Recruit(4).gold = 40;
    Recruit(5);
    MainWindow window(game, settings, observer);
    window.show();
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_G);
    QTest::keyClick(&List(window, "lstGilgamesh"), Qt::Key_4);  // only three members: nothing
    QTest::keyClick(&List(window, "lstGilgamesh"), Qt::Key_G);
    noticesShown.push_back("NOTICE |お金を山分けしました\n一人３３です");
    EXPECT_EQ(game.roster()[5].gold, 33);

    // R asks which member to remove and hands the focus to the party list. Key 2 picks the second
    // row, slot 4, and Return removes it, which clears its floor and leaves two in the party and
    // in the list.
    QTest::keyClick(&List(window, "lstGilgamesh"), Qt::Key_R);
    auto* party = window.findChild<ListEx*>("lstParty");
    EXPECT_EQ(window.focusWidget(), party);
    QTest::keyClick(party, Qt::Key_2);
    QTest::keyClick(party, Qt::Key_Return);
    EXPECT_EQ(game.party.count, 2);
    EXPECT_EQ(game.roster()[4].floor, 0);
    EXPECT_EQ(party->ListCount(), 2);
    // After the removal the keyboard goes back to the tavern menu.
    EXPECT_EQ(window.focusWidget(), &List(window, "lstGilgamesh"));
}

TEST_F(MainWindowTest, TheTrainingGroundsDissolveTheParty) {
    Recruit(3);
    MainWindow window(game, settings, observer);
    window.show();
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_E);
    // Entering the training grounds takes every member out of the party, which clears partyId and
    // empties the party list.
    QTest::keyClick(&List(window, "lstEdgeOfTown"), Qt::Key_T);
    EXPECT_EQ(game.party.count, 0);
    EXPECT_EQ(game.roster()[3].partyId, 0);
    EXPECT_EQ(window.findChild<ListEx*>("lstParty")->ListCount(), 0);
}

TEST_F(MainWindowTest, ThePartyEntersTheTowerAndWalksBackToTown) {
    Recruit(3);
    MainWindow window(game, settings, observer);
    window.show();
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_E);
    // D enters the tower. The floor becomes 1, the town panels hide and the maze picture takes the
    // focus, and the saved roster already shows floor 1, so the game is written on entry.
    QTest::keyClick(&List(window, "lstEdgeOfTown"), Qt::Key_D);
    EXPECT_EQ(game.maze.currentFloor, 1);
    EXPECT_EQ(window.windowTitle(), "バベルの塔");
    EXPECT_EQ(VisiblePanels(window), QStringList{});
    QWidget* picture = window.findChild<QWidget*>("picMaze");
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(window.focusWidget(), picture);
    EXPECT_TRUE(window.findChild<QLabel*>("lblMsg")->isVisible());
    EXPECT_EQ(music.scenes.back(), MusicScene::kMaze);
    EXPECT_EQ(SavedGame().roster[3].floor, 1);
    // The text of the observer's last report, the position just after entering, is compared as
    // written.
    EXPECT_EQ(observer.reports.back(), "POS 1 0 0 2");

    // Facing the way out of the entrance, the party is asked about the castle.
    ui.AnswerConfirm(true);
    noticesShown.push_back("CONFIRM |城へ戻りますか？ -> yes");
    // Down at the entrance raises the confirmation, answered yes above and recorded in
    // noticesShown. Going back sets the floor to -1, the value the game starts with in town, and
    // keeps the party together.
    QTest::keyClick(picture, Qt::Key_Down);
    EXPECT_EQ(game.maze.currentFloor, -1);
    EXPECT_EQ(window.windowTitle(), "vuro");
    EXPECT_EQ(VisiblePanels(window), QStringList{"fraVorlaine"});
    EXPECT_FALSE(window.findChild<QLabel*>("lblMsg")->isVisible());
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(game.party.count, 1);
}

TEST_F(MainWindowTest, InTheMazeTheCaptionIsTheTitleBanner) {
    std::string problems;
    // Message 100, loaded from a one-line table, becomes the maze caption in place of バベルの塔.
    game.messages = MessageTable::Load(folder.Write("banner.txt", "100\t灰の塔\n"), problems);
    Recruit(3);
    MainWindow window(game, settings, observer);
    window.show();
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_E);
    QTest::keyClick(&List(window, "lstEdgeOfTown"), Qt::Key_D);
    EXPECT_EQ(window.windowTitle(), "灰の塔");
}

TEST_F(MainWindowTest, AnEmptyPartyCannotEnterTheTower) {
    MainWindow window(game, settings, observer);
    window.show();
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_E);
    // With no members, D shows the notice; the party stays at floor -1 and the edge-of-town panel
    // still shows.
    QTest::keyClick(&List(window, "lstEdgeOfTown"), Qt::Key_D);
    noticesShown.push_back("NOTICE |パーティーを組んでいません");
    EXPECT_EQ(VisiblePanels(window), QStringList{"fraEdgeOfTowm"});
    EXPECT_EQ(game.maze.currentFloor, -1);
}

TEST_F(MainWindowTest, TakesItsPlacementFromTheSettingsInTwips) {
    // At 15 twips a pixel, 1500 and 3000 give the position 100, 200, and 6000 and 4500 give the
    // size 400 by 300.
    StorePlacement("1500", "3000", "6000", "4500");
    settings.Write("迷宮", "Left", "3000");  // stored while the caption was another's
    MainWindow window(game, settings, observer);
    EXPECT_EQ(window.pos(), QPoint(100, 200));
    EXPECT_EQ(window.size(), QSize(400, 300));
}

TEST_F(MainWindowTest, WithoutStoredPlacementOpensAtTheFirstRunSize) {
    MainWindow window(game, settings, observer);
    // With nothing stored, the geometry is whatever OpeningPlacement chooses for the "vuro"
    // section inside the available screen area, and it must be more than 333 pixels high.
    EXPECT_EQ(window.geometry(),
              OpeningPlacement(settings, "vuro", window.screen()->availableVirtualGeometry()));
    EXPECT_GT(window.height(), 333);
}

TEST_F(MainWindowTest, ThePanelsFollowTheWindowSize) {
    MainWindow window(game, settings, observer);
    window.show();
    struct Row {
        QSize window;
        QRect town;
        QRect party;
    };
    // The panels scale the way LogicalScale does. At 440 by 660, x doubles and y triples, so the
    // party frame's (10, 150, 200, 70) at 220 by 220 becomes (20, 450, 400, 210).
    for (const Row& row : {Row{QSize(440, 660), QRect(44, 165, 308, 264), QRect(20, 450, 400, 210)},
                           Row{QSize(220, 220), QRect(22, 55, 154, 88), QRect(10, 150, 200, 70)}}) {
        window.resize(row.window);
        // Posted events are flushed so that the resize and its layout take effect before any
        // geometry is read.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(window.findChild<QWidget*>("fraVorlaine")->geometry(), row.town);
        EXPECT_EQ(window.findChild<QWidget*>("fraParty")->geometry(), row.party);
        // A scene out of view is laid out for the size it finds when it comes in.
        QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_E);
        EXPECT_EQ(window.findChild<QWidget*>("fraEdgeOfTowm")->geometry(), row.town);
        // C goes back to the castle so the next row starts from the same panel.
        QTest::keyClick(&List(window, "lstEdgeOfTown"), Qt::Key_C);
    }
}

TEST_F(MainWindowTest, ClosingInTheNormalStateStoresThePlacementInTwips) {
    MainWindow window(game, settings, observer);
    window.show();
    window.move(30, 45);
    window.resize(400, 300);
    window.close();
    // At 15 twips a pixel, the position 30, 45 is stored as 450, 675 and the size 400 by 300 as
    // 6000, 4500.
    EXPECT_EQ(StoredPlacement(), (std::vector<std::string>{"450", "675", "6000", "4500"}));
}

struct WindowState {
    const char* name;
    Qt::WindowState state;
    friend void PrintTo(const WindowState& c, std::ostream* out) { *out << c.name; }
};

class MainWindowStateTest : public MainWindowTest,
                            public ::testing::WithParamInterface<WindowState> {};

TEST_P(MainWindowStateTest, ClosingOutOfTheNormalStateKeepsTheStoredPlacement) {
    StorePlacement("1500", "3000", "6000", "4500");
    MainWindow window(game, settings, observer);
    window.show();
    window.move(30, 45);  // moved by hand before, so that a store would show
    // Any state other than normal leaves the four stored values untouched, even though the window
    // was moved.
    window.setWindowState(GetParam().state);
    window.close();
    EXPECT_EQ(StoredPlacement(), (std::vector<std::string>{"1500", "3000", "6000", "4500"}));
    EXPECT_FALSE(game.saveFile.IsOpen());  // the close steps ran all the same
}

INSTANTIATE_TEST_SUITE_P(States, MainWindowStateTest,
                         ::testing::Values(WindowState{"Maximised", Qt::WindowMaximized},
                                           WindowState{"Minimised", Qt::WindowMinimized},
                                           WindowState{"FullScreen", Qt::WindowFullScreen}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ClosingInTownDissolvesThePartyAndSaves) {
    Recruit(3);
    Recruit(7);
    game.roster()[9] = game.roster()[3];  // left in the town party, but not a member now
    game.roster()[9].slot = 9;
    // Entry 34 is set to 5 so that reading back 0 shows that closing in town clears it.
    game.save.gameState[34] = 5;
    MainWindow window(game, settings, observer);
    window.show();
    window.close();

    const SaveState saved = SavedGame();
    // Both recruits keep their names, and their floor, position and party id are all saved as
    // zero: back in town, outside any party.
    for (const int slot : {3, 7}) {
        const Character& member = saved.roster[slot];
        EXPECT_EQ(member.name, "member" + std::to_string(slot));
        EXPECT_EQ(std::vector<int>({member.floor, member.posX, member.posY, member.partyId}),
                  std::vector<int>({0, 0, 0, 0}))
            << "slot " << slot;
    }
    EXPECT_EQ(saved.roster[9].floor, 0);
    EXPECT_EQ(saved.roster[9].partyId, 0);
    EXPECT_EQ(saved.gameState[34], 0);
    // Closing also silences the music and closes the save file.
    EXPECT_EQ(music.scenes.back(), MusicScene::kSilence);
    EXPECT_FALSE(game.saveFile.IsOpen());
}

TEST_F(MainWindowTest, ClosingInTheMazeLeavesThePartyWhereItStands) {
    game.maze.currentFloor = 4;
    game.maze.x = 11;
    game.maze.y = 12;
    game.party.number = 1;
    // Recruit runs after the maze position and party number are set, so slot 5 takes floor 4 and
    // party 1.
    Recruit(5);
    MainWindow window(game, settings, observer);
    window.show();
    window.close();

    const SaveState saved = SavedGame();
    const Character& member = saved.roster[5];
    // Closing in the maze saves floor, x, y and party id as they stand in game.maze and
    // game.party.
    EXPECT_EQ(std::vector<int>({member.floor, member.posX, member.posY, member.partyId}),
              std::vector<int>({4, 11, 12, 1}));
    // The saved ac is the baseAC of 10, not the 2 that Recruit set.
    EXPECT_EQ(member.ac, 10);
}

TEST_F(MainWindowTest, ClosingClosesTheOtherWindows) {
    QWidget other;
    other.show();
    MainWindow window(game, settings, observer);
    window.show();
    window.close();
    // A separate top-level widget, shown before the main window, is hidden when the main window
    // closes.
    EXPECT_FALSE(other.isVisible());
}

// One key pressed on the castle list, and whether that key must write the save file at once.
struct SaveKey {
    const char* name;
    Qt::Key key;
    bool saves;
    friend void PrintTo(const SaveKey& c, std::ostream* out) { *out << c.name; }
};

class MainWindowSaveKeyTest : public MainWindowTest,
                              public ::testing::WithParamInterface<SaveKey> {};

TEST_P(MainWindowSaveKeyTest, TheCtrlKeySavesAtOnce) {
    MainWindow window(game, settings, observer);
    window.show();
    // Set after the window is shown, so the value reaches the file only if the key press saves;
    // otherwise the file still holds 0.
    game.save.gameState[50] = 1234;
    QTest::keyClick(&List(window, "lstVorlaine"), GetParam().key);
    EXPECT_EQ(SavedGame().gameState[50], GetParam().saves ? 1234 : 0);
    const std::vector<std::string> reports = GetParam().saves
                                                 ? std::vector<std::string>{"SCENE castle", "SAVE"}
                                                 : std::vector<std::string>{"SCENE castle"};
    // A save adds a SAVE report after the castle scene, other keys add nothing, and no key closes
    // the window.
    EXPECT_EQ(observer.reports, reports);
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, MainWindowSaveKeyTest,
                         ::testing::Values(SaveKey{"Control", Qt::Key_Control, true},
                                           SaveKey{"Shift", Qt::Key_Shift, false},
                                           SaveKey{"Alt", Qt::Key_Alt, false},
                                           SaveKey{"Down", Qt::Key_Down, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One way of using the edge-of-town list, and whether that input must end the game.
struct MenuInput {
    const char* name;
    std::function<void(QListWidget&)> press;
    bool ends;
    friend void PrintTo(const MenuInput& c, std::ostream* out) { *out << c.name; }
};

class MainWindowMenuTest : public MainWindowTest,
                           public ::testing::WithParamInterface<MenuInput> {};

TEST_P(MainWindowMenuTest, TheEndOfGameLineClosesTheWindowAndNothingElse) {
    MainWindow window(game, settings, observer);
    window.show();
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_E);
    GetParam().press(List(window, "lstEdgeOfTown"));
    // Ending hides the window and closes the save file; any other input leaves both as they were.
    EXPECT_EQ(window.isVisible(), !GetParam().ends);
    EXPECT_EQ(game.saveFile.IsOpen(), !GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MainWindowMenuTest,
    ::testing::Values(
        MenuInput{"AccessLetter", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_E); }, true},
        MenuInput{"LowerCaseLetter", [](QListWidget& l) { QTest::keyClicks(&l, "e"); }, true},
        MenuInput{"EndAndEnter",
                  [](QListWidget& l) {
                      QTest::keyClick(&l, Qt::Key_End);
                      QTest::keyClick(&l, Qt::Key_Up);
                      QTest::keyClick(&l, Qt::Key_Return);
                  },
                  true},
        MenuInput{"EndAndKeypadEnter",
                  [](QListWidget& l) {
                      QTest::keyClick(&l, Qt::Key_End);
                      QTest::keyClick(&l, Qt::Key_Up);
                      // Key_Enter is the keypad's Enter, which must act like Return.
                      QTest::keyClick(&l, Qt::Key_Enter);
                  },
                  true},
        MenuInput{"Click",
                  [](QListWidget& l) {
                      QTest::mouseClick(l.viewport(), Qt::LeftButton, {},
                                        l.visualItemRect(l.item(4)).center());
                  },
                  true},
        MenuInput{"OtherLetter", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_X); }, false},
        MenuInput{"BackToTheCastle", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_C); }, false},
        MenuInput{"Escape", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Escape); }, false},
        MenuInput{"Down", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Down); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The inn, the shop, the temple and the observatory, driven through their lists.
class TownPlacesTest : public MainWindowTest {
  protected:
    // A level-1 human fighter of the town party.
    Character& Adventurer(int slot) {
        Character& member = Recruit(slot);
        member.level = 1;
        // Class and race are set to 1, the same value the shop test gives the sword's class and
        // race masks.
        member.classBit = 1;
        member.race = 1;
        member.stats[Stat::kVitality] = 10;
        return member;
    }
    QString Guide(MainWindow& window) const {
        // Each place rewrites this label as the player moves through it, and the tests compare its
        // text exactly.
        return window.findChild<QLabel*>("lblGuide")->text();
    }
};

TEST_F(TownPlacesTest, TheInnOffersTheNextGuestAfterEveryStay) {
    Adventurer(3);
    Adventurer(4);
    MainWindow window(game, settings, observer);
    window.show();
    auto* party = window.findChild<ListEx*>("lstParty");
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_T);
    QListWidget& rooms = List(window, "lstINN");
    // Return on the party list picks the highlighted guest, member3, and moves the keyboard to the
    // six room lines.
    QTest::keyClick(party, Qt::Key_Return);
    EXPECT_EQ(Guide(window), "いらっしゃいませ\nmember3　さん\nどの部屋に泊まりますか？");
    EXPECT_EQ(window.focusWidget(), &rooms);
    EXPECT_EQ(rooms.count(), 6);

    // Room 1 shows two notices, from the room and from the innkeeper. It adds a day to member3
    // both in memory and in the saved file, then moves the party list on to the next guest.
    QTest::keyClick(&rooms, Qt::Key_1);
    noticesShown.push_back("NOTICE いぬごや|member3は\n寝苦しそうに眠っている・・・");
    noticesShown.push_back("NOTICE ティアマト宿主|次のＬＶまであと１０００ポイントです");
    EXPECT_EQ(game.roster()[3].daysSinceBirthday, 1);
    EXPECT_EQ(SavedGame().roster[3].daysSinceBirthday, 1);
    EXPECT_EQ(window.focusWidget(), party);
    EXPECT_EQ(party->ListIndex(), 1);
    EXPECT_FALSE(window.findChild<QWidget*>("fraINN")->isEnabled());

    // Backing out of the rooms keeps the same guest selected.
    QTest::keyClick(party, Qt::Key_Return);
    QTest::keyClick(&rooms, Qt::Key_Escape);
    EXPECT_EQ(window.focusWidget(), party);
    EXPECT_EQ(party->ListIndex(), 1);
    EXPECT_TRUE(Guide(window).startsWith("ようこそティアマトの宿へ"));
}

TEST_F(TownPlacesTest, TheShopLeadsFromServiceToCategoryToItemAndBack) {
    Adventurer(3).gold = 100;
    ItemDef& sword = *game.database.items.Find(5);
    // The item 5 entry is reset to a default ItemDef and filled in here, so every field not set
    // below keeps its default.
    sword = ItemDef{};
    sword.number = 5;
    sword.name = "剣";
    sword.kind = 1;
    sword.price = 40;
    sword.classMask = 1;
    sword.raceMask = 1;
    sword.sexMask = 3;
    sword.alignmentMask = 7;
    // Only one is in stock, which is why buying it brings the last-one notice and empties the
    // list.
    game.save.shopStock[5] = 1;
    MainWindow window(game, settings, observer);
    window.show();
    auto* party = window.findChild<ListEx*>("lstParty");
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_M);
    auto* items = window.findChild<ListEx*>("lstShopItem");
    QTest::keyClick(party, Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), &List(window, "lstShop"));
    EXPECT_EQ(Guide(window), "いらっしゃい　member3　さん　今日は何のようだい？");

    QTest::keyClick(&List(window, "lstShop"), Qt::Key_B);
    EXPECT_EQ(VisiblePanels(window), QStringList{"fraBuy"});
    QTest::keyClick(&List(window, "lstBuy"), Qt::Key_A);  // no armour in stock
    noticesShown.push_back("NOTICE |その種類は在庫がありません");
    EXPECT_EQ(window.focusWidget(), &List(window, "lstBuy"));
    // W lists the weapons, and the one line carries item number 5 as its data.
    QTest::keyClick(&List(window, "lstBuy"), Qt::Key_W);
    EXPECT_EQ(window.focusWidget(), items);
    ASSERT_EQ(items->ListCount(), 1);
    EXPECT_EQ(items->ItemData(0), 5);

    // The last sword sold empties the list, and the services come back.
    QTest::keyClick(items, Qt::Key_Return);
    noticesShown.push_back("NOTICE |まいどありっ\nこれが最後の一つですよ");
    // The bought sword goes into items[1] of member3.
    EXPECT_EQ(game.roster()[3].items[1], 5);
    EXPECT_EQ(window.focusWidget(), &List(window, "lstShop"));
    // This greeting differs from the first one in its spacing, and the match is exact.
    EXPECT_EQ(Guide(window), "いらっしゃい member3　さん   今日はどのようなご用件で？");

    // Selling lists the sword; Escape goes back to the services, L to the customers.
    QTest::keyClick(&List(window, "lstShop"), Qt::Key_S);
    EXPECT_EQ(window.focusWidget(), items);
    // Here the line's data is 1, the same index as items[1], which holds the sword, not the item
    // number.
    EXPECT_EQ(items->ItemData(0), 1);
    QTest::keyClick(items, Qt::Key_Escape);
    EXPECT_EQ(window.focusWidget(), &List(window, "lstShop"));
    QTest::keyClick(&List(window, "lstShop"), Qt::Key_L);
    EXPECT_EQ(window.focusWidget(), party);
    QTest::keyClick(party, Qt::Key_Escape);
    EXPECT_EQ(VisiblePanels(window), QStringList{"fraVorlaine"});
    EXPECT_EQ(music.scenes.back(), MusicScene::kTown);
}

TEST_F(TownPlacesTest, TheTempleClosesWhenNobodyIsLeftToCure) {
    Adventurer(3).gold = 300;
    Character& dead = Adventurer(4);
    dead.conditions = Condition::kDead;
    dead.maxHp = 9;
    game.random.Script({0.5});  // the raising die shows 6 of 10
    MainWindow window(game, settings, observer);
    window.show();
    auto* party = window.findChild<ListEx*>("lstParty");
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_A);
    EXPECT_EQ(VisiblePanels(window), QStringList{"fraTemple"});
    EXPECT_EQ(List(window, "lstTemple").count(), 1);

    // Return on the temple line asks who pays and hands the keyboard to the party list.
    QTest::keyClick(&List(window, "lstTemple"), Qt::Key_Return);
    EXPECT_EQ(Guide(window), "誰が助けますか？\n選んでください");
    EXPECT_EQ(window.focusWidget(), party);
    QTest::keyClick(party, Qt::Key_Return);  // the living member pays
    noticesShown.push_back("NOTICE |回復した");
    // The payer's 300 gold drops to 50, a charge of 250, and the dead member comes back with hp 9,
    // its maxHp. With nobody left to cure, the temple gives way to the castle.
    EXPECT_EQ(game.roster()[3].gold, 50);
    EXPECT_EQ(game.roster()[4].hp, 9);
    EXPECT_EQ(VisiblePanels(window), QStringList{"fraVorlaine"});
    EXPECT_EQ(music.scenes.back(), MusicScene::kTown);
}

TEST_F(TownPlacesTest, TheObservatoryShowsARecordInItsOwnWindow) {
    Adventurer(3);
    MainWindow window(game, settings, observer);
    window.show();
    QTest::keyClick(&List(window, "lstVorlaine"), Qt::Key_B);
    EXPECT_EQ(List(window, "lstRank").count(), 11);
    // The handler checks the ranking dialog and its focused list of one record, then presses
    // Escape to close it.
    testing::WhenTheDialogShows([](QWidget& dialog, QWidget& focus) {
        EXPECT_EQ(dialog.objectName(), "fdlgRank");
        EXPECT_EQ(focus.objectName(), "lstRanking");
        EXPECT_EQ(static_cast<ListEx&>(focus).ListCount(), 1);
        QTest::keyClick(&focus, Qt::Key_Escape);
    });
    QTest::keyClick(&List(window, "lstRank"), Qt::Key_L);
    // L reports RECORDS exactly once, and afterwards the focus is back on the rank list.
    EXPECT_EQ(std::count(observer.reports.begin(), observer.reports.end(), "RECORDS"), 1);
    EXPECT_EQ(window.focusWidget(), &List(window, "lstRank"));
}

}  // namespace
}  // namespace zem

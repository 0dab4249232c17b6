#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "game/invariants.h"
#include "game/session.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "ui/main_window.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;
using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::ScriptedUi;
using testing::TempFolder;

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(StartGame(game, settings, DataFolder{folder.Path()}, folder / "messages.txt")
                      .find("ZEM1.DAT"),
                  std::string::npos);
    }
    void TearDown() override {
        EXPECT_EQ(CheckInvariants(game), "");
        EXPECT_EQ(ui.Calls(), noticesShown);
    }

    void StorePlacement(const char* left, const char* top, const char* width, const char* height) {
        settings.Write("vuro", "Left", left);
        settings.Write("vuro", "Top", top);
        settings.Write("vuro", "Width", width);
        settings.Write("vuro", "Height", height);
    }
    std::vector<std::string> StoredPlacement() const {
        std::vector<std::string> values;
        for (const char* key : {"Left", "Top", "Width", "Height"})
            values.push_back(settings.Read("vuro", key).value_or("(none)"));
        return values;
    }

    // Roster slot `slot` as a party member in marching order.
    Character& Recruit(int slot) {
        Character& member = game.roster()[slot];
        member.slot = slot;
        member.name = "member" + std::to_string(slot);
        member.floor = game.maze.currentFloor;
        member.partyId = game.party.number;
        member.posX = 3;
        member.posY = 4;
        member.baseAC = 10;
        member.ac = 2;
        game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
        member.partyPosition = static_cast<std::int16_t>(game.party.count);
        return member;
    }

    SaveState SavedGame() const {
        SaveState state;
        SaveFile file;
        file.Open(folder / "ZEM1.DAT", state);
        return state;
    }

    QListWidget& TownMenu(MainWindow& window) { return *window.findChild<QListWidget*>("lstTown"); }

    TempFolder folder;
    ScriptedUi ui;
    std::vector<std::string> noticesShown;  // as the test expects them
    RecordingMusic music;
    RecordingPlayObserver observer;
    MemorySettingsStore settings;
    Game game{ui, music, 1};
};

TEST_F(MainWindowTest, OpensInTownWithTheFirstMenuLineSelected) {
    MainWindow window(game, settings, observer);
    EXPECT_EQ(window.objectName(), "frmMain");
    EXPECT_EQ(window.windowTitle(), "vuro");
    ASSERT_NE(window.findChild<QListWidget*>("lstTown"), nullptr);
    EXPECT_EQ(TownMenu(window).currentRow(), 0);
    QStringList lines;
    for (int row = 0; row < TownMenu(window).count(); ++row)
        lines << TownMenu(window).item(row)->text();
    EXPECT_EQ(lines, (QStringList{"G)ギ ル タ ブ リ ル の 酒 場", "T)テ ィ ア マ ト の 宿 屋",
                                  "M)マ ル ド ゥ ー ク 商 店", "A)ア プ ス ー 寺 院 ",
                                  "B)バ ビ ロ ン 星 占 所", "E)ゲ ー ム の 終 了 "}));
}

TEST_F(MainWindowTest, ShowingTheWindowShowsTheTown) {
    MainWindow window(game, settings, observer);
    EXPECT_EQ(observer.reports, std::vector<std::string>{});
    window.show();
    EXPECT_EQ(observer.reports, std::vector<std::string>{"SCENE town"});
    window.close();
}

// Until they are built, the town's places only say so.
TEST_F(MainWindowTest, ThePlacesOfTheTownAreNotOpenYet) {
    struct Row {
        const char* name;
        std::function<void(QListWidget&)> press;
        std::string notice;
    };
    const Row rows[] = {
        {"TavernByLetter", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_G); },
         "NOTICE ギルタブリルの酒場|まだ準備中です"},
        {"InnBySmallLetter", [](QListWidget& l) { QTest::keyClicks(&l, "t"); },
         "NOTICE ティアマトの宿屋|まだ準備中です"},
        {"ShopByLetter", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_M); },
         "NOTICE マルドゥーク商店|まだ準備中です"},
        {"TempleByLetter", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_A); },
         "NOTICE アプスー寺院|まだ準備中です"},
        {"StargazersByLetter", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_B); },
         "NOTICE バビロン星占所|まだ準備中です"},
        {"FirstLineByEnter", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Return); },
         "NOTICE ギルタブリルの酒場|まだ準備中です"},
        {"SecondLineByDownAndEnter",
         [](QListWidget& l) {
             QTest::keyClick(&l, Qt::Key_Down);
             QTest::keyClick(&l, Qt::Key_Return);
         },
         "NOTICE ティアマトの宿屋|まだ準備中です"},
    };
    MainWindow window(game, settings, observer);
    window.show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TownMenu(window).setCurrentRow(0);
        row.press(TownMenu(window));
        noticesShown.push_back(row.notice);
        EXPECT_EQ(ui.Calls(), noticesShown);
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(MainWindowTest, TakesItsPlacementFromTheSettingsInTwips) {
    StorePlacement("1500", "3000", "6000", "4500");
    settings.Write("迷宮", "Left", "3000");  // stored while the caption was another's
    MainWindow window(game, settings, observer);
    EXPECT_EQ(window.pos(), QPoint(100, 200));
    EXPECT_EQ(window.size(), QSize(400, 300));
}

TEST_F(MainWindowTest, WithoutStoredPlacementUsesTheDefaults) {
    MainWindow window(game, settings, observer);
    EXPECT_EQ(window.pos(), QPoint(7, 7));
    EXPECT_EQ(window.size(), QSize(333, 333));
}

TEST_F(MainWindowTest, TheTownMenuFollowsTheWindowSize) {
    MainWindow window(game, settings, observer);
    window.show();
    for (const auto& [size, menu] : {std::pair{QSize(440, 660), QRect(44, 165, 308, 330)},
                                     std::pair{QSize(220, 220), QRect(22, 55, 154, 110)}}) {
        window.resize(size);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(TownMenu(window).geometry(), menu) << size.width();
    }
}

TEST_F(MainWindowTest, ClosingInTheNormalStateStoresThePlacementInTwips) {
    MainWindow window(game, settings, observer);
    window.show();
    window.move(30, 45);
    window.resize(400, 300);
    window.close();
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
    Recruit(7).partyId = 2;
    game.roster()[9] = game.roster()[3];  // left in the town party, but not a member now
    game.roster()[9].slot = 9;
    game.save.gameState[34] = 5;
    MainWindow window(game, settings, observer);
    window.show();
    window.close();

    const SaveState saved = SavedGame();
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
    EXPECT_EQ(music.scenes.back(), MusicScene::kSilence);
    EXPECT_FALSE(game.saveFile.IsOpen());
}

TEST_F(MainWindowTest, ClosingInTheMazeLeavesThePartyWhereItStands) {
    game.maze.currentFloor = 4;
    game.maze.x = 11;
    game.maze.y = 12;
    game.party.number = 1;
    Recruit(5);
    MainWindow window(game, settings, observer);
    window.show();
    window.close();

    const SaveState saved = SavedGame();
    const Character& member = saved.roster[5];
    EXPECT_EQ(std::vector<int>({member.floor, member.posX, member.posY, member.partyId}),
              std::vector<int>({4, 11, 12, 1}));
    EXPECT_EQ(member.ac, 10);
}

TEST_F(MainWindowTest, ClosingClosesTheOtherWindows) {
    QWidget other;
    other.show();
    MainWindow window(game, settings, observer);
    window.show();
    window.close();
    EXPECT_FALSE(other.isVisible());
}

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
    game.save.gameState[50] = 1234;
    QTest::keyClick(&TownMenu(window), GetParam().key);
    EXPECT_EQ(SavedGame().gameState[50], GetParam().saves ? 1234 : 0);
    const std::vector<std::string> reports = GetParam().saves
                                                 ? std::vector<std::string>{"SCENE town", "SAVE"}
                                                 : std::vector<std::string>{"SCENE town"};
    EXPECT_EQ(observer.reports, reports);
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, MainWindowSaveKeyTest,
                         ::testing::Values(SaveKey{"Control", Qt::Key_Control, true},
                                           SaveKey{"Shift", Qt::Key_Shift, false},
                                           SaveKey{"Alt", Qt::Key_Alt, false},
                                           SaveKey{"Down", Qt::Key_Down, false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
    GetParam().press(TownMenu(window));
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
                      QTest::keyClick(&l, Qt::Key_Return);
                  },
                  true},
        MenuInput{"EndAndKeypadEnter",
                  [](QListWidget& l) {
                      QTest::keyClick(&l, Qt::Key_End);
                      QTest::keyClick(&l, Qt::Key_Enter);
                  },
                  true},
        MenuInput{"Click",
                  [](QListWidget& l) {
                      QTest::mouseClick(l.viewport(), Qt::LeftButton, {},
                                        l.visualItemRect(l.item(l.count() - 1)).center());
                  },
                  true},
        MenuInput{"OtherLetter", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_X); }, false},
        MenuInput{"Escape", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Escape); }, false},
        MenuInput{"Down", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Down); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zem

/*
 * Tests the chest screen left after a battle, with a one-member party and a stub maze scene
 * beneath it. Each test sends keys to whatever widget holds focus, then reads the observer's CHEST
 * reports, the scripted UI's notices, the roster and the scene on top of the host. SetUp makes
 * trap record 4 the chest's trap and opens the save file before any test runs, and tests set their
 * dice through game.random.Script. Every test ends by checking that the harness found no broken
 * invariants.
 */
#include "ui/maze/chest_scene.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "core/abilities.h"
#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/scene_harness.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::ScriptedUi;
using testing::TempFolder;

constexpr int kTrapRecord = 4;

// A party of one on floor 1 before a chest of trap record 4, "GENKOBA" (the blow), left by a
// random battle; the maze lies below the chest screen.
class ChestSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.saveFile.Open(folder / "ZEM1.DAT", game.save);
        game.maze.currentFloor = 1;
        game.party.number = 1;
        Character& member = testing::PutCharacter(game, 1, "アキラ");
        member.floor = 1;
        member.partyId = 1;
        member.partyPosition = 1;
        member.hp = member.maxHp = 20;
        member.stats = {10, 10, 10, 10, 10, 10};
        game.party.Join(1);
        // The chest points at this record through chestRecord, so the name and effect set here are
        // what inspecting, disarming and opening meet.
        TrapDef& trap = *game.database.traps.Find(kTrapRecord);
        trap.name = "GENKOBA";
        trap.effect = 1;
        game.mainMode = MainMode::kChest;
        game.battle.chestLevel = 1;
        game.battle.chestRecord = kTrapRecord;
        harness.window.resize(640, 640);
        harness.host.Resize(LogicalScale(harness.window.size()));
        harness.window.show();
        harness.host.Add(SceneId::kMaze, harness.Stub("maze", std::nullopt));
        harness.Install<ChestScene>(SceneId::kChest);
        // The maze goes on first so that leaving the chest pops back to it.
        harness.host.Push(SceneId::kMaze);
        harness.host.RefreshParty();
        harness.host.Push(SceneId::kChest);
    }

    void TearDown() override { EXPECT_EQ(harness.brokenInvariants, std::vector<std::string>{}); }

    QListWidget& Lines() { return *harness.window.findChild<QListWidget*>("lstTreasure"); }
    QLabel& Name() { return *harness.window.findChild<QLabel*>("lblTreasure"); }
    QTimer& Timer() { return *harness.window.findChild<QTimer*>("tmrTreasure"); }
    void Key(Qt::Key key) {
        QWidget* focus = harness.window.focusWidget();
        // When nothing has focus, ASSERT ends only this helper, not the test.
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
    }
    bool ListHasTheKeys() { return harness.window.focusWidget() == &Lines(); }
    // Chooses `letter`'s line and the first member on the party panel.
    void Act(Qt::Key letter) {
        Key(letter);
        Key(Qt::Key_Return);
    }
    std::vector<std::string> ChestReports() const {
        std::vector<std::string> chest;
        // Keeps only the chest reports, in the order they were made, dropping positions and
        // scenes.
        for (const std::string& report : observer.reports) {
            if (report.starts_with("CHEST"))
                chest.push_back(report);
        }
        return chest;
    }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
    RecordingPlayObserver observer;
    testing::SceneHarness harness{game, observer};
};

TEST_F(ChestSceneTest, OffersEveryLineWithTheFirstSelected) {
    QStringList lines;
    for (int row = 0; row < Lines().count(); ++row)
        lines << Lines().item(row)->text();
    EXPECT_EQ(lines,
              (QStringList{"I)調べる", "D)ＤＩＳＢＡ", "P)罠を外す", "O)開ける", "L)立ち去る"}));
    EXPECT_EQ(Lines().currentRow(), 0);
    EXPECT_TRUE(ListHasTheKeys());
    EXPECT_FALSE(Name().isVisible());
}

TEST_F(ChestSceneTest, AnInspectedNameShowsUntilTheTimerThenTheListIsBackWithoutInspecting) {
    // Both abilities are set so the inspection succeeds and shows the trap's true name.
    game.roster()[1].abilities[Ability::kInspectsTraps] = 1;
    game.roster()[1].abilities[Ability::kReadsTrapsTrue] = 1;
    // A zero interval lets QTRY_VERIFY see the timer hide the name without a real wait.
    Timer().setInterval(0);

    Act(Qt::Key_I);

    EXPECT_TRUE(Name().isVisible());
    EXPECT_EQ(Name().text(), "GENKOBA");
    // While the name shows, the list or its parent is disabled, so keys cannot reach the list.
    EXPECT_FALSE(Lines().isEnabled() && Lines().parentWidget()->isEnabled());
    QTRY_VERIFY(!Name().isVisible());
    EXPECT_TRUE(ListHasTheKeys());
    // After use the inspect line is gone, leaving four lines with disarm first.
    EXPECT_EQ(Lines().count(), 4);
    EXPECT_EQ(Lines().item(0)->text(), "D)ＤＩＳＢＡ");
    EXPECT_EQ(harness.host.Top(), SceneId::kChest);
}

TEST_F(ChestSceneTest, OpeningSetsTheTrapOffAndReturnsToTheMaze) {
    game.random.Script({Random::FaceDraw(1, 3)});

    Act(Qt::Key_O);

    EXPECT_EQ(ChestReports(), (std::vector<std::string>{"CHEST trap 1", "CHEST open"}));
    EXPECT_EQ(ui.Calls().front(), "NOTICE |罠に引っかかった！");
    // With this scripted draw the trap takes 20 HP down to 11, and the chest still opens
    // afterwards.
    EXPECT_EQ(game.roster()[1].hp, 11);
    EXPECT_EQ(harness.host.Top(), SceneId::kMaze);
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
}

TEST_F(ChestSceneTest, AFailedDisarmKeepsTheChestAndEscapeLeavesIt) {
    game.random.Script({Random::FaceDraw(51, 51)});
    // The scripted input answers the disarm's prompt with the trap's name in lower case. With this
    // draw the test expects the attempt to fail and the chest to stay.
    ui.AnswerInput("genkoba");

    Act(Qt::Key_P);

    EXPECT_EQ(ui.Calls().back(), "NOTICE |罠を外すことができなかった");
    EXPECT_EQ(harness.host.Top(), SceneId::kChest);
    EXPECT_TRUE(ListHasTheKeys());

    Key(Qt::Key_Escape);

    EXPECT_EQ(ChestReports(), std::vector<std::string>{"CHEST left"});
    EXPECT_EQ(harness.host.Top(), SceneId::kMaze);
    // The save file opened in SetUp is still there after leaving.
    EXPECT_TRUE(std::filesystem::exists(folder / "ZEM1.DAT"));
}

TEST_F(ChestSceneTest, BackingOutOfThePickReturnsToTheListWithNothingDone) {
    // Escape at the member pick, after either O or I, backs out to the list without acting.
    for (const Qt::Key line : {Qt::Key_O, Qt::Key_I}) {
        Key(line);
        Key(Qt::Key_Escape);
    }

    EXPECT_TRUE(ChestReports().empty());
    EXPECT_EQ(Lines().count(), 5);
    EXPECT_EQ(harness.host.Top(), SceneId::kChest);
    EXPECT_TRUE(ListHasTheKeys());
}

TEST_F(ChestSceneTest, LeavingAnEventBattlesChestLetsTheEventGoOn) {
    // A nonzero pending event code marks the chest as left by an event's battle.
    game.battle.pendingEventCode = 2;

    Key(Qt::Key_L);

    EXPECT_EQ(harness.squareEvents.afterBattleCalls, 1);
    EXPECT_EQ(harness.host.Top(), SceneId::kMaze);
}

TEST_F(ChestSceneTest, ABreakdownLosesThePartyAndTheTownFollows) {
    // Effect 35, with message 1060 set, is expected to lose the whole party, empty its slot and
    // put the castle on top instead of the maze.
    game.database.traps.Find(kTrapRecord)->effect = 35;
    game.messages.Set(1060, "パーティーは全滅した");

    Act(Qt::Key_O);

    EXPECT_EQ(ChestReports(), std::vector<std::string>{"CHEST trap 35"});
    EXPECT_EQ(ui.Calls().back(), "NOTICE |パーティーは全滅した");
    EXPECT_EQ(game.roster()[1].slot, 0);
    EXPECT_EQ(harness.host.Top(), SceneId::kCastle);
}

TEST_F(ChestSceneTest, ATeleporterTellsWhereThePartyLanded) {
    game.database.traps.Find(kTrapRecord)->effect = 8;
    // Four draws are scripted for the teleport; the first two, 7 and 9, reappear in the position
    // report.
    game.random.Script({Random::FaceDraw(7, 19), Random::FaceDraw(9, 19), Random::FaceDraw(2, 4),
                        Random::FaceDraw(1, 3)});

    Act(Qt::Key_O);

    EXPECT_EQ(ChestReports(), (std::vector<std::string>{"CHEST trap 8", "CHEST open"}));
    EXPECT_NE(std::find(observer.reports.begin(), observer.reports.end(), "POS 1 7 9 1"),
              observer.reports.end());
    EXPECT_EQ(harness.host.Top(), SceneId::kMaze);
}

}  // namespace
}  // namespace zem

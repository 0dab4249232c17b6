/*
 * Tests SceneHost with StubScenes from SceneHarness, which record each call the host makes in a
 * shared log. Each test compares that log, the music recorded by RecordingMusic and the observer's
 * scene reports against the expected calls. SetUp registers castle, tavern and maze, starts on the
 * castle and clears the log, so a test sees only the calls its own actions cause.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/scripted_ui.h"
#include "tests/ui/scene_harness.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::SceneHarness;
using testing::ScriptedUi;
using testing::StubScene;

class SceneHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Add(SceneId::kCastle, "castle", MusicScene::kTown);
        Add(SceneId::kTavern, "tavern", MusicScene::kTavern);
        Add(SceneId::kMaze, "maze", std::nullopt);
        harness.host.Start(SceneId::kCastle);
        // Start has already written castle entries into the log; these are cleared here.
        log().clear();
    }
    void Add(SceneId id, const char* name, std::optional<int> music) {
        harness.host.Add(id, harness.Stub(name, music));
    }
    std::vector<std::string>& log() { return harness.log; }

    ScriptedUi ui;
    RecordingMusic music;
    RecordingPlayObserver observer;
    Game game{ui, music, 1};
    SceneHarness harness{game, observer};
};

// Start alone reports nothing; only Show announces the top scene.
TEST_F(SceneHostTest, StartingEntersTheFirstSceneQuietlyAndShowingAnnouncesIt) {
    EXPECT_EQ(harness.host.Top(), SceneId::kCastle);
    EXPECT_TRUE(observer.reports.empty());
    harness.host.Show();
    EXPECT_EQ(observer.reports, std::vector<std::string>{"SCENE castle"});
    // The title window has started the town's music already.
    EXPECT_TRUE(music.scenes.empty());
}

// Every scene that comes into view plays its music, is announced, laid out and entered, in that
// order, after the one it covers or replaces has left.
TEST_F(SceneHostTest, PushPopAndReplaceShowTheTopScene) {
    // One host action with everything it should cause: the scene on top afterwards, the stub log,
    // the music played and the reports made.
    struct Step {
        std::function<void(SceneHost&)> act;
        SceneId top;
        std::vector<std::string> log;
        std::vector<int> music;
        std::vector<std::string> reports;
    };
    const Step steps[] = {
        {[](SceneHost& host) { host.Push(SceneId::kTavern); },
         SceneId::kTavern,
         {"castle leave", "tavern layout", "tavern enter"},
         {MusicScene::kTavern},
         {"SCENE tavern"}},
        {[](SceneHost& host) { host.Replace(SceneId::kMaze); },
         SceneId::kMaze,
         {"tavern leave", "maze layout", "maze enter"},
         {},  // the maze keeps what is playing
         {"SCENE maze"}},
        {[](SceneHost& host) { host.Pop(); },
         SceneId::kCastle,
         {"maze leave", "castle layout", "castle enter"},
         {MusicScene::kTown},
         {"SCENE castle"}},
        {[](SceneHost& host) { host.Pop(); }, SceneId::kCastle, {}, {}, {}},  // the last one stays
    };
    // The three records are cleared before each step so that a step is judged only on what its own
    // action caused.
    for (const Step& step : steps) {
        log().clear();
        music.scenes.clear();
        observer.reports.clear();
        step.act(harness.host);
        EXPECT_EQ(harness.host.Top(), step.top);
        EXPECT_EQ(log(), step.log);
        EXPECT_EQ(music.scenes, step.music);
        EXPECT_EQ(observer.reports, step.reports);
    }
}

// The host lays out only the top scene. The scale built from 440 × 440 turns logical 110 into 220
// pixels, a factor of 2.
TEST_F(SceneHostTest, OnlyTheSceneOnTopIsLaidOutOnAResize) {
    harness.host.Push(SceneId::kTavern);
    log().clear();
    harness.host.Resize(LogicalScale(QSize(440, 440)));
    EXPECT_EQ(log(), std::vector<std::string>{"tavern layout"});
    EXPECT_EQ(harness.host.Scale().ToPixels(QPointF(110, 110)), QPointF(220, 220));
}

TEST_F(SceneHostTest, ThePartyPanelsPicksReachTheSceneOnTop) {
    for (const int slot : {4, 7}) {
        // Floor -1 and a slot number on roster slots 4 and 7 make them the two members the panel
        // lists after RefreshParty.
        Character& member = game.roster()[slot];
        member.slot = static_cast<std::int16_t>(slot);
        member.name = "member" + std::to_string(slot);
        member.floor = -1;
    }
    harness.host.RefreshParty();
    harness.window.show();
    harness.host.Push(SceneId::kTavern);
    log().clear();

    auto* party = harness.window.findChild<ListEx*>("lstParty");
    // While a pick is open the party list takes the focus. Enter reports a roster slot, 7 here,
    // not a list row, and Escape reports a cancel, both to the tavern on top.
    harness.host.PickMember(1);
    EXPECT_EQ(harness.window.focusWidget(), party);
    QTest::keyClick(party, Qt::Key_Return);
    QTest::keyClick(party, Qt::Key_Escape);
    harness.host.EndPick();
    EXPECT_EQ(log(), (std::vector<std::string>{"tavern member 7", "tavern cancelled"}));
}

// Keys for the window are checked once handled: a broken rule shows at the key that broke it.
TEST_F(SceneHostTest, TheGameStateIsCheckedAfterEveryKeyForTheWindow) {
    harness.window.show();
    // A focusable child makes the keys belong to the harness window, whose keys the host checks
    // after handling them.
    QWidget* focus = new QWidget(&harness.window);
    focus->setFocusPolicy(Qt::StrongFocus);
    focus->show();
    focus->setFocus();

    QTest::keyClick(focus, Qt::Key_A);
    EXPECT_TRUE(harness.brokenInvariants.empty());

    // A party count of 9 breaks a rule the check catches, so exactly one broken invariant is
    // recorded. The count is reset before the next key.
    game.party.count = 9;
    QTest::keyClick(focus, Qt::Key_A);
    ASSERT_EQ(harness.brokenInvariants.size(), 1u);
    game.party.count = 0;

    // Keys for other windows pass unchecked: a dialog's key may come in the middle of a rule.
    QWidget other;
    // A separate top-level window with the same broken count adds nothing, because keys for other
    // windows are not checked.
    other.show();
    game.party.count = 9;
    QTest::keyClick(&other, Qt::Key_A);
    game.party.count = 0;
    EXPECT_EQ(harness.brokenInvariants.size(), 1u);
}

}  // namespace
}  // namespace zem

/*
 * Tests the conversation scene opened when the party meets a maze inhabitant, plus the maze step
 * that opens it. The fixture pushes the conversation for inhabitant 1, whose sale list offers only
 * water, and adds a battle stub so a word that starts a fight has somewhere to go. Each test
 * drives the menu with keys sent to the focused widget or with mouse clicks. It then reads the
 * scripted UI's notices, the observer's reports, the scene on top and game state such as gold,
 * items and currentInhabitant, which leaving or a battle sets back to 0.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/scene_harness.h"
#include "ui/maze/conversation_scene.h"
#include "ui/maze/maze_scene.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::SceneHarness;
using testing::ScriptedUi;
using testing::TempFolder;

constexpr int kGuide = 1;
constexpr int kWater = 6;
constexpr int kWaterPrice = 25;

// One member on floor 1 with 100 gold meets the tower's guide, who sells nothing but water. The
// maze below the conversation is a stub that writes down when it comes back.
class ConversationSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.saveFile.Open(folder / "ZEM1.DAT", game.save);
        game.maze.currentFloor = 1;
        game.party.number = 1;
        Character& member = testing::PutCharacter(game, 1, "ケイ");
        member.floor = 1;
        member.partyId = 1;
        member.hp = member.maxHp = 10;
        member.gold = 100;
        game.party.Join(1);
        member.partyPosition = 1;
        ItemDef& water = *game.database.items.Find(kWater);
        water.name = "薬草水";
        water.kind = 8;
        water.price = kWaterPrice;
        // Every value of the guide is the water item, so each line of the five-line sale list
        // offers water.
        game.database.inhabitants.Find(kGuide)->values.fill(kWater);
        // Message 9001 is what the scene shows as the guide's title.
        game.messages.Set(9001, "バベルの塔案内人　ギルガメッシュ");
        // The scene reads which inhabitant it talks to from currentInhabitant, so this must be set
        // before the push.
        game.maze.currentInhabitant = kGuide;
        harness.window.resize(640, 640);
        harness.host.Resize(LogicalScale(harness.window.size()));
        harness.window.show();
        // Only a battle stub is added, and the conversation is pushed with nothing beneath it.
        harness.host.Add(SceneId::kBattle, harness.Stub("battle", std::nullopt));
        harness.Install<ConversationScene>(SceneId::kConversation);
        harness.host.Push(SceneId::kConversation);
    }
    void TearDown() override { EXPECT_EQ(harness.brokenInvariants, std::vector<std::string>{}); }

    QListWidget& Menu() { return *harness.window.findChild<QListWidget*>("lstNPC"); }
    ListEx& Wares() { return *harness.window.findChild<ListEx*>("lstNPCBuy"); }
    void Press(Qt::Key key) {
        QWidget* focus = harness.window.focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
    }
    bool HasKeyboard(QWidget& widget) { return harness.window.focusWidget() == &widget; }
    void Click(QListWidget& list, int row) {
        // Clicks the centre of the row's rectangle in the list's viewport.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    RecordingPlayObserver observer;
    Game game{ui, music, 1};
    SceneHarness harness{game, observer};
};

// The conversation opens with the title above, the menu on its first line with the keyboard, and
// a sale list of five lines waiting.
TEST_F(ConversationSceneTest, OpensOnTheMenuUnderTheTitle) {
    EXPECT_EQ(harness.host.Top(), SceneId::kConversation);
    EXPECT_EQ(observer.reports.back(), "SCENE conversation");
    // The title is the first line of the guide text, with more below it.
    EXPECT_TRUE(harness.guide->text().startsWith("バベルの塔案内人　ギルガメッシュ\n"));
    EXPECT_TRUE(Menu().isVisible());
    EXPECT_TRUE(HasKeyboard(Menu()));
    EXPECT_EQ(Menu().currentRow(), 0);
    EXPECT_EQ(Menu().count(), 5);
    EXPECT_FALSE(Wares().isVisible());
    // The sale list already holds its five lines while hidden.
    EXPECT_EQ(Wares().ListCount(), 5);
    EXPECT_TRUE(ui.Calls().empty());
}

// Escape, the leave line's letter and a click on it all leave, and the maze comes back.
TEST_F(ConversationSceneTest, EscapeTheLetterOrAClickLeaves) {
    const std::function<void()> ways[] = {
        [this] { Press(Qt::Key_Escape); },
        [this] { Press(Qt::Key_L); },
        [this] { Click(Menu(), 4); },
    };
    for (const auto& leave : ways) {
        // Each way clears currentInhabitant and leaves the scene, so later passes set the guide
        // again and push the conversation anew.
        if (harness.host.Top() != SceneId::kConversation) {
            game.maze.currentInhabitant = kGuide;
            harness.host.Push(SceneId::kConversation);
        }
        leave();
        // Each way is expected to bring the castle to the top, announce leaving and clear the
        // inhabitant.
        EXPECT_EQ(harness.host.Top(), SceneId::kCastle);
        EXPECT_EQ(ui.Calls().back(), "NOTICE |立ち去った・・・");
        EXPECT_EQ(game.maze.currentInhabitant, 0);
    }
}

// B opens the sale list; Enter buys the line, and the list stays for more; Escape goes back to
// the menu on the buy line.
TEST_F(ConversationSceneTest, BuyingFromTheSaleList) {
    Press(Qt::Key_B);
    ASSERT_TRUE(Wares().isVisible());
    EXPECT_TRUE(HasKeyboard(Wares()));
    // The guide text shows the selected line's price, 25, in full-width digits.
    EXPECT_TRUE(harness.guide->text().contains("値段 ２５"));
    EXPECT_FALSE(Menu().isVisible());

    // Two Returns buy two waters, each thanked by a notice.
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);

    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"NOTICE |ありがとう", "NOTICE |ありがとう"}));
    // 100 - 2 × 25 = 50 gold is left, and both waters land in the member's first item slot.
    EXPECT_EQ(game.roster()[1].gold, 100 - 2 * kWaterPrice);
    EXPECT_EQ(game.roster()[1].itemCounts[1], 2);
    EXPECT_TRUE(Wares().isVisible());

    Press(Qt::Key_Escape);
    EXPECT_FALSE(Wares().isVisible());
    EXPECT_TRUE(HasKeyboard(Menu()));
    // Row 2 is the buy line that B opened from.
    EXPECT_EQ(Menu().currentRow(), 2);
    EXPECT_EQ(harness.host.Top(), SceneId::kConversation);
}

// A word that starts a battle gives the conversation's place to the battle.
TEST_F(ConversationSceneTest, AWordThatStartsABattleBringsTheBattle) {
    // The scripted answer for this word carries event code 42 and nothing else, and the scene
    // hands the code on to the battle.
    harness.squareEvents.answers["こんにちは"] = {{}, 42};
    ui.AnswerInput("こんにちは");

    // Return on the first menu line asks for a word through the scripted input.
    Press(Qt::Key_Return);

    EXPECT_EQ(harness.host.Top(), SceneId::kBattle);
    EXPECT_EQ(game.battle.pendingEventCode, 42);
    EXPECT_EQ(observer.reports.back(), "SCENE battle");
    // ENCOUNTER is reported just before the battle scene.
    EXPECT_EQ(observer.reports[observer.reports.size() - 2], "ENCOUNTER");
    EXPECT_EQ(game.maze.currentInhabitant, 0);
}

// Any other word is answered and the menu keeps the keyboard.
TEST_F(ConversationSceneTest, AnAnsweredWordKeepsTheConversation) {
    ui.AnswerInput("vuro");
    // T asks for a word, and the unknown word is answered by a notice titled with the guide's
    // name.
    Press(Qt::Key_T);
    EXPECT_EQ(ui.Calls().back(),
              "NOTICE バベルの塔案内人　ギルガメッシュ|「それについては教えられないっすね」");
    EXPECT_EQ(harness.host.Top(), SceneId::kConversation);
    EXPECT_TRUE(HasKeyboard(Menu()));
}

// Stepping onto an inhabitant's square opens its conversation, once.
TEST(MazeSceneConversationTest, AnInhabitantMetOnASquareOpensItsConversation) {
    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    RecordingPlayObserver observer;
    Game game{ui, music, 1};
    game.saveFile.Open(folder / "ZEM1.DAT", game.save);
    game.maze.currentFloor = 2;
    game.maze.facing = 2;
    game.party.number = 1;
    Character& member = testing::PutCharacter(game, 1, "ケイ");
    member.floor = 2;
    member.partyId = 1;
    member.hp = member.maxHp = 10;
    game.party.Join(1);
    member.partyPosition = 1;
    SceneHarness harness{game, observer};
    harness.window.resize(640, 640);
    harness.host.Resize(LogicalScale(harness.window.size()));
    harness.window.show();
    // Places inhabitant 7. After Up, the POS report reads 2 0 1 2, the first three values of this
    // entry, and TALK 7 follows.
    harness.squareEvents.Scripts().AddSquareInhabitant({2, 0, 1, 7});
    // A stub stands in for the conversation, so the test sees only that it was pushed.
    harness.host.Add(SceneId::kConversation, harness.Stub("conversation", std::nullopt));
    harness.Install<MazeScene>(SceneId::kMaze);
    harness.host.Push(SceneId::kMaze);

    QTest::keyClick(harness.window.focusWidget(), Qt::Key_Up);

    EXPECT_EQ(harness.host.Top(), SceneId::kConversation);
    EXPECT_EQ(std::vector<std::string>(observer.reports.end() - 3, observer.reports.end()),
              (std::vector<std::string>{"POS 2 0 1 2", "TALK 7", "SCENE conversation"}));
    EXPECT_EQ(game.maze.currentInhabitant, 7);
    // The waiting flag is cleared once the conversation opens, so it opens only once.
    EXPECT_FALSE(game.maze.conversationWaiting);
    EXPECT_EQ(harness.brokenInvariants, std::vector<std::string>{});
}

}  // namespace
}  // namespace zem

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include "battle/monster_list.h"
#include "core/abilities.h"
#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/saved_game.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "tests/ui/scene_harness.h"
#include "ui/battle/battle_scene.h"
#include "ui/maze/chest_scene.h"
#include "ui/scene_layout.h"
#include "ui/widgets/ct_panel.h"
#include "ui/window_placement.h"

namespace zem {
namespace {

using testing::PutCharacter;
using testing::ReadSavedGame;
using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::SceneHarness;
using testing::ScriptedUi;
using testing::StubScene;
using testing::TempFolder;
using testing::WhenTheDialogShows;

constexpr int kRow = 3;
constexpr int kSlime = 12;

// A party on floor 1 meets encounter row kRow: one group of monster kSlime. The texts wait for a
// key (a delay of 0), so that a test moves them on itself.
class BattleSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.saveFile.Open(folder / "ZEM1.DAT", game.save);
        game.maze.currentFloor = 1;
        game.maze.mazeMusicScene = MusicScene::kMaze;
        game.party.number = 1;
        game.options.battleTextDelayMs = 0;
        game.database.encounters.At(kRow, EncounterColumn::kFirstGroup) = kSlime;
        harness.window.resize(640, 640);
        harness.host.Resize(LogicalScale(harness.window.size()));
        harness.window.show();
        harness.host.Add(SceneId::kMaze, harness.Stub("maze", std::nullopt));
        scene = &harness.Install<BattleScene>(SceneId::kBattle);
        harness.host.Add(SceneId::kChest,
                         SceneHarness::HandOver(std::make_unique<ChestScene>(harness.stage)));
        harness.host.Push(SceneId::kMaze);
    }

    void TearDown() override { EXPECT_EQ(harness.brokenInvariants, std::vector<std::string>{}); }

    // A fighter of `level` with `hp` hit points and every attribute at 18.
    Character& Member(const std::string& name, int level, int hp) {
        const int slot = game.party.count + 1;
        Character& member = PutCharacter(game, slot, name);
        member.floor = 1;
        member.partyId = game.party.number;
        member.level = level;
        member.hp = member.maxHp = hp;
        member.attacks = 3;
        member.stats.fill(18);
        member.damageMultipliers.values.fill(1.0f);
        game.party.Join(slot);
        member.partyPosition = static_cast<std::int16_t>(game.party.count);
        return member;
    }

    // Monster kSlime of the database, alone in its group: `hp` hit points and a bite of `bite`
    // on every one of its turns, worth 30 experience and 12 gold.
    Character& Slime(int hp, int bite, int level = 1) {
        Character& monster = *game.database.monsters.Find(kSlime);
        monster = Character{};
        monster.slot = kSlime;
        monster.name = "スライム";
        monster.altName = "ねばねば";
        monster.sex = 4;
        monster.level = level;
        monster.hpDice = {1, 1, static_cast<std::int16_t>(hp - 1)};
        monster.damageDice = {1, 1, static_cast<std::int16_t>(bite - 1)};
        monster.groupDice = {1, 1, 0};
        monster.attacks = 1;
        monster.stats = {10, 10, 10, 10, 10, 10};
        monster.experience = 30;
        monster.gold = 12;
        for (int entry = 1; entry <= 20; ++entry)
            monster.actionTable[entry] = 1;
        monster.damageMultipliers.values.fill(1.0f);
        return monster;
    }

    // The battle of kRow starts from the maze, as a step that met it does.
    void MeetMonsters() {
        game.battle.pendingEventCode = kRow;
        harness.host.Push(SceneId::kBattle);
    }

    QWidget* Named(const char* name) { return harness.window.findChild<QWidget*>(name); }
    QListWidget& List(const char* name) { return *harness.window.findChild<QListWidget*>(name); }
    QString Message() { return harness.window.findChild<QLabel*>("lblBattleMessage")->text(); }
    // A key on whatever has the keyboard in the window.
    void Press(int key) {
        QWidget* focus = harness.window.focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, static_cast<Qt::Key>(key));
    }
    // Moves the texts on, one key a text, until the command input or the end of the battle.
    void ReadTexts() {
        for (int texts = 0; texts < 100 && harness.window.focusWidget() == Named("fraMessage");
             ++texts)
            Press(Qt::Key_Space);
    }
    bool Reported(const std::string& line) const {
        return std::find(observer.reports.begin(), observer.reports.end(), line) !=
               observer.reports.end();
    }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    RecordingPlayObserver observer;
    Game game{ui, music, 1};
    SceneHarness harness{game, observer};
    BattleScene* scene = nullptr;
};

TEST_F(BattleSceneTest, TheMonstersAppearToTheirMusicAndEachTextWaitsForAKey) {
    Member("アキラ", 5, 30);
    Slime(50, 1);
    game.random.Script({0.5, 0.5, 0.5, 0.1, Random::FaceDraw(10, 30)});  // size, 2 × HP, named
    const std::filesystem::path picture = folder / "slime.png";
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(QString::fromStdString(picture.string())));
    harness.settings.WriteAll({{"画像", "スライム", picture.string()}});
    MeetMonsters();

    EXPECT_TRUE(Reported("BATTLE start row 3 groups 12x1"));
    EXPECT_TRUE(Named("picMonster")->isVisible());
    EXPECT_EQ(music.scenes.front(), kMonstersAppearMusic);
    EXPECT_EQ(Message(), "モンスターが現れた");
    EXPECT_TRUE(Named("fraMessage")->isVisible());
    EXPECT_EQ(List("lstMonster").item(0)->text().toStdString(),
              MonsterListLines(game).front().text);
    EXPECT_EQ(scene->Input(), nullptr);

    Press(Qt::Key_Space);
    ASSERT_NE(scene->Input(), nullptr);
    EXPECT_EQ(music.scenes.back(), MusicScene::kBattle);
    EXPECT_TRUE(Named("fraBattleCommand")->isVisible());
    EXPECT_FALSE(Named("fraMessage")->isVisible());
    EXPECT_EQ(List("lstBattleCommand").item(0)->text(), "F)戦　う");
    EXPECT_EQ(harness.window.focusWidget(), &List("lstBattleCommand"));
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
}

// Friendly monsters are asked about once the opening texts are read; left in peace, the battle
// ends without a round and the maze comes back with its music.
TEST_F(BattleSceneTest, FriendlyMonstersLeftInPeaceEndTheBattleWithoutARound) {
    Member("アキラ", 5, 30);
    Slime(50, 1);
    game.random.Script({0.5, 0.5, 0.5, 0.1, Random::FaceDraw(3, 30)});  // size, 2 × HP, named
    ui.AnswerConfirm(false);
    MeetMonsters();
    Press(Qt::Key_Space);

    EXPECT_EQ(ui.Calls().back(), "CONFIRM |友好的な\nスライム\n戦いますか？ -> no");
    EXPECT_TRUE(Reported("BATTLE end friendly"));
    EXPECT_FALSE(Reported("ROUND 1"));
    EXPECT_EQ(harness.host.Top(), SceneId::kMaze);
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
}

// When the monsters strike first their free round is told, to the battle's music, before the
// party gives its first commands.
TEST_F(BattleSceneTest, TheMonstersFreeRoundIsToldBeforeTheFirstCommands) {
    Member("アキラ", 30, 200);
    Slime(50, 1);
    game.random.Script({0.5, 0.5, 0.5, 0.1, Random::FaceDraw(1, 30)});  // size, 2 × HP, named
    MeetMonsters();
    EXPECT_EQ(Message(), "モンスターが現れた");
    Press(Qt::Key_Space);
    EXPECT_EQ(Message(), "モンスターの先制攻撃");
    EXPECT_EQ(music.scenes, (std::vector<int>{kMonstersAppearMusic}));
    EXPECT_FALSE(Reported("ROUND 1"));
    Press(Qt::Key_Space);
    EXPECT_EQ(music.scenes, (std::vector<int>{kMonstersAppearMusic, MusicScene::kBattle}));
    EXPECT_TRUE(Reported("ROUND 1"));
    EXPECT_EQ(scene->Input(), nullptr);
    ReadTexts();
    ASSERT_NE(scene->Input(), nullptr);
    EXPECT_EQ(scene->Input()->Position(), 1);
}

// T opens the member's status window to look at; once it closes the member is asked again.
TEST_F(BattleSceneTest, TheStatusWindowOpensForTheMemberAndTheMemberIsAskedAgain) {
    Member("アキラ", 5, 30);
    Member("ミオ", 5, 30);
    Slime(50, 1);
    MeetMonsters();
    ReadTexts();
    Press(Qt::Key_P);  // ミオ is asked
    QString shown;
    WhenTheDialogShows([&shown](QWidget& window, QWidget& focus) {
        shown = window.windowTitle();
        QTest::keyClick(&focus, Qt::Key_Escape);
    });
    Press(Qt::Key_T);
    EXPECT_EQ(shown, "ステータス");
    EXPECT_EQ(scene->Input()->Position(), 2);
    EXPECT_EQ(scene->Input()->Step(), InputStep::kCommandList);
    EXPECT_EQ(harness.window.focusWidget(), &List("lstBattleCommand"));
}

// R decides the flight at once: a member who always gets away takes the party a step back, and
// the maze comes back without a round.
TEST_F(BattleSceneTest, RunningAwayStepsBackToTheMaze) {
    Member("アキラ", 5, 30).abilities[8] = 1;
    Slime(50, 1);
    game.maze.previousX = 2;
    game.maze.x = 3;
    MeetMonsters();
    ReadTexts();
    Press(Qt::Key_R);
    EXPECT_FALSE(Reported("ROUND 1"));
    EXPECT_TRUE(Reported("BATTLE end fled"));
    EXPECT_EQ(harness.host.Top(), SceneId::kMaze);
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
    EXPECT_EQ(game.maze.x, 2);
}

// E opens the party order panel over the battle; once it is put away the commands start again
// from the first member.
TEST_F(BattleSceneTest, ReorderingThePartyStartsTheCommandsAgainFromTheFirstMember) {
    Member("アキラ", 5, 30);
    Member("ミオ", 5, 30);
    Slime(50, 1);
    MeetMonsters();
    ReadTexts();
    Press(Qt::Key_P);  // アキラ defends; ミオ is asked
    ASSERT_EQ(scene->Input()->Position(), 2);
    Press(Qt::Key_B);  // back to アキラ, the first member, whose menu has E
    Press(Qt::Key_E);
    EXPECT_TRUE(Named("fraReorder")->isVisible());
    EXPECT_FALSE(Named("fraBattleCommand")->isVisible());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Named("fraReorder")->isVisible());
    EXPECT_EQ(scene->Input()->Position(), 1);
    EXPECT_EQ(scene->Input()->Step(), InputStep::kCommandList);
    EXPECT_EQ(harness.window.focusWidget(), &List("lstBattleCommand"));
}

TEST_F(BattleSceneTest, AFightIsWonAndEachSharerGetsItsRewardInTheSave) {
    Member("アキラ", 30, 200);
    Slime(1, 1);
    MeetMonsters();
    ReadTexts();
    for (int round = 0; round < 10 && scene->Input() != nullptr; ++round) {
        Press(Qt::Key_F);       // fight
        Press(Qt::Key_Return);  // the first group
        Press(Qt::Key_G);       // start the round
        ReadTexts();
    }
    ASSERT_TRUE(Reported("BATTLE end victory")) << ::testing::PrintToString(observer.reports);
    EXPECT_TRUE(Reported("ROUND 1"));
    EXPECT_TRUE(Reported("REWARD exp 39 gold 12"));  // one round: 1.3 × 30
    EXPECT_EQ(harness.host.Top(), SceneId::kMaze);
    const SaveState saved = ReadSavedGame(folder / "ZEM1.DAT");
    EXPECT_EQ(saved.roster[1].experience, 39.0f);
    EXPECT_EQ(saved.roster[1].gold, 12.0f);
}

// A won battle of a floor event asks the square what follows: its next battle starts at once, and
// after the last one the maze comes back.
TEST_F(BattleSceneTest, AWonEventBattleLeadsOnToTheEventsNextBattle) {
    Member("アキラ", 30, 200);
    Slime(1, 1);
    harness.squareEvents.nextBattle = kRow;
    MeetMonsters();
    ReadTexts();
    for (int step = 0; step < 20; ++step) {
        if (harness.host.Top() == SceneId::kChest) {
            Press(Qt::Key_L);  // a chest the slime left is walked past
        } else if (scene->Input() != nullptr) {
            Press(Qt::Key_O);  // the normal auto command starts the round
        } else {
            break;
        }
        ReadTexts();
    }
    EXPECT_EQ(std::count(observer.reports.begin(), observer.reports.end(),
                         "BATTLE start row 3 groups 12x1"),
              2);
    EXPECT_EQ(std::count(observer.reports.begin(), observer.reports.end(), "BATTLE end victory"),
              2);
    EXPECT_EQ(harness.squareEvents.afterBattleCalls, 2);
    EXPECT_EQ(harness.host.Top(), SceneId::kMaze);
    EXPECT_EQ(game.battle.pendingEventCode, 0);
}

TEST_F(BattleSceneTest, AWipedOutPartyIsToldAndGoesHomeLeavingItsDeadWhereTheyFell) {
    game.messages.Set(1060, "パーティーは全滅した");
    game.maze.x = 4;
    game.maze.y = 6;
    Member("ミオ", 1, 2);
    Slime(9999, 500, 200);
    MeetMonsters();
    ReadTexts();
    for (int round = 0; round < 10 && scene->Input() != nullptr; ++round) {
        Press(Qt::Key_P);  // defend
        Press(Qt::Key_G);
        ReadTexts();
    }
    ASSERT_TRUE(Reported("BATTLE end wiped")) << ::testing::PrintToString(observer.reports);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |パーティーは全滅した");
    EXPECT_EQ(harness.host.Top(), SceneId::kCastle);
    const SaveState saved = ReadSavedGame(folder / "ZEM1.DAT");
    EXPECT_NE(saved.roster[1].conditions & Condition::kDead, 0);
    EXPECT_EQ(saved.roster[1].floor, 1);
    EXPECT_EQ(saved.roster[1].posX, 4);
    EXPECT_EQ(saved.roster[1].posY, 6);
}

TEST_F(BattleSceneTest, NothingToFightBringsTheMazeBackAtOnce) {
    Member("アキラ", 5, 30);
    game.battle.pendingEventCode = 0;  // the floor's list is empty
    harness.host.Push(SceneId::kBattle);
    EXPECT_EQ(harness.host.Top(), SceneId::kMaze);
    EXPECT_FALSE(Reported("BATTLE start row 0 groups"));
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
}

// Every list in view shows its lines whole at no less than the readable size of the window, and
// so do the message window and the help panel, at the first-run size and at 1024 × 768 and
// 1920 × 1080, while a text shows and while the commands are asked for.
TEST_F(BattleSceneTest, TheBattleReadsWellAtEverySize) {
    Member("ＡＡＡＡＡＡＡＡ", 5, 30);
    Member("ＢＢＢＢＢＢＢＢ", 5, 30);
    Slime(50, 1);
    const auto expectReadable = [this](const std::string& where) {
        const int minimum = ReadableMinimumPixels(LogicalScale(harness.window.size()));
        for (QListWidget* list : harness.window.findChildren<QListWidget*>()) {
            if (!list->isVisible())
                continue;
            SCOPED_TRACE(where + ": " + list->objectName().toStdString());
            EXPECT_GE(QFontInfo(list->font()).pixelSize(), minimum);
            for (int row = 0; row < list->count(); ++row) {
                EXPECT_TRUE(
                    list->viewport()->rect().contains(list->visualItemRect(list->item(row))))
                    << row;
                EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(row)->text()),
                          list->viewport()->width())
                    << row;
            }
        }
        for (QLabel* label : harness.window.findChildren<QLabel*>()) {
            // The party panel has tests of its own.
            if (!label->isVisible() || label->text().isEmpty() ||
                harness.party->isAncestorOf(label))
                continue;
            SCOPED_TRACE(where + ": " + label->objectName().toStdString());
            EXPECT_GE(QFontInfo(label->font()).pixelSize(), minimum);
            const QRect needed = label->fontMetrics().boundingRect(
                label->contentsRect(), static_cast<int>(label->alignment()) | Qt::TextWordWrap,
                label->text());
            EXPECT_LE(needed.height(), label->contentsRect().height());
            EXPECT_LE(needed.width(), label->contentsRect().width());
        }
    };
    const QSize firstRun = OpeningPlacement(harness.settings, "vuro",
                                            harness.window.screen()->availableVirtualGeometry())
                               .size();
    MeetMonsters();
    for (const QSize size : {firstRun, QSize(1024, 768), QSize(1920, 1080)}) {
        harness.window.resize(size);
        harness.host.Resize(LogicalScale(size));
        QCoreApplication::sendPostedEvents();
        expectReadable("opening text at " + std::to_string(size.width()));
    }
    Press(Qt::Key_Space);
    for (const QSize size : {firstRun, QSize(1024, 768), QSize(1920, 1080)}) {
        harness.window.resize(size);
        harness.host.Resize(LogicalScale(size));
        QCoreApplication::sendPostedEvents();
        expectReadable("commands at " + std::to_string(size.width()));
    }
}

}  // namespace
}  // namespace zem

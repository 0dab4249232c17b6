/*
 * Drives CommandInput through the command entry of a battle round. Input starts at the first
 * member who can act and moves forward as each member gets a command. Back or B returns to the
 * previous member who can act. Past the last member the menu offers G, B and C. Commands aimed at
 * monsters open a target step, where the cursor and clicks are limited by reach, counted in lines
 * of the monster list. The answers tell the scene to start the round, run, open status or reorder,
 * or show a notice. Each test builds a fresh CommandInput over the shared game, and the input
 * keeps game.battle.currentInputMember in step with its position.
 */
#include "battle/command_input.h"

#include "battle/party_commands.h"
#include "core/abilities.h"
#include "tests/battle/command_input_fixture.h"

namespace zem {
namespace {

using testing::CommandInputTest;
using testing::kBow;
using testing::kLance;

TEST_F(CommandInputTest, TheInputStartsAtTheFirstMemberWhoCanAct) {
    const struct {
        std::int32_t condition;
        int first;
    } cases[] = {
        {Condition::kAsleep, 2}, {Condition::kParalysed, 2}, {Condition::kAfraid, 2},
        {Condition::kFrozen, 2}, {Condition::kShocked, 2},   {Condition::kCarrot, 2},
        {Condition::kStoned, 2}, {Condition::kDead, 2},      {Condition::kAshes, 2},
        {Condition::kLost, 2},   {Condition::kConfused, 1},  {Condition::kPoisoned, 1},
        {Condition::kFly, 1},    {Condition::kHiding, 1},    {Condition::kSilenced, 1},
    };
    // The first ten conditions stop member 1 from acting, so input opens at member 2. Confused,
    // poisoned, fly, hiding and silenced still leave member 1 able to act.
    for (const auto& c : cases) {
        At(1)->conditions = c.condition;

        const CommandInput input(game);

        EXPECT_EQ(input.Position(), c.first) << c.condition;
        EXPECT_EQ(game.battle.currentInputMember, c.first) << c.condition;
        EXPECT_EQ(input.Caption(), At(c.first)->name + "はどうしますか？") << c.condition;
        EXPECT_EQ(input.Step(), InputStep::kCommandList) << c.condition;
    }
    At(1)->conditions = 0;
}

TEST_F(CommandInputTest, OnlyTheThirdCanActSoItStartsThereAndGoingBackStaysThere) {
    At(1)->conditions = Condition::kDead;
    At(2)->conditions = Condition::kAsleep;
    At(4)->conditions = Condition::kStoned;
    CommandInput input(game);
    ASSERT_EQ(input.Position(), 3);
    // Even the first member who can act gets a B line. Pressing it, like Back, leaves the position
    // at 3 because no earlier member can act.
    EXPECT_EQ(input.Lines().back().letter, 'B');

    EXPECT_EQ(input.PressLetter('B'), InputAnswer{});
    EXPECT_EQ(input.Position(), 3);
    EXPECT_EQ(input.Back(), InputAnswer{});
    EXPECT_EQ(input.Position(), 3);

    input.PressLetter('P');
    // Member 4 is stoned, so defending with member 3 jumps straight to position 5, past the last
    // member.
    EXPECT_EQ(input.Position(), 5);  // past the last member
    EXPECT_EQ(input.Caption(), "");
    EXPECT_EQ(input.Lines(), PastLastMemberMenu());
    input.PressLetter('B');
    // Going back from 5 skips stoned member 4 and lands on 3.
    EXPECT_EQ(input.Position(), 3);
    EXPECT_EQ(game.battle.currentInputMember, 3);
}

TEST_F(CommandInputTest, GoingBackSkipsMembersWhoCannotAct) {
    At(2)->conditions = Condition::kParalysed;
    CommandInput input(game);
    input.PressLetter('P');
    ASSERT_EQ(input.Position(), 3);

    // Member 2 is paralysed, so going back from 3 lands on 1. Member 1's menu is the
    // first-position one, ending in L rather than B.
    input.Back();

    EXPECT_EQ(input.Position(), 1);
    EXPECT_EQ(input.Lines().back().letter, 'L');
}

TEST_F(CommandInputTest, WithNobodyAbleTheInputIsPastTheLastMemberWithAnEmptyCaption) {
    for (int position = 1; position <= 4; ++position)
        At(position)->conditions = Condition::kAsleep;

    CommandInput input(game);

    EXPECT_EQ(input.Position(), 5);
    EXPECT_EQ(input.Caption(), "");
    EXPECT_EQ(input.Help(), HelpPanel{});
    // With no member able to act, G is accepted at once and the round starts.
    EXPECT_EQ(input.PressLetter('G'), InputAnswer{InputNext::kStartRound});
    EXPECT_EQ(input.Step(), InputStep::kFinished);
}

TEST_F(CommandInputTest, CommandsThatNeedNoTargetAreGivenAtOnceWithTheirLabel) {
    At(2)->abilities[Ability::kHides] = 1;
    CommandInput input(game);

    // The empty answer means the command was taken with no further step, and input has moved on.
    EXPECT_EQ(input.PressLetter('p'), InputAnswer{});  // a lower-case key works as well
    EXPECT_EQ(input.PressLetter('H'), InputAnswer{});

    EXPECT_EQ(CommandOf(*At(1)), (PartyCommand{ActionCode::kDefend}));
    EXPECT_EQ(CommandOf(*At(2)), (PartyCommand{ActionCode::kHide}));
    EXPECT_EQ(input.StateLabel(1), "身を守る");
    EXPECT_EQ(input.StateLabel(2), "隠　れ　る");
    EXPECT_EQ(input.Position(), 3);
}

// Each case gives member 2 only the ability, condition or race its letter needs. Ability 0 stands
// for no ability, so abilities[0] is set to 0.
TEST_F(CommandInputTest, CommandsAimedAtMonstersRecordTheGroupOfTheChosenLine) {
    const struct {
        char letter;
        int ability;
        std::int32_t condition;
        std::int16_t race;
        std::int16_t action;
        const char* label;
    } cases[] = {
        {'F', 0, 0, 0, ActionCode::kFight, "戦う"},
        {'A', 0, Condition::kHiding, 0, ActionCode::kFight, "奇襲"},
        {'I', 0, 0, 64, ActionCode::kBreath, "ブレス"},
        {'K', Ability::kSteals, 0, 0, ActionCode::kSteal, "盗む"},
        {'J', Ability::kSearchesPockets, 0, 0, ActionCode::kSearch, "探る"},
        {'W', Ability::kSeesThrough, 0, 0, ActionCode::kSeeThrough, "みぬく"},
        {'Z', Ability::kThrowsCoins, 0, 0, ActionCode::kThrowCoins, "ぜになげ"},
        {'D', Ability::kDispels, 0, 0, ActionCode::kDispel, "呪いを解く"},
    };
    // Group 1 is beaten, so the list's second line is group 3.
    game.battle.listedGroups[1] = false;
    for (const auto& c : cases) {
        // The whole member is copied and restored after each case so that one case's ability,
        // condition or race does not leak into the next.
        const Character before = *At(2);
        At(2)->abilities[c.ability] = c.ability != 0 ? 1 : 0;
        At(2)->conditions = c.condition;
        At(2)->race = c.race;
        CommandInput input(game);
        input.PressLetter('P');

        EXPECT_EQ(input.PressLetter(c.letter), InputAnswer{}) << c.letter;
        EXPECT_EQ(input.Step(), InputStep::kMonsterTarget) << c.letter;
        EXPECT_EQ(input.StateLabel(2), c.label) << c.letter;
        input.MoveMonsterCursor(CursorMove::kDown);
        EXPECT_EQ(input.ChooseMonster(), InputAnswer{}) << c.letter;

        EXPECT_EQ(CommandOf(*At(2)), (PartyCommand{c.action, 3})) << c.letter;
        EXPECT_EQ(input.Position(), 3) << c.letter;
        EXPECT_EQ(input.Step(), InputStep::kCommandList) << c.letter;
        *At(2) = before;
    }
}

TEST_F(CommandInputTest, FightingByKeyReachesLineThreeOnlyWithALongEnoughWeapon) {
    const struct {
        int position;
        int weapon;  // 0: none
        int afterDown;
    } cases[] = {
        {1, 0, 0}, {1, kBow, 2}, {1, kLance, 2}, {4, kBow, 0}, {4, kLance, 2},
    };
    for (const auto& c : cases) {
        Hold(c.position, c.weapon);
        CommandInput input(game);
        DefendUpTo(input, c.position);
        input.PressLetter('F');
        input.MoveMonsterCursor(CursorMove::kDown);
        ASSERT_EQ(input.MonsterCursor(), 1);

        input.MoveMonsterCursor(CursorMove::kDown);

        EXPECT_EQ(input.MonsterCursor(), c.afterDown) << c.position << " " << c.weapon;
        Hold(c.position, 0);
    }
}

TEST_F(CommandInputTest, FightingTheCursorCannotJumpAheadButOtherCommandsMay) {
    Hold(1, kLance);
    At(1)->abilities[Ability::kSteals] = 1;
    const struct {
        char letter;
        CursorMove move;
        int from;
        int to;
    } cases[] = {
        {'F', CursorMove::kRight, 0, 0}, {'F', CursorMove::kPageDown, 0, 0},
        {'F', CursorMove::kEnd, 1, 1},   {'F', CursorMove::kDown, 2, 3},
        {'F', CursorMove::kDown, 3, 3},  {'F', CursorMove::kUp, 2, 1},
        {'F', CursorMove::kLeft, 1, 0},  {'F', CursorMove::kUp, 0, 0},
        {'F', CursorMove::kHome, 3, 0},  {'F', CursorMove::kPageUp, 2, 0},
        {'K', CursorMove::kRight, 0, 1}, {'K', CursorMove::kPageDown, 0, 3},
        {'K', CursorMove::kEnd, 1, 3},   {'K', CursorMove::kRight, 3, 3},
    };
    for (const auto& c : cases) {
        CommandInput input(game);
        input.PressLetter(c.letter);
        // Down moves are used to reach the starting line, since they work for both letters.
        while (input.MonsterCursor() < c.from)
            input.MoveMonsterCursor(CursorMove::kDown);

        input.MoveMonsterCursor(c.move);

        EXPECT_EQ(input.MonsterCursor(), c.to)
            << c.letter << " move " << static_cast<int>(c.move) << " from " << c.from;
    }
}

TEST_F(CommandInputTest, StealingByKeyMayGoDownToLineThreeWithoutAWeapon) {
    At(1)->abilities[Ability::kSteals] = 1;
    CommandInput input(game);
    input.PressLetter('K');

    input.MoveMonsterCursor(CursorMove::kDown);
    input.MoveMonsterCursor(CursorMove::kDown);

    EXPECT_EQ(input.MonsterCursor(), 2);
}

TEST_F(CommandInputTest, AClickOnLineThreeOrFourNeedsTheReachWhateverTheBlow) {
    const struct {
        char letter;
        int position;
        int weapon;
        int line;
        bool accepted;
    } cases[] = {
        {'F', 1, 0, 0, true},    {'F', 1, 0, 1, true},     {'F', 1, 0, 2, false},
        {'F', 1, 0, 3, false},   {'F', 1, kBow, 2, true},  {'F', 1, kBow, 3, true},
        {'F', 4, kBow, 1, true}, {'F', 4, kBow, 2, false}, {'F', 4, kLance, 3, true},
        {'A', 1, 0, 3, false},   {'A', 1, kBow, 3, true},
    };
    for (const auto& c : cases) {
        Hold(c.position, c.weapon);
        // A only appears on the menu of a hiding member, so hiding is set for those cases and
        // cleared afterwards.
        At(c.position)->conditions = c.letter == 'A' ? Condition::kHiding : 0;
        CommandInput input(game);
        DefendUpTo(input, c.position);
        input.PressLetter(c.letter);

        const InputAnswer answer = input.ClickMonster(c.line);

        // Inside namespace zem, a bare testing would name zem::testing, so the leading :: is
        // needed to reach the gtest Message.
        const auto where = ::testing::Message() << c.letter << " at " << c.position << " with "
                                                << c.weapon << " on line " << c.line;
        if (c.accepted) {
            EXPECT_EQ(answer, InputAnswer{}) << where;
            // With every group listed, line n is group n + 1.
            EXPECT_EQ(At(c.position)->targetGroup, c.line + 1) << where;
            EXPECT_EQ(input.Step(), InputStep::kCommandList) << where;
        } else {
            EXPECT_EQ(answer, Notice("そこに攻撃は届かない")) << where;
            EXPECT_EQ(input.MonsterCursor(), 0) << where;
            EXPECT_EQ(input.Step(), InputStep::kMonsterTarget) << where;
            EXPECT_EQ(input.Position(), c.position) << where;
        }
        Hold(c.position, 0);
        At(c.position)->conditions = 0;
    }
}

TEST_F(CommandInputTest, ReachCountsLinesOfTheListNotGroupNumbers) {
    game.battle.listedGroups[1] = false;  // the list shows groups 2, 3 and 4
    CommandInput input(game);
    input.PressLetter('F');

    EXPECT_EQ(input.ClickMonster(2), Notice("そこに攻撃は届かない"));
    EXPECT_EQ(input.ClickMonster(1), InputAnswer{});

    EXPECT_EQ(CommandOf(*At(1)), (PartyCommand{ActionCode::kFight, 3}));
}

TEST_F(CommandInputTest, BackFromTheMonsterListReturnsToTheCommandsWithoutATarget) {
    CommandInput input(game);
    input.PressLetter('F');

    EXPECT_EQ(input.Back(), InputAnswer{});

    EXPECT_EQ(input.Step(), InputStep::kCommandList);
    EXPECT_EQ(input.Position(), 1);
    // Leaving the target step records no group, so the member's target stays 0.
    EXPECT_EQ(At(1)->targetGroup, 0);
}

TEST_F(CommandInputTest, StartingTheRoundAfterTheLastMember) {
    CommandInput input(game);
    DefendUpTo(input, 5);
    ASSERT_EQ(input.Lines(), PastLastMemberMenu());
    EXPECT_EQ(game.battle.currentInputMember, 5);

    EXPECT_EQ(input.ChooseLine(0), InputAnswer{InputNext::kStartRound});

    EXPECT_EQ(input.Step(), InputStep::kFinished);
    // Once the round has started, every later key is ignored and returns an empty answer.
    EXPECT_EQ(input.PressLetter('C'), InputAnswer{});
    EXPECT_EQ(input.Step(), InputStep::kFinished);
}

TEST_F(CommandInputTest, StartingOverClearsTheLabelsAndAsksTheFirstMemberAgain) {
    At(3)->conditions = Condition::kPoisoned;
    CommandInput input(game);
    DefendUpTo(input, 5);
    ASSERT_EQ(input.StateLabel(1), "身を守る");

    input.PressLetter('C');

    EXPECT_EQ(input.Position(), 1);
    EXPECT_EQ(input.StateLabel(1), "");
    EXPECT_EQ(input.StateLabel(3), "");
    // Member 3 is poisoned but can still act. Its label shows the condition name until it is given
    // a command.
    DefendUpTo(input, 3);
    EXPECT_EQ(input.StateLabel(3), "毒");  // its condition, until it has a command
}

TEST_F(CommandInputTest, NormalAutoGivesEveryAbleMemberItsCommandAndStartsTheRound) {
    At(2)->conditions = Condition::kHiding;
    At(3)->conditions = Condition::kFly;
    At(4)->conditions = Condition::kAsleep;
    CommandInput input(game);

    // O fills in a command for every member who can act and starts the round straight away.
    EXPECT_EQ(input.PressLetter('O'), InputAnswer{InputNext::kStartRound});

    EXPECT_EQ(input.Step(), InputStep::kFinished);
    EXPECT_EQ(CommandOf(*At(1)), (PartyCommand{ActionCode::kFight, 1}));
    EXPECT_EQ(CommandOf(*At(3)), (PartyCommand{ActionCode::kDefend}));
    // Sleeping member 4 gets no action and an empty label, while the input ends past the last
    // member at position 5.
    EXPECT_EQ(At(4)->action, ActionCode::kNone);
    EXPECT_EQ(input.StateLabel(1), "戦う");
    // Hiding member 2 is labelled 奇襲, the hidden attack, rather than 戦う.
    EXPECT_EQ(input.StateLabel(2), "奇襲");
    // Flying member 3 has no F on its menu, so it defends.
    EXPECT_EQ(input.StateLabel(3), "身を守る");
    EXPECT_EQ(input.StateLabel(4), "");
    EXPECT_EQ(game.battle.currentInputMember, 5);
}

TEST_F(CommandInputTest, RunStatusAndReorderAreLeftToTheScene) {
    CommandInput input(game);
    input.PressLetter('P');

    EXPECT_EQ(input.PressLetter('R'), InputAnswer{InputNext::kRun});
    EXPECT_EQ(input.Step(), InputStep::kCommandList);
    // Status answers with the position of the member being asked, here 2, and the input stays on
    // that member.
    EXPECT_EQ(input.PressLetter('T'), (InputAnswer{InputNext::kOpenStatus, "", 2}));
    EXPECT_EQ(input.Position(), 2);
    // E is on the first member's menu only, so at position 2 it does nothing.
    EXPECT_EQ(input.PressLetter('E'), InputAnswer{});  // only the first member reorders

    input.Back();
    EXPECT_EQ(input.PressLetter('E'), InputAnswer{InputNext::kOpenReorder});
    EXPECT_EQ(input.Step(), InputStep::kReorder);
    // While the reorder step is open, command letters are ignored and the position stays at 1.
    input.PressLetter('P');
    EXPECT_EQ(input.Position(), 1);
    input.ReorderDone();
    EXPECT_EQ(input.Step(), InputStep::kCommandList);
    EXPECT_EQ(input.Position(), 1);
    EXPECT_EQ(input.StateLabel(1), "");
}

TEST_F(CommandInputTest, TheHelpPanelFollowsTheMemberAndTheOption) {
    At(2)->level = 7;
    At(2)->alignment = 4;
    At(2)->classBit = 2;
    CommandInput input(game);
    input.PressLetter('P');

    const HelpPanel shown = input.Help();
    // With the help-window option off, Help returns an empty panel for the same member.
    game.options.battleHelpWindow = false;
    const HelpPanel hidden = input.Help();

    EXPECT_EQ(shown.caption, "二郎");
    ASSERT_FALSE(shown.lines.empty());
    EXPECT_EQ(shown.lines[0], "Ｃ－Ｗｉｚ LV:7");
    EXPECT_EQ(hidden, HelpPanel{});
}

TEST_F(CommandInputTest, ActsThatDoNotBelongOrNameNoLineChangeNothing) {
    CommandInput input(game);

    // These acts either name no line or do not belong to the command-list step, so each returns an
    // empty answer and changes nothing.
    EXPECT_EQ(input.ChooseLine(-1), InputAnswer{});
    EXPECT_EQ(input.ChooseLine(99), InputAnswer{});
    EXPECT_EQ(input.PressLetter('G'), InputAnswer{});
    EXPECT_EQ(input.PressLetter('?'), InputAnswer{});
    EXPECT_EQ(input.ChooseMonster(), InputAnswer{});
    EXPECT_EQ(input.ClickMonster(2), InputAnswer{});
    EXPECT_EQ(input.ChooseMember(1), InputAnswer{});
    EXPECT_EQ(input.ChooseItem(0), InputAnswer{});
    EXPECT_EQ(input.EnterSpellName("HALITO"), InputAnswer{});
    input.MoveMonsterCursor(CursorMove::kDown);
    input.ReorderDone();
    input.PressLetter('F');
    EXPECT_EQ(input.ClickMonster(-1), InputAnswer{});
    EXPECT_EQ(input.ClickMonster(4), InputAnswer{});

    EXPECT_EQ(input.Position(), 1);
    EXPECT_EQ(input.Step(), InputStep::kMonsterTarget);
    EXPECT_EQ(input.MonsterCursor(), 0);
    // F has recorded the fight action but no group yet, since no target was accepted.
    EXPECT_EQ(CommandOf(*At(1)), (PartyCommand{ActionCode::kFight}));
}

}  // namespace
}  // namespace zem

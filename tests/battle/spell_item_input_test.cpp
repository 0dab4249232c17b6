/*
 * Drives CommandInput through the keys, typed names, clicks and choices a player gives while
 * entering battle commands, and checks what each leaves in the member's command, label, step and
 * position. 'P' on member 1 moves the input to member 2, so spell tests start there with 'S' and a
 * typed name, while item tests use 'U' on member 1. The spell's target type picks the next step: 1
 * or 2 asks for a monster group, 4 asks for a member, and any other type completes the command and
 * moves to the next member. Each case builds a fresh CommandInput over the shared game.
 */
#include "battle/command_input.h"

#include "battle/party_commands.h"
#include "battle/spell_casting.h"
#include "core/abilities.h"
#include "tests/battle/command_input_fixture.h"

namespace zem {
namespace {

using testing::CommandInputTest;

// A member who knows a spell, with entries for each target type.
class SpellInputTest : public CommandInputTest {
  protected:
    // Member 2 gets 3 points to cast from. The fourth argument of each DefineSpell is the target
    // type the input reads. Entry 100, with an empty name, is the entry whose target type a
    // misspelled name follows.
    void SetUp() override {
        CommandInputTest::SetUp();
        At(2)->spellsKnown[SpellKnownIndex(0, 1, 1)] = -1;
        At(2)->spellPoints[SpellPointIndex(0, 1)] = 3;
        DefineSpell(1, "HALITO", 1, 1);
        DefineSpell(2, "MAHALITO", 1, 2);
        DefineSpell(3, "TZALIK", 1, 3);
        DefineSpell(4, "DIOS", 11, 4);
        DefineSpell(5, "DIAL", 10, 4);
        DefineSpell(6, "MADI", 43, 4);
        DefineSpell(7, "DIALKO", 60, 4);
        DefineSpell(8, "MATU", 46, 5);
        DefineSpell(9, "LOMILWA", 47, 0);
        DefineSpell(100, "", 0, 0);
    }
    // Starts a spell for member 2 and types `name`.
    InputAnswer Cast(CommandInput& input, std::string_view name) {
        // 'P' on member 1 moves the input on; 'S' then answers nothing and opens the name step for
        // member 2.
        input.PressLetter('P');
        EXPECT_EQ(input.PressLetter('S'), InputAnswer{});
        EXPECT_EQ(input.Step(), InputStep::kSpellName);
        return input.EnterSpellName(name);
    }
};

TEST_F(SpellInputTest, StartingASpellClearsTheSpellAndItemAndChainsWithAbility19) {
    // Runs once with chain casting off and once with it on; the item command is given again so
    // each pass starts from the same leftover.
    for (const bool chains : {false, true}) {
        At(2)->abilities[Ability::kChainCasting] = chains ? 1 : 0;
        // A leftover item command with target, spell and item set; starting a spell must reset all
        // three, not only the action.
        GiveCommand(*At(2), {ActionCode::kItem, 2, 17, 230});
        CommandInput input(game);
        input.PressLetter('P');

        input.PressLetter('S');

        EXPECT_EQ(CommandOf(*At(2)),
                  (PartyCommand{chains ? ActionCode::kChainSpell : ActionCode::kSpell}))
            << chains;
        EXPECT_EQ(input.Step(), InputStep::kSpellName);
    }
}

TEST_F(SpellInputTest, TheTypedNameIsUpperCasedAndItsTargetTypeDecidesTheNextStep) {
    const struct {
        const char* typed;
        int spell;
        const char* label;
        InputStep step;
        int position;
    } cases[] = {
        {"HALITO", 1, "HALITO", InputStep::kMonsterTarget, 2},
        {"halito", 1, "HALITO", InputStep::kMonsterTarget, 2},
        {"MaHaLiTo", 2, "MAHALITO", InputStep::kMonsterTarget, 2},
        {"TZALIK", 3, "TZALIK", InputStep::kCommandList, 3},
        {"DIOS", 4, "DIOS", InputStep::kMemberTarget, 2},
        {"MATU", 8, "MATU", InputStep::kCommandList, 3},
        {"LOMILWA", 9, "LOMILWA", InputStep::kCommandList, 3},
        {"halitoo", 0, "HALITOO", InputStep::kCommandList, 3},
        {"", 0, "", InputStep::kCommandList, 3},
    };
    // Lower or mixed case finds the same entry. An unknown or empty name leaves spellNumber 0 but
    // keeps the upper-cased text as the label. Position stays 2 while a target is still owed and
    // becomes 3 once the command is complete; for example, TZALIK has target type 3, so it
    // completes at once.
    for (const auto& c : cases) {
        CommandInput input(game);

        EXPECT_EQ(Cast(input, c.typed), InputAnswer{}) << c.typed;

        EXPECT_EQ(At(2)->spellNumber, c.spell) << c.typed;
        EXPECT_EQ(input.StateLabel(2), c.label) << c.typed;
        EXPECT_EQ(input.Step(), c.step) << c.typed;
        EXPECT_EQ(input.Position(), c.position) << c.typed;
    }
}

TEST_F(SpellInputTest, AMisspelledSpellAimsAsTheLastEntryDoes) {
    // Target types 0 to 5 cover every value SetUp uses; the label still shows the typed text
    // upper-cased, and spellNumber stays 0.
    for (const std::int16_t targetType : {0, 1, 2, 3, 4, 5}) {
        game.database.spells.Find(100)->targetType = targetType;
        CommandInput input(game);

        Cast(input, "xyzzy");

        const bool aimsAtMonsters = targetType == 1 || targetType == 2;
        const InputStep step = aimsAtMonsters    ? InputStep::kMonsterTarget
                               : targetType == 4 ? InputStep::kMemberTarget
                                                 : InputStep::kCommandList;
        EXPECT_EQ(input.Step(), step) << targetType;
        EXPECT_EQ(At(2)->spellNumber, 0) << targetType;
        EXPECT_EQ(input.StateLabel(2), "XYZZY") << targetType;
    }
}

TEST_F(SpellInputTest, AMisspelledSpellFailsInTheRoundWithoutCostingAPoint) {
    CommandInput input(game);
    Cast(input, "xyzzy");

    // spellNumber 0 and the target group left by the input are passed as they are. The result is
    // one failure line, with the 3 points set in SetUp untouched.
    const SpellOutcome outcome = CastPartySpell(battle, 2, At(2)->spellNumber, At(2)->targetGroup);

    EXPECT_EQ(outcome.texts, std::vector<std::string>{"二郎は呪文に失敗した"});
    EXPECT_EQ(At(2)->spellPoints[SpellPointIndex(0, 1)], 3);
}

TEST_F(SpellInputTest, APartyCurerCastsItsCuresOnEverybodyWithoutChoosingAMember) {
    const struct {
        const char* typed;
        bool partyCure;
        InputStep step;
    } cases[] = {
        {"DIAL", true, InputStep::kCommandList},   {"MADI", true, InputStep::kCommandList},
        {"DIALKO", true, InputStep::kCommandList}, {"DIOS", true, InputStep::kMemberTarget},
        {"DIAL", false, InputStep::kMemberTarget},
    };
    for (const auto& c : cases) {
        // Under kPartyCure, DIAL, MADI and DIALKO skip the member step while DIOS still asks.
        // Without the ability DIAL asks too, so the ability and the spell decide together.
        At(2)->abilities[Ability::kPartyCure] = c.partyCure ? 1 : 0;
        CommandInput input(game);

        Cast(input, c.typed);

        EXPECT_EQ(input.Step(), c.step) << c.typed << " " << c.partyCure;
    }
}

TEST_F(SpellInputTest, AMemberTargetIsThePartyPositionChosen) {
    CommandInput input(game);
    Cast(input, "dios");

    // Positions 0 and 5 answer nothing and leave the step on the member choice. Position 4 is
    // taken and stored as the target group, with DIOS's entry 4 as the spell.
    EXPECT_EQ(input.ChooseMember(0), InputAnswer{});
    EXPECT_EQ(input.ChooseMember(5), InputAnswer{});
    EXPECT_EQ(input.Step(), InputStep::kMemberTarget);
    EXPECT_EQ(input.ChooseMember(4), InputAnswer{});

    EXPECT_EQ(CommandOf(*At(2)), (PartyCommand{ActionCode::kSpell, 4, 4}));
    // Choosing the member completes member 2's command, so the input moves on to position 3 while
    // the game stays in command input.
    EXPECT_EQ(input.Position(), 3);
    EXPECT_EQ(game.mainMode, MainMode::kCommandInput);
}

TEST_F(SpellInputTest, ASpellMayBeClickedOntoAFarGroupAsTheKeysAllow) {
    CommandInput input(game);
    Cast(input, "HALITO");

    // Clicking monster 3 answers nothing and stores target group 4 with HALITO's entry 1.
    EXPECT_EQ(input.ClickMonster(3), InputAnswer{});

    EXPECT_EQ(CommandOf(*At(2)), (PartyCommand{ActionCode::kSpell, 4, 1}));
}

TEST_F(SpellInputTest, EscapeFromTheSpellNameReturnsToTheCommands) {
    CommandInput input(game);
    input.PressLetter('P');
    input.PressLetter('S');

    // Back from the name step returns to the command list at member 2. A name entered afterwards
    // is ignored, so spellNumber stays 0.
    input.Back();

    EXPECT_EQ(input.Step(), InputStep::kCommandList);
    EXPECT_EQ(input.Position(), 2);
    EXPECT_EQ(input.EnterSpellName("HALITO"), InputAnswer{});
    EXPECT_EQ(At(2)->spellNumber, 0);
}

// Member 1 carries items whose spells aim in different ways.
class ItemInputTest : public SpellInputTest {
  protected:
    static constexpr int kFlameRod = 200;
    static constexpr int kHealingRing = 201;
    static constexpr int kHarp = 202;
    static constexpr int kAmulet = 203;
    static constexpr int kRock = 204;
    // Each item's last argument is the spell entry it casts. The rod casts HALITO (1, monster
    // target), the ring DIOS (4, member target), harp and amulet MATU (8, no target), and the rock
    // casts none.
    void SetUp() override {
        SpellInputTest::SetUp();
        Define(kFlameRod, "炎の杖", "杖", 5, 1);
        Define(kHealingRing, "癒しの指輪", "指輪", 7, 4);
        Define(kHarp, "竪琴", "楽器", 9, 8);
        Define(kAmulet, "護符", "首飾り", 12, 8);
        Define(kRock, "石", "石", 5, 0);
    }
    // Writes straight into the item table record, so a later call for the same item overwrites it.
    void Define(int item, const char* name, const char* altName, std::int16_t kind,
                std::int16_t spell) {
        ItemDef& definition = Item(item);
        definition.name = name;
        definition.altName = altName;
        definition.kind = kind;
        definition.spell = spell;
    }
    // Only member 1's slots are written; flags default to 0, meaning no ItemFlag is set.
    void Carry(int slot, int item, std::int16_t flags = 0) {
        At(1)->items[slot] = static_cast<std::int16_t>(item);
        At(1)->itemFlags[slot] = flags;
    }
};

TEST_F(ItemInputTest, ItemsWithASpellAreListedByTheNameTheMemberKnows) {
    // The rock carries no spell and is left out. The unidentified rod is listed by its altName and
    // the identified ring by its name, in slot order.
    Carry(1, kRock);
    Carry(2, kFlameRod, ItemFlag::kUnidentified);
    Carry(4, kHealingRing);
    CommandInput input(game);

    EXPECT_EQ(input.PressLetter('U'), InputAnswer{});

    EXPECT_EQ(input.Step(), InputStep::kItemList);
    EXPECT_EQ(input.Items(),
              (std::vector<ItemLine>{{"杖", kFlameRod}, {"癒しの指輪", kHealingRing}}));
    // Pressing 'U' already marks member 1's action as an item use before any line is chosen.
    EXPECT_EQ(At(1)->action, ActionCode::kItem);
}

TEST_F(ItemInputTest, InstrumentsAndAmuletsNeedTheirAbilityAtMinusOne) {
    const struct {
        int item;
        int ability;
        std::int16_t value;
        bool listed;
    } cases[] = {
        {kHarp, Ability::kPlaysInstruments, -1, true},
        {kHarp, Ability::kPlaysInstruments, 1, false},
        {kHarp, Ability::kPlaysInstruments, 0, false},
        {kHarp, Ability::kInvokesAmulets, -1, false},
        {kAmulet, Ability::kInvokesAmulets, -1, true},
        {kAmulet, Ability::kInvokesAmulets, 1, false},
        {kAmulet, Ability::kPlaysInstruments, -1, false},
    };
    for (const auto& c : cases) {
        // Abilities are cleared each pass so only the one tested value is set. The rod in slot 1
        // always lists, so the size is 2 when the harp or amulet shows and 1 when it does not.
        At(1)->abilities = {};
        At(1)->abilities[c.ability] = c.value;
        Carry(1, kFlameRod);
        Carry(2, c.item);
        CommandInput input(game);

        input.PressLetter('U');

        EXPECT_EQ(input.Items().size(), c.listed ? 2u : 1u)
            << c.item << " ability " << c.ability << " = " << c.value;
    }
}

TEST_F(ItemInputTest, WithNothingUsableTheNoticeShowsAndTheCursorStaysOnTheCommand) {
    Carry(1, kRock);
    CommandInput input(game);
    const int useLine = 2;  // F, P, U
    ASSERT_EQ(input.Lines()[useLine].letter, 'U');

    // With only the rock, 'U' answers with the notice instead of opening the list, leaves member
    // 1's action unset and keeps the cursor on the 'U' line.
    EXPECT_EQ(input.PressLetter('U'), Notice("使えるアイテムをもっていません"));

    EXPECT_EQ(input.Step(), InputStep::kCommandList);
    EXPECT_EQ(input.CommandCursor(), useLine);
    EXPECT_EQ(At(1)->action, ActionCode::kNone);
}

TEST_F(ItemInputTest, TheChosenItemCastsItsSpellAtTheTargetItsTypeAsksFor) {
    Carry(1, kFlameRod);
    Carry(2, kHealingRing);
    Carry(3, kHarp);
    At(1)->abilities[Ability::kPlaysInstruments] = -1;
    const struct {
        int line;
        int item;
        int spell;
        InputStep step;
    } cases[] = {
        {0, kFlameRod, 1, InputStep::kMonsterTarget},
        {1, kHealingRing, 4, InputStep::kMemberTarget},
        {2, kHarp, 8, InputStep::kCommandList},
    };
    // All three items list because the harp's ability is -1, so lines follow slot order. The
    // command stores the spell entry and item number with target 0, and the step follows the
    // spell's target type: HALITO 1, DIOS 4, MATU 5.
    for (const auto& c : cases) {
        CommandInput input(game);
        input.PressLetter('U');

        EXPECT_EQ(input.ChooseItem(c.line), InputAnswer{}) << c.item;

        EXPECT_EQ(CommandOf(*At(1)),
                  (PartyCommand{ActionCode::kItem, 0, static_cast<std::int16_t>(c.spell),
                                static_cast<std::int16_t>(c.item)}))
            << c.item;
        EXPECT_EQ(input.StateLabel(1), "アイテム") << c.item;
        EXPECT_EQ(input.Step(), c.step) << c.item;
    }
}

TEST_F(ItemInputTest, EscapeFromTheItemsReturnsToTheCommands) {
    Carry(1, kFlameRod);
    CommandInput input(game);
    input.PressLetter('U');

    // After Back, ChooseItem is ignored, so no item is recorded as used.
    input.Back();

    EXPECT_EQ(input.Step(), InputStep::kCommandList);
    EXPECT_EQ(input.ChooseItem(0), InputAnswer{});
    EXPECT_EQ(At(1)->usedItem, 0);
}

TEST_F(SpellInputTest, RepeatAutoRepeatsLastRoundsCommandsWithTheirLabels) {
    // Member 1 last used an item, which repeats as defend. Member 2 repeats its spell with the
    // saved target group 3 and lastSpell 2, labelled MAHALITO. Member 3 repeats dispel at group 4,
    // and member 4's coin throw is checked only by its label.
    At(1)->lastAction = ActionCode::kItem;
    At(2)->lastAction = ActionCode::kSpell;
    At(2)->lastSpell = 2;
    At(2)->targetGroup = 3;
    At(3)->lastAction = ActionCode::kDispel;
    At(3)->targetGroup = 4;
    At(4)->lastAction = ActionCode::kThrowCoins;
    CommandInput input(game);

    // 'L' fills every member at once and asks for the round to start, ending input at kFinished.
    EXPECT_EQ(input.PressLetter('L'), InputAnswer{InputNext::kStartRound});

    EXPECT_EQ(CommandOf(*At(1)), (PartyCommand{ActionCode::kDefend}));
    EXPECT_EQ(CommandOf(*At(2)), (PartyCommand{ActionCode::kSpell, 3, 2}));
    EXPECT_EQ(CommandOf(*At(3)), (PartyCommand{ActionCode::kDispel, 4}));
    EXPECT_EQ(input.StateLabel(1), "身を守る");
    EXPECT_EQ(input.StateLabel(2), "MAHALITO");
    EXPECT_EQ(input.StateLabel(3), "呪いを解く");
    EXPECT_EQ(input.StateLabel(4), "ぜになげ");
    EXPECT_EQ(input.Step(), InputStep::kFinished);
}

}  // namespace
}  // namespace zem

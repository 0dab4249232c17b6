#include "battle/command_input.h"

#include "battle/party_commands.h"
#include "battle/spell_casting.h"
#include "core/abilities.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

constexpr int kBow = 40;    // range 2
constexpr int kLance = 42;  // range 3
constexpr std::int16_t kMainHand = 1;
constexpr int kSlime = 70;

// Four members facing one monster in each of groups 1..4.
class CommandInputTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* name : {"一郎", "二郎", "三郎", "四郎"})
            Member(name);
        MonsterKind(kSlime, "スライム");
        for (int group = 1; group <= 4; ++group)
            Place(group, 1, kSlime);
        Weapon(kBow, 2);
        Weapon(kLance, 3);
    }
    void Weapon(int item, std::int16_t range) {
        ItemDef& weapon = *game.database.items.Find(item);
        weapon.kind = 1;
        weapon.range = range;
    }
    void Hold(int position, int item) {
        At(position)->items[1] = static_cast<std::int16_t>(item);
        At(position)->itemFlags[1] = kMainHand;
    }
    ItemDef& Item(int item) { return *game.database.items.Find(item); }
    // Gives members 1..position-1 "P)身を守る" so that `position` is asked.
    void DefendUpTo(CommandInput& input, int position) {
        while (input.Position() < position)
            ASSERT_EQ(input.PressLetter('P'), InputAnswer{});
    }
    static InputAnswer Notice(const char* text) { return {InputNext::kNotice, text}; }
};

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
    EXPECT_EQ(input.Lines().back().letter, 'B');

    EXPECT_EQ(input.PressLetter('B'), InputAnswer{});
    EXPECT_EQ(input.Position(), 3);
    EXPECT_EQ(input.Back(), InputAnswer{});
    EXPECT_EQ(input.Position(), 3);

    input.PressLetter('P');
    EXPECT_EQ(input.Position(), 5);  // past the last member
    EXPECT_EQ(input.Caption(), "");
    EXPECT_EQ(input.Lines(), PastLastMemberMenu());
    input.PressLetter('B');
    EXPECT_EQ(input.Position(), 3);
    EXPECT_EQ(game.battle.currentInputMember, 3);
}

TEST_F(CommandInputTest, GoingBackSkipsMembersWhoCannotAct) {
    At(2)->conditions = Condition::kParalysed;
    CommandInput input(game);
    input.PressLetter('P');
    ASSERT_EQ(input.Position(), 3);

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
    EXPECT_EQ(input.PressLetter('G'), InputAnswer{InputNext::kStartRound});
    EXPECT_EQ(input.Step(), InputStep::kFinished);
}

TEST_F(CommandInputTest, CommandsThatNeedNoTargetAreGivenAtOnceWithTheirLabel) {
    At(2)->abilities[Ability::kHides] = 1;
    CommandInput input(game);

    EXPECT_EQ(input.PressLetter('p'), InputAnswer{});  // a lower-case key works as well
    EXPECT_EQ(input.PressLetter('H'), InputAnswer{});

    EXPECT_EQ(CommandOf(*At(1)), (PartyCommand{ActionCode::kDefend}));
    EXPECT_EQ(CommandOf(*At(2)), (PartyCommand{ActionCode::kHide}));
    EXPECT_EQ(input.StateLabel(1), "身を守る");
    EXPECT_EQ(input.StateLabel(2), "隠　れ　る");
    EXPECT_EQ(input.Position(), 3);
}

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
        At(c.position)->conditions = c.letter == 'A' ? Condition::kHiding : 0;
        CommandInput input(game);
        DefendUpTo(input, c.position);
        input.PressLetter(c.letter);

        const InputAnswer answer = input.ClickMonster(c.line);

        const auto where = ::testing::Message() << c.letter << " at " << c.position << " with "
                                                << c.weapon << " on line " << c.line;
        if (c.accepted) {
            EXPECT_EQ(answer, InputAnswer{}) << where;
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

TEST_F(CommandInputTest, BackFromTheMonsterListReturnsToTheCommandsWithoutATarget) {
    CommandInput input(game);
    input.PressLetter('F');

    EXPECT_EQ(input.Back(), InputAnswer{});

    EXPECT_EQ(input.Step(), InputStep::kCommandList);
    EXPECT_EQ(input.Position(), 1);
    EXPECT_EQ(At(1)->targetGroup, 0);
}

// A member who knows a spell, with entries for each target type.
class SpellInputTest : public CommandInputTest {
  protected:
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
        input.PressLetter('P');
        EXPECT_EQ(input.PressLetter('S'), InputAnswer{});
        EXPECT_EQ(input.Step(), InputStep::kSpellName);
        return input.EnterSpellName(name);
    }
};

TEST_F(SpellInputTest, StartingASpellClearsTheSpellAndItemAndChainsWithAbility19) {
    for (const bool chains : {false, true}) {
        At(2)->abilities[Ability::kChainCasting] = chains ? 1 : 0;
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
        At(2)->abilities[Ability::kPartyCure] = c.partyCure ? 1 : 0;
        CommandInput input(game);

        Cast(input, c.typed);

        EXPECT_EQ(input.Step(), c.step) << c.typed << " " << c.partyCure;
    }
}

TEST_F(SpellInputTest, AMemberTargetIsThePartyPositionChosen) {
    CommandInput input(game);
    Cast(input, "dios");

    EXPECT_EQ(input.ChooseMember(0), InputAnswer{});
    EXPECT_EQ(input.ChooseMember(5), InputAnswer{});
    EXPECT_EQ(input.Step(), InputStep::kMemberTarget);
    EXPECT_EQ(input.ChooseMember(4), InputAnswer{});

    EXPECT_EQ(CommandOf(*At(2)), (PartyCommand{ActionCode::kSpell, 4, 4}));
    EXPECT_EQ(input.Position(), 3);
    EXPECT_EQ(game.mainMode, MainMode::kCommandInput);
}

TEST_F(SpellInputTest, ASpellMayBeClickedOntoAFarGroupAsTheKeysAllow) {
    CommandInput input(game);
    Cast(input, "HALITO");

    EXPECT_EQ(input.ClickMonster(3), InputAnswer{});

    EXPECT_EQ(CommandOf(*At(2)), (PartyCommand{ActionCode::kSpell, 4, 1}));
}

TEST_F(SpellInputTest, EscapeFromTheSpellNameReturnsToTheCommands) {
    CommandInput input(game);
    input.PressLetter('P');
    input.PressLetter('S');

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
    void SetUp() override {
        SpellInputTest::SetUp();
        Define(kFlameRod, "炎の杖", "杖", 5, 1);
        Define(kHealingRing, "癒しの指輪", "指輪", 7, 4);
        Define(kHarp, "竪琴", "楽器", 9, 8);
        Define(kAmulet, "護符", "首飾り", 12, 8);
        Define(kRock, "石", "石", 5, 0);
    }
    void Define(int item, const char* name, const char* altName, std::int16_t kind,
                std::int16_t spell) {
        ItemDef& definition = Item(item);
        definition.name = name;
        definition.altName = altName;
        definition.kind = kind;
        definition.spell = spell;
    }
    void Carry(int slot, int item, std::int16_t flags = 0) {
        At(1)->items[slot] = static_cast<std::int16_t>(item);
        At(1)->itemFlags[slot] = flags;
    }
    std::vector<std::string> ListedNames(const CommandInput& input) {
        std::vector<std::string> names;
        for (const ItemLine& line : input.Items())
            names.push_back(line.text);
        return names;
    }
};

TEST_F(ItemInputTest, ItemsWithASpellAreListedByTheNameTheMemberKnows) {
    Carry(1, kRock);
    Carry(2, kFlameRod, ItemFlag::kUnidentified);
    Carry(4, kHealingRing);
    CommandInput input(game);

    EXPECT_EQ(input.PressLetter('U'), InputAnswer{});

    EXPECT_EQ(input.Step(), InputStep::kItemList);
    EXPECT_EQ(input.Items(),
              (std::vector<ItemLine>{{"杖", kFlameRod}, {"癒しの指輪", kHealingRing}}));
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

    input.Back();

    EXPECT_EQ(input.Step(), InputStep::kCommandList);
    EXPECT_EQ(input.ChooseItem(0), InputAnswer{});
    EXPECT_EQ(At(1)->usedItem, 0);
}

TEST_F(CommandInputTest, StartingTheRoundAfterTheLastMember) {
    CommandInput input(game);
    DefendUpTo(input, 5);
    ASSERT_EQ(input.Lines(), PastLastMemberMenu());
    EXPECT_EQ(game.battle.currentInputMember, 5);

    EXPECT_EQ(input.ChooseLine(0), InputAnswer{InputNext::kStartRound});

    EXPECT_EQ(input.Step(), InputStep::kFinished);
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
    DefendUpTo(input, 3);
    EXPECT_EQ(input.StateLabel(3), "毒");  // its condition, until it has a command
}

TEST_F(CommandInputTest, NormalAutoGivesEveryAbleMemberItsCommandAndStartsTheRound) {
    At(2)->conditions = Condition::kHiding;
    At(3)->conditions = Condition::kFly;
    At(4)->conditions = Condition::kAsleep;
    CommandInput input(game);

    EXPECT_EQ(input.PressLetter('O'), InputAnswer{InputNext::kStartRound});

    EXPECT_EQ(input.Step(), InputStep::kFinished);
    EXPECT_EQ(CommandOf(*At(1)), (PartyCommand{ActionCode::kFight, 1}));
    EXPECT_EQ(CommandOf(*At(3)), (PartyCommand{ActionCode::kDefend}));
    EXPECT_EQ(At(4)->action, ActionCode::kNone);
    EXPECT_EQ(input.StateLabel(1), "戦う");
    EXPECT_EQ(input.StateLabel(2), "奇襲");
    EXPECT_EQ(input.StateLabel(3), "身を守る");
    EXPECT_EQ(input.StateLabel(4), "");
    EXPECT_EQ(game.battle.currentInputMember, 5);
}

TEST_F(SpellInputTest, RepeatAutoRepeatsLastRoundsCommandsWithTheirLabels) {
    At(1)->lastAction = ActionCode::kItem;
    At(2)->lastAction = ActionCode::kSpell;
    At(2)->lastSpell = 2;
    At(2)->targetGroup = 3;
    At(3)->lastAction = ActionCode::kDispel;
    At(3)->targetGroup = 4;
    At(4)->lastAction = ActionCode::kThrowCoins;
    CommandInput input(game);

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

TEST_F(CommandInputTest, RunStatusAndReorderAreLeftToTheScene) {
    CommandInput input(game);
    input.PressLetter('P');

    EXPECT_EQ(input.PressLetter('R'), InputAnswer{InputNext::kRun});
    EXPECT_EQ(input.Step(), InputStep::kCommandList);
    EXPECT_EQ(input.PressLetter('T'), (InputAnswer{InputNext::kOpenStatus, "", 2}));
    EXPECT_EQ(input.Position(), 2);
    EXPECT_EQ(input.PressLetter('E'), InputAnswer{});  // only the first member reorders

    input.Back();
    EXPECT_EQ(input.PressLetter('E'), InputAnswer{InputNext::kOpenReorder});
    EXPECT_EQ(input.Step(), InputStep::kReorder);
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
    game.options.battleHelpWindow = false;
    const HelpPanel hidden = input.Help();

    EXPECT_EQ(shown.caption, "二郎");
    ASSERT_FALSE(shown.lines.empty());
    EXPECT_EQ(shown.lines[0], "Ｃ－Ｗｉｚ LV:7");
    EXPECT_EQ(hidden, HelpPanel{});
}

TEST_F(CommandInputTest, ActsThatDoNotBelongOrNameNoLineChangeNothing) {
    CommandInput input(game);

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
    EXPECT_EQ(CommandOf(*At(1)), (PartyCommand{ActionCode::kFight}));
}

}  // namespace
}  // namespace zem

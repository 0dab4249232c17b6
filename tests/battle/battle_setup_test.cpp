/*
 * Tests StartBattle and AnswerFriendlyMonsters on the BattleTest fixture. A row of the encounter
 * table names monsters column by column; each group rolls its size, the hit points of its template
 * slot 0 and of each monster, and whether it is identified. A d30 opening roll then decides who
 * strikes first. Draws must be scripted in exactly the order the setup takes them, and the
 * fixture's teardown fails on any left over. Results are read from the returned BattleStart, the
 * monster slots, the monster list and the reported problems.
 */
#include "battle/battle_setup.h"

#include "battle/monster_list.h"
#include "battle/party_commands.h"
#include "battle/party_double.h"
#include "core/abilities.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

// A draw whose value does not matter, taken only to keep the scripted sequence in step.
constexpr double kAny = 0.5;
// About 0.317, which reads as a 10 on the d30, a face none of the special openings 1 to 5 in
// TheOpeningRoll uses, so the battle opens normally.
constexpr double kNormalOpening = (10 - 0.5) / 30;  // a 10 of 30

class BattleSetupTest : public testing::BattleTest {
  protected:
    // Rat (monster 1) always comes alone and bat (monster 2) always in a pair, because their group
    // dice are 1d1 plus 0 or 1.
    void SetUp() override {
        BattleTest::SetUp();
        Member("勇者");
        MonsterKind(1, "ネズミ");
        MonsterKind(2, "コウモリ", 2);
    }
    // Fills consecutive columns from kFirstGroup; a 0 leaves that column's group empty without
    // shifting the later groups.
    void SetRow(int row, std::initializer_list<int> groups) {
        int column = EncounterColumn::kFirstGroup;
        for (const int monster : groups)
            game.database.encounters.At(row, column++) = static_cast<std::int16_t>(monster);
    }
    // Draws for a group of `size` from its size die: the size, the hit points of the template and
    // of each monster, and the identification roll (identified on a 1 of 2).
    void ScriptGroup(int size, bool identified = true) {
        // The size draw; with 1d1 dice any value gives the same size.
        Script({kAny});
        // Slot 0 is the template, so a group of 2 takes 3 hit point draws, for slots 0, 1 and 2.
        for (int slot = 0; slot <= size; ++slot)
            Script({kAny});
        Script({Face(identified ? 1 : 2, 2)});
    }
    Character& Slot(int group, int slot) { return game.battle.monsterGroups[group][slot]; }
};

// With row 0, StartBattle picks a row from the floor's list: a 2 of 2 picks the second entry, 5.
TEST_F(BattleSetupTest, ARandomEncounterMeetsARowOfTheFloorsList) {
    game.maze.encounters.entries = {3, 5};
    SetRow(5, {1});
    Script({Face(2, 2)});
    ScriptGroup(1);
    Script({kNormalOpening});

    const BattleStart start = StartBattle(battle, 0);

    EXPECT_TRUE(start.started);
    EXPECT_EQ(start.row, 5);
    EXPECT_EQ(start.texts, std::vector<std::string>{"モンスターが現れた"});
    EXPECT_EQ(start.appearMusic, 19);
    EXPECT_EQ(start.battleMusic, game.battle.battleMusicScene);
    EXPECT_EQ(game.mainMode, MainMode::kCommandInput);
    // Command input begins with the first member.
    EXPECT_EQ(game.battle.currentInputMember, 1);
}

// An empty floor list is not a problem: nothing starts and nothing is reported.
TEST_F(BattleSetupTest, AFloorWithoutEncountersStartsNothing) {
    const BattleStart start = StartBattle(battle, 0);

    EXPECT_FALSE(start.started);
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
    EXPECT_EQ(problems.problems, std::vector<std::string>{});
}

// Group numbers follow the columns: the bat is group 1, group 2 stays empty, the rat is group 3.
TEST_F(BattleSetupTest, TheGroupsComeFromTheRowAndFillTheMonsterList) {
    SetRow(8, {2, 0, 1});
    ScriptGroup(2);
    ScriptGroup(1, false);
    Script({kNormalOpening});

    const BattleStart start = StartBattle(battle, 8);

    EXPECT_EQ(start.groupSizes, (std::vector<int>{2, 1}));
    // The bat pair fills slots 1 and 2 only; slot 3 stays dead.
    EXPECT_FALSE(IsDead(Slot(1, 2)));
    EXPECT_TRUE(IsDead(Slot(1, 3)));
    EXPECT_TRUE(IsDead(Slot(2, 1)));
    EXPECT_EQ(Slot(1, 1).name, "コウモリ");
    EXPECT_EQ(Slot(3, 1).name, "ネズミ?");  // not identified
    EXPECT_EQ(Slot(1, 2).hp, 5);
    EXPECT_EQ(Slot(1, 2).maxHp, 5);
    // Both names are four characters, and both lines carry the same run of 13 full-width spaces.
    std::string padding;
    for (int blank = 0; blank < 13; ++blank)
        padding += "　";
    const std::vector<MonsterListLine> lines = MonsterListLines(game);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].group, 1);
    EXPECT_EQ(lines[0].text, "　１コウモリ" + padding + "　（２）");
    EXPECT_EQ(lines[1].group, 3);
    // The ASCII "?" of the unidentified name appears as a full-width "？" in the list.
    EXPECT_EQ(lines[1].text, "　３ネズミ？" + padding + "　（１）");
}

// The ability takes one off a bonus of 2 or more: 1d1+2 gives 2 rather than 3, and 1d1+3 gives 3
// rather than 4. A bonus of 1 still gives 2.
TEST_F(BattleSetupTest, AbilityAsSmallerGroupsLowersASizeBonusOfTwoOrMore) {
    const struct {
        std::int16_t bonus;
        bool smallerGroups;
        int size;
    } cases[] = {{1, true, 2}, {2, true, 2}, {3, true, 3}, {3, false, 4}};
    SetRow(9, {1});
    for (const auto& c : cases) {
        game.database.monsters.Find(1)->groupDice = {1, 1, c.bonus};
        // In these tests -1 gives an ability and 0 takes it away.
        At(1)->abilities[Ability::kSmallerGroups] = c.smallerGroups ? -1 : 0;
        // The hit point draws follow the lowered size, so a wrong size leaves draws over or runs
        // short.
        ScriptGroup(c.size);
        Script({kNormalOpening});

        const BattleStart start = StartBattle(battle, 9);

        EXPECT_EQ(start.groupSizes, std::vector<int>{c.size}) << c.bonus << c.smallerGroups;
    }
}

// The share of hit points kept is 80 plus piety percent: piety 10 keeps 90%, piety 1 keeps 81%,
// and piety 20 keeps all.
TEST_F(BattleSetupTest, APiousMemberBelowTwentyWeakensTheMonstersHitPoints) {
    const struct {
        std::int32_t hp;
        std::int16_t piety;
        std::int32_t weakened;
    } cases[] = {
        {30, 10, 27},  // 30 x 90 / 100
        {10, 15, 10},  // 9.5: halves go to the even neighbour
        {50, 1, 40},   // 40.5
        {30, 20, 30},  // no longer weakens
    };
    SetRow(9, {1});
    Character& priest = *At(1);
    priest.abilities[Ability::kWeakensMonsters] = -1;
    for (const auto& c : cases) {
        // 1d1 plus hp-1 rolls exactly hp.
        game.database.monsters.Find(1)->hpDice = {1, 1, c.hp - 1};
        priest.stats[Stat::kFaith] = c.piety;
        ScriptGroup(1);
        Script({kNormalOpening});

        StartBattle(battle, 9);

        EXPECT_EQ(Slot(1, 1).hp, c.weakened) << c.hp << " " << c.piety;
        EXPECT_EQ(Slot(1, 1).maxHp, c.weakened);
    }
}

// No identification draw is scripted; a leftover or missing draw would fail the test.
TEST_F(BattleSetupTest, ThePartysIdentifyMagicNamesEveryGroupWithoutARoll) {
    SetRow(9, {1});
    game.maze.magicFlags = PartyMagic::kIdentify;
    Script({kAny, kAny, kAny, kNormalOpening});

    StartBattle(battle, 9);

    EXPECT_EQ(Slot(1, 1).name, "ネズミ");
    // The template in slot 0 is marked identified as well.
    EXPECT_EQ(Slot(1, 0).identified, -1);
}

TEST_F(BattleSetupTest, TheOpeningRoll) {
    const struct {
        const char* what;
        int roll;
        int ability;  // of the member, 0 for none
        std::int32_t level;
        std::vector<double> draws;  // after the opening roll
        Opening opening;
        const char* said;  // the opening's text, "" for none
    } cases[] = {
        {"1: the monsters strike first",
         1,
         0,
         1,
         {Face(3, 10), Face(1, 20)},
         Opening::kMonstersFirst,
         "モンスターの先制攻撃"},
        {"2: the party strikes first", 2, 0, 1, {}, Opening::kPartyFirst, "パーティーの先制攻撃"},
        {"3: friendly monsters", 3, 0, 29, {}, Opening::kFriendly, ""},
        {"3: but never of level 30", 3, 0, 30, {}, Opening::kNormal, ""},
        {"4: a back attack",
         4,
         0,
         1,
         {Face(3, 10), Face(1, 20)},
         Opening::kBackAttack,
         "モンスターのバックアタック"},
        {"4: but not against a party that guards its back",
         4,
         Ability::kNoBackAttacks,
         1,
         {},
         Opening::kNormal,
         ""},
        {"5: a keen member strikes first on a 1 of 20",
         5,
         Ability::kFirstStrike,
         1,
         {Face(1, 20)},
         Opening::kPartyFirst,
         "パーティーの先制攻撃"},
        {"5: not on a 2", 5, Ability::kFirstStrike, 1, {Face(2, 20)}, Opening::kNormal, ""},
        {"5: without the ability, no roll", 5, 0, 1, {}, Opening::kNormal, ""},
    };
    SetRow(9, {1});
    // With no actions in its table, the rat's free round needs only the initiative and action
    // draws of each case.
    Character& rat = *game.database.monsters.Find(1);
    for (int entry = 1; entry <= 20; ++entry)
        rat.actionTable[entry] = 0;
    for (const auto& c : cases) {
        // The same member serves every case, so abilities from the last case are cleared first.
        At(1)->abilities.fill(0);
        if (c.ability != 0)
            At(1)->abilities[c.ability] = -1;
        // Level matters only for the friendly face: friendly monsters come up to level 29, never
        // at 30.
        rat.level = c.level;
        ScriptGroup(1);
        Script({Face(c.roll, 30)});
        // These draws are queued after the opening roll, so they are used by whatever that opening
        // triggers.
        game.random.Script(c.draws);

        const BattleStart start = StartBattle(battle, 9);

        EXPECT_EQ(start.opening, c.opening) << c.what;
        std::vector<std::string> said{"モンスターが現れた"};
        if (*c.said)
            said.push_back(c.said);
        EXPECT_EQ(start.texts, said) << c.what;
        // Only the two openings where the monsters strike first play a free round at once.
        EXPECT_EQ(start.freeRound.has_value(),
                  c.opening == Opening::kMonstersFirst || c.opening == Opening::kBackAttack)
            << c.what;
        EXPECT_EQ(game.battle.partyFirstStrike, c.opening == Opening::kPartyFirst) << c.what;
        EXPECT_EQ(start.friendlyQuestion,
                  c.opening == Opening::kFriendly ? "友好的な\nネズミ\n戦いますか？" : "")
            << c.what;
        // Every opening, even the friendly one still awaiting its answer, leaves the game in
        // command input.
        EXPECT_EQ(game.mainMode, MainMode::kCommandInput) << c.what;
    }
}

// In a back attack the party is turned, so the rearmost member, 殿, is the first the rat can
// target. Afterwards the order is 1, 2, 3 again, and 二番's fear is gone.
TEST_F(BattleSetupTest, ABackAttackStrikesTheRearAsTheFrontAndTheOrderIsRestoredAfterwards) {
    Member("二番").conditions = Condition::kAfraid;
    Member("殿");
    SetRow(9, {1});
    ScriptGroup(1);
    // The back attack; the rat's initiative and action; its target (the first of the turned
    // party); its blow.
    Script({Face(4, 30), Face(3, 10), Face(1, 20), 0.0, Face(1, 1), Face(1, 1), kAny, kAny,
            Face(99, 100)});

    const BattleStart start = StartBattle(battle, 9);

    ASSERT_TRUE(start.freeRound.has_value());
    EXPECT_EQ(start.freeRound->texts,
              std::vector<std::string>{"ネズミの攻撃！！\n殿に　1あたり1のダメージ"});
    EXPECT_EQ(start.freeRound->outcome, RoundOutcome::kNextInput);
    EXPECT_EQ(game.party.Members()[0], 1);
    EXPECT_EQ(game.party.Members()[1], 2);
    EXPECT_EQ(game.party.Members()[2], 3);
    // Member 2 is 二番, who came in afraid.
    EXPECT_FALSE(Has(*At(2), Condition::kAfraid));
    EXPECT_EQ(game.mainMode, MainMode::kCommandInput);
}

// Only a non-steadfast member of alignment 4 draws a d20: a 2 turns them to 1 and a 1 leaves them
// at 4. Steadfast members and alignment 2 draw nothing.
TEST_F(BattleSetupTest,
       RefusingFriendlyMonstersEndsTheBattleWithNothingGainedAndMayTurnTheChaotic) {
    const struct {
        std::int16_t alignment;
        bool steadfast;
        std::vector<double> draws;
        std::int16_t after;
    } cases[] = {
        {4, false, {Face(2, 20)}, 1},
        {4, false, {Face(1, 20)}, 4},
        {4, true, {}, 4},
        {2, false, {}, 2},
    };
    SetRow(9, {1});
    for (const auto& c : cases) {
        Character& hero = *At(1);
        hero.alignment = c.alignment;
        hero.abilities[Ability::kSteadfastAlignment] = c.steadfast ? -1 : 0;
        ScriptGroup(1);
        // A 3 of 30 gives friendly monsters.
        Script({Face(3, 30)});
        StartBattle(battle, 9);
        // Scripted after the start, so the draws go to the answer and not to setup.
        game.random.Script(c.draws);

        const FriendlyAnswer answer = AnswerFriendlyMonsters(battle, false);

        EXPECT_FALSE(answer.fight);
        // Refusing returns to the maze's music and ends the battle with no experience or gold.
        EXPECT_EQ(answer.music, game.maze.mazeMusicScene);
        EXPECT_EQ(hero.alignment, c.after) << c.alignment << c.steadfast;
        EXPECT_EQ(hero.experience, 0);
        EXPECT_EQ(hero.gold, 0);
        EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
    }
}

// A member of alignment 1 and race 256 falls on a 2 of 20 when attacking friendly monsters:
// alignment 4, race 128, magic and light resistance gone, dark resistance 100.
TEST_F(BattleSetupTest, AttackingFriendlyMonstersMayMakeALawfulAngelFall) {
    Character& angel = *At(1);
    angel.alignment = 1;
    angel.race = 256;
    angel.resistances[Resist::kMagic] = 100;
    angel.resistances[Resist::kLight] = 100;
    SetRow(9, {1});
    ScriptGroup(1);
    Script({Face(3, 30), Face(2, 20)});
    StartBattle(battle, 9);

    const FriendlyAnswer answer = AnswerFriendlyMonsters(battle, true);

    EXPECT_TRUE(answer.fight);
    EXPECT_EQ(answer.texts, std::vector<std::string>{"勇者は\n堕天しました"});
    EXPECT_EQ(answer.music, game.battle.battleMusicScene);
    EXPECT_EQ(angel.alignment, 4);
    EXPECT_EQ(angel.race, 128);
    EXPECT_EQ(angel.resistances[Resist::kMagic], 0);
    EXPECT_EQ(angel.resistances[Resist::kLight], 0);
    EXPECT_EQ(angel.resistances[Resist::kDark], 100);
    // Attacking friendly monsters gives the party the first strike.
    EXPECT_TRUE(game.battle.partyFirstStrike);
    EXPECT_EQ(game.mainMode, MainMode::kCommandInput);
}

// None of these take a draw. Monster 900 gives two problems in order: first for its group, then
// for the row, which has nothing left to fight.
TEST_F(BattleSetupTest, BadRowsStartNothingAndAreDescribed) {
    SetRow(10, {});
    SetRow(11, {900});

    EXPECT_FALSE(StartBattle(battle, 1063).started);
    EXPECT_FALSE(StartBattle(battle, 10).started);
    EXPECT_FALSE(StartBattle(battle, 11).started);

    EXPECT_EQ(problems.problems,
              (std::vector<std::string>{
                  "encounter row 1063 is outside the encounter table; no battle",
                  "encounter row 10 names no monster; no battle",
                  "encounter row 11 names monster 900, outside the monster table; group 1 stays "
                  "empty",
                  "encounter row 11 names no monster; no battle"}));
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
}

// 1d1+11 rolls 12 and is cut to 9. 1d1-1 rolls 0, so the bat's group is empty and takes only its
// size draw, with no hit point or identification draws.
TEST_F(BattleSetupTest, GroupSizesOutsideOneToNineAreKeptInside) {
    game.database.monsters.Find(1)->groupDice = {1, 1, 11};
    game.database.monsters.Find(2)->groupDice = {1, 1, -1};
    SetRow(9, {1, 2});
    ScriptGroup(9);
    Script({kAny, kNormalOpening});

    const BattleStart start = StartBattle(battle, 9);

    EXPECT_EQ(start.groupSizes, std::vector<int>{9});
    EXPECT_EQ(problems.problems,
              (std::vector<std::string>{
                  "a group of ネズミ (monster 1) rolled 12 monsters; a group holds 1..9, so 9 come",
                  "a group of コウモリ (monster 2) rolled 0 monsters; a group holds 1..9, so it "
                  "stays empty"}));
}

// The event code fills group 1 with a copy of a member. The copy gets full hit points and no
// conditions, and its attacks, actions and bow figures come from the member's level, spells and
// item. The member keeps 3 hit points and the poison.
TEST_F(BattleSetupTest, TheDoubleOfAPartyMemberFillsTheFirstGroupAlone) {
    Character& hero = *At(1);
    hero.level = 10;
    hero.maxHp = 44;
    hero.hp = 3;
    hero.conditions = Condition::kPoisoned;
    // One mage spell point of level 2 gives the copy a level-2 mage spell in its action table.
    hero.maxSpellPoints[SpellPointIndex(0, 2)] = 1;
    ItemDef& bow = *game.database.items.Find(30);
    bow.kind = 1;
    bow.range = 2;
    bow.damageDice = {2, 6, 1};
    bow.effectChances[Resist::kSleep] = 15;
    // Item 30 sits in the hero's item slot 1 with flag 1; the copy takes its damage dice, its
    // range as longRange and its sleep chance.
    hero.items[1] = 30;
    hero.itemFlags[1] = 1;
    game.battle.pendingEventCode = kDoubleEventCode;
    // The member copied; the mage spell of level 2 learnt (1 of 2); identification; opening.
    Script({Face(1, 1), Face(1, 2), Face(1, 2), kNormalOpening});

    const BattleStart start = StartBattle(battle, kDoubleEventCode);

    EXPECT_TRUE(start.started);
    EXPECT_EQ(start.groupSizes, std::vector<int>{1});
    const Character& copy = Slot(1, 1);
    EXPECT_EQ(copy.name, "勇者");
    EXPECT_EQ(copy.hp, 44);
    EXPECT_EQ(copy.conditions, 0);
    EXPECT_EQ(copy.attacks, 3);  // a fighter of level 10
    EXPECT_EQ(copy.actionTable[1], 47);
    EXPECT_EQ(copy.actionTable[4], 3);  // a mage spell of level 2
    EXPECT_EQ(copy.damageDice, (std::array<std::int32_t, 3>{2, 6, 1}));
    EXPECT_EQ(copy.longRange, 1);
    EXPECT_EQ(copy.effectChances[Resist::kSleep], 15);
    EXPECT_TRUE(IsDead(Slot(1, 2)));
    EXPECT_TRUE(IsDead(Slot(2, 1)));
    EXPECT_EQ(hero.hp, 3);  // the original is untouched
}

}  // namespace
}  // namespace zem

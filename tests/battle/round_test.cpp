/*
 * Checks FightRound and the steps inside it: initiative and turn order, the round the monsters
 * lose after the party struck first, monster turns, the party's reactions to a monster's blow,
 * end-of-round upkeep, and what a spell or item costs. The fixture pits one hero against one rat
 * whose action table holds only zeros, so the rat acts only once GiveRatAction fills all twenty
 * entries with one code. PartyOnlyRound sets partyFirstStrike so only party initiatives are drawn,
 * and HeroKnows defines spell 5 and gives the hero one point for it. Tests script draws in the
 * order the round takes them, then check texts, outcome and fighters.
 */
#include "battle/round.h"

#include "battle/monster_turn.h"
#include "battle/party_commands.h"
#include "core/abilities.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

constexpr double kAny = 0.5;
constexpr int kSpell = 5;

// A fighter against a rat that does nothing unless a test gives it an action.
class RoundTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        Member("勇者");
        Character& kind = MonsterKind(1, "ネズミ");
        // Entries 1 to 20 are all set to 0, which leaves the rat doing nothing on its turn.
        for (int entry = 1; entry <= 20; ++entry)
            kind.actionTable[entry] = 0;
        Place(1, 1, 1);
    }
    Character& Hero() { return *At(1); }
    Character& Rat() { return game.battle.monsterGroups[1][1]; }
    Fighter RatFighter() { return MonsterFighter(game, 1, 1); }
    void GiveRatAction(std::int16_t code) {
        for (int entry = 1; entry <= 20; ++entry)
            Rat().actionTable[entry] = code;
    }
    // The round of "G)" after the party struck first: the monsters draw no initiative.
    RoundResult PartyOnlyRound() {
        // The round itself clears this flag, so only one round passes without the monsters.
        game.battle.partyFirstStrike = true;
        return FightRound(battle);
    }
    // Spell 5, "MAHOU", of `effect`, and a mage point of its level for the hero.
    SpellDef& HeroKnows(int effect, int targetType, std::array<std::int16_t, 3> dice = {}) {
        Hero().spellPoints[SpellPointIndex(0, 1)] = 1;
        return DefineSpell(kSpell, "MAHOU", effect, targetType, dice);
    }
    std::int16_t HeroPoints() { return Hero().spellPoints[SpellPointIndex(0, 1)]; }
};

TEST_F(RoundTest, AMonsterWhoseInitiativeIsAboveFiftyNeverActs) {
    const struct {
        int roll;
        bool acts;
    } cases[] = {{51, false}, {50, true}};
    Rat().stats[Stat::kAgility] = 60;
    for (const auto& c : cases) {
        // Only the rat draws initiative, because the hero has no command. The draw is a die of its
        // agility of 60, and above 50 the rat never acts.
        Script({Face(c.roll, 60)});
        if (c.acts)
            Script({kAny});  // its action roll

        const RoundResult result = FightRound(battle);

        EXPECT_EQ(result.outcome, RoundOutcome::kNextInput) << c.roll;
        // Acting resets the initiative to 0, while a rat that never acted keeps its roll of 51.
        EXPECT_EQ(Rat().initiative, c.acts ? 0 : c.roll) << c.roll;
    }
}

TEST_F(RoundTest, AtTheSameInitiativeThePartyGoesFirstUnlessItsMemberIsLessLucky) {
    const std::string heroCasts =
        "勇者は\nMAHOUの呪文を唱えた\nパーティーに魔法のシールドが張られた";
    const std::string ratCasts =
        "ネズミは\nMAHOUの呪文を唱えた\nモンスターに魔法のシールドが張られた";
    const struct {
        int heroLuck;
        std::vector<std::string> texts;
    } cases[] = {
        {10, {heroCasts, ratCasts}},
        {11, {heroCasts, ratCasts}},
        {9, {ratCasts, heroCasts}},
    };
    GiveRatAction(2);  // a mage spell of level 1: the shield is the only one
    for (const auto& c : cases) {
        HeroKnows(46, 0);
        // Shields are cleared each case, so both casts raise them afresh.
        game.battle.partyShields = game.battle.monsterShields = {};
        Hero().stats[Stat::kLuck] = static_cast<std::int16_t>(c.heroLuck);
        GiveCommand(Hero(), {ActionCode::kSpell, 1, kSpell});
        // The two initiatives, the rat's action roll and its pick among the spells.
        Script({Face(7, 10), Face(7, 10), kAny, kAny});

        // Both sides roll 7. A hero with luck 10 or 11 goes first, and one with luck 9 goes after
        // the rat.
        const RoundResult result = FightRound(battle);

        EXPECT_EQ(result.texts, c.texts) << c.heroLuck;
    }
}

TEST_F(RoundTest, APartyMembersInitiative) {
    const struct {
        const char* what;
        std::int16_t action;
        std::int32_t conditions;
        bool alwaysFirst;
        std::vector<double> draws;
        int initiative;
    } cases[] = {
        {"no command", ActionCode::kNone, 0, false, {}, 0},
        {"a command: a die of its agility", ActionCode::kDefend, 0, false, {Face(6, 10)}, 6},
        {"always first", ActionCode::kDefend, 0, true, {}, 50},
        {"asleep", ActionCode::kDefend, Condition::kAsleep, false, {}, 0},
    };
    for (const auto& c : cases) {
        // The initiative starts at 33 so each case shows it was overwritten, even with 0.
        Hero().initiative = 33;
        Hero().action = c.action;
        Hero().conditions = c.conditions;
        Hero().abilities[Ability::kAlwaysFirst] = c.alwaysFirst ? -1 : 0;
        // Only a member with a command and no ability draws, here face 6 giving 6. Always-first
        // gives 50 without a draw, and a sleeper gets 0.
        game.random.Script(c.draws);

        GivePartyInitiative(game);

        EXPECT_EQ(Hero().initiative, c.initiative) << c.what;
    }
    Hero().conditions = 0;
}

TEST_F(RoundTest, AfterThePartyStruckFirstTheMonstersLoseOneRound) {
    GiveRatAction(1);
    GiveCommand(Hero(), {ActionCode::kDefend});
    // Only the hero's initiative is drawn. The rat's action 1 is never reached, because the
    // monsters lose this round.
    Script({Face(4, 10)});

    const RoundResult result = PartyOnlyRound();

    EXPECT_TRUE(result.texts.empty());
    EXPECT_FALSE(game.battle.partyFirstStrike);
    // The command moves into lastAction, and the action is cleared for the next input, which
    // starts again at member 1.
    EXPECT_EQ(Hero().lastAction, ActionCode::kDefend);
    EXPECT_EQ(Hero().action, ActionCode::kNone);
    EXPECT_EQ(result.round, 1);
    EXPECT_EQ(game.mainMode, MainMode::kCommandInput);
    EXPECT_EQ(game.battle.currentInputMember, 1);
}

TEST_F(RoundTest, AMonsterAtFullHitPointsStillRegeneratesPastItsMaximum) {
    Rat().hp = Rat().maxHp = 5;
    Rat().regeneration = 3;
    // Each turn takes one draw here. The rat regenerates 3 even at its maximum of 5, rising to 8.
    Script({kAny});

    TakeMonsterTurn(battle, RatFighter());

    EXPECT_EQ(Rat().hp, 8);
    EXPECT_EQ(Rat().initiative, 0);

    Script({kAny});

    TakeMonsterTurn(battle, RatFighter());

    // Above its maximum the rat does not regenerate, so it stays at 8.
    EXPECT_EQ(Rat().hp, 8);  // above its maximum: no more
}

TEST_F(RoundTest, AHiddenMonsterComesOutAfterItsTurnOnOneInFour) {
    const struct {
        int roll;
        bool shows;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        Rat().conditions = Condition::kHiding;
        battle.texts.clear();
        // The second draw is a d4. A 1 shows the rat with a text, and a 2 keeps it hidden without
        // one.
        Script({kAny, Face(c.roll, 4)});

        TakeMonsterTurn(battle, RatFighter());

        EXPECT_EQ(Has(Rat(), Condition::kHiding), !c.shows) << c.roll;
        EXPECT_EQ(battle.texts, c.shows ? std::vector<std::string>{"ネズミは\n\nあらわれた"}
                                        : std::vector<std::string>{})
            << c.roll;
    }
}

TEST_F(RoundTest, ExtraAttacksComeWithAgilityAndTheOffHandAlwaysStrikesLast) {
    const struct {
        const char* what;
        bool extraAttacks;
        bool offHandWeapon;
        std::vector<double> draws;  // after the initiative
        int blows;
    } cases[] = {
        // Level 21: attacks 2 and 3 each need an agility roll above 10, then the off hand.
        {"one extra attack, then the bare off hand",
         true,
         false,
         {Face(1, 1), Face(1, 4), Face(11, 20), Face(1, 1), Face(1, 4), Face(10, 20), Face(1, 1),
          Face(1, 4)},
         3},
        {"without the ability: one blow", false, false, {Face(1, 1), Face(1, 4)}, 1},
        {"without the ability: and one with an off-hand weapon",
         false,
         true,
         {Face(1, 1), Face(1, 4), Face(1, 1), Face(1, 2)},
         2},
    };
    ItemDef& dagger = *game.database.items.Find(20);
    dagger.kind = 1;
    dagger.damageDice = {1, 2, 0};
    Rat().resistances[Resist::kPhysical] = 101;  // it absorbs each blow without a roll
    for (const auto& c : cases) {
        Hero().level = 21;
        Hero().stats[Stat::kAgility] = 20;
        Hero().abilities[Ability::kExtraAttacks] = c.extraAttacks ? -1 : 0;
        // A dagger in slot 3 with flags 2 is the off-hand weapon of the last case, and 0 clears it
        // for the others.
        Hero().items[3] = c.offHandWeapon ? 20 : 0;
        Hero().itemFlags[3] = c.offHandWeapon ? 2 : 0;
        GiveCommand(Hero(), {ActionCode::kFight, 1});
        // The hero's initiative on a d20 comes first, then the draws for the case's blows.
        Script({Face(5, 20)});
        game.random.Script(c.draws);

        const RoundResult result = PartyOnlyRound();

        // With extra attacks, the agility roll of 11 grants a second blow, the 10 stops a third,
        // and the bare off hand still strikes last. Without the ability, a bare off hand adds no
        // blow.
        EXPECT_EQ(result.texts,
                  std::vector<std::string>(static_cast<std::size_t>(c.blows),
                                           "勇者の攻撃！！\nネズミは攻撃を吸収した！"))
            << c.what;
    }
}

TEST_F(RoundTest, AConfusedMemberFightsAFriendWhateverItsCommand) {
    Member("相棒");
    Hero().conditions = Condition::kConfused;
    GiveCommand(Hero(), {ActionCode::kDefend});
    GiveCommand(*At(2), {ActionCode::kDefend});
    // The two initiatives; the friend drawn; the blow; then the confusion lasts (a 2 of 2).
    Script({Face(5, 10), Face(3, 10), Face(2, 2), Face(1, 1), Face(2, 4), kAny, kAny, Face(99, 100),
            Face(2, 2)});

    const RoundResult result = PartyOnlyRound();

    // The friend takes the d4's 2, falling from 20 to 18. The member's last action is recorded as
    // a fight, not the defend it was given.
    EXPECT_EQ(result.texts, std::vector<std::string>{"勇者の攻撃！！\n相棒に　1あたり2のダメージ"});
    EXPECT_EQ(At(2)->hp, 18);
    EXPECT_EQ(Hero().lastAction, ActionCode::kFight);
}

TEST_F(RoundTest, AFriendCoversABadlyWoundedTargetOnAnAgilityRollAboveTwelve) {
    const struct {
        int roll;
        const char* covered;
        int heroHp;
        int friendHp;
    } cases[] = {{13, "相棒は\n勇者をかばった", 1, 19}, {12, nullptr, 0, 20}};
    // The friend can cover and rolls on an agility of 20.
    Member("相棒").abilities[Ability::kCover] = -1;
    At(2)->stats[Stat::kAgility] = 20;
    for (const auto& c : cases) {
        Hero() = *At(1);
        Hero().hp = 1;
        Hero().conditions = 0;
        At(2)->hp = 20;
        battle.texts.clear();
        // The target (weights 5 and 4), the cover roll, the rat's blow.
        Script({0.0, Face(c.roll, 20), Face(1, 1), Face(1, 1), kAny, kAny, Face(99, 100)});

        MonsterPhysicalAttack(battle, RatFighter());

        if (c.covered != nullptr) {
            EXPECT_EQ(battle.texts.front(), c.covered);
        }
        // On 13 the friend takes the rat's 1 and the hero keeps its 1 hit point. On 12 the hero
        // drops to 0.
        EXPECT_EQ(Hero().hp, c.heroHp) << c.roll;
        EXPECT_EQ(At(2)->hp, c.friendHp) << c.roll;
    }
}

TEST_F(RoundTest, AFallenMemberIsAvengedByTheFirstFriendWhoTakesRevenge) {
    Member("仇討ち").abilities[Ability::kRevenge] = -1;
    Hero().hp = 1;
    Rat().hp = 10;
    // The target, the rat's fatal blow, then the avenger's blow.
    Script({0.0, Face(1, 1), Face(1, 1), kAny, kAny, Face(99, 100), Face(1, 1), Face(4, 4), kAny,
            kAny, Face(99, 100)});

    MonsterPhysicalAttack(battle, RatFighter());

    EXPECT_EQ(battle.texts,
              (std::vector<std::string>{"ネズミの攻撃！！\n勇者に　1あたり1のダメージ",
                                        "勇者は\n死んだ・・・", "仇討ちはあだ討ちにでた",
                                        "仇討ちの攻撃！！\nネズミに　1あたり4のダメージ"}));
    // The avenger's d4 shows 4: 10 - 4 = 6.
    EXPECT_EQ(Rat().hp, 6);
}

TEST_F(RoundTest, AFallenOneMayComeBackFromValhallaWhenItsVitalityRollIsTheLower) {
    const struct {
        int vitalityRoll;
        int tenRoll;
        bool returns;
    } cases[] = {{4, 5, true}, {5, 5, false}};
    for (const auto& c : cases) {
        Hero().abilities[Ability::kValhalla] = -1;
        Hero().sex = 2;
        Hero().hp = 1;
        Hero().conditions = 0;
        battle.texts.clear();
        // After the fatal blow come a d10 vitality roll and a d10 roll. The hero returns only when
        // the first is lower, so 4 against 5 returns and 5 against 5 does not.
        Script({0.0, Face(1, 1), Face(1, 1), kAny, kAny, Face(99, 100), Face(c.vitalityRoll, 10),
                Face(c.tenRoll, 10)});

        MonsterPhysicalAttack(battle, RatFighter());

        EXPECT_EQ(IsDead(Hero()), !c.returns) << c.vitalityRoll;
        EXPECT_EQ(battle.texts.back(),
                  c.returns ? "勇者は\nヴァルハラから帰還した！" : "勇者は\n死んだ・・・");
        if (c.returns) {
            // A fighter back from Valhalla has 1 hit point.
            EXPECT_EQ(Hero().hp, 1);
        }
    }
}

TEST_F(RoundTest, ASurvivorStrikesBackOnAnAgilityRollAboveTen) {
    const struct {
        int roll;
        std::size_t texts;
    } cases[] = {{11, 3}, {10, 1}};
    Hero().abilities[Ability::kCounterattack] = -1;
    for (const auto& c : cases) {
        battle.texts.clear();
        Script({0.0, Face(1, 1), Face(1, 1), kAny, kAny, Face(99, 100), Face(c.roll, 10)});
        // The hero's blow draws are added only on 11. That case gives three texts: the rat's blow,
        // the strike-back line and the hero's blow.
        if (c.texts > 1)
            Script({Face(1, 1), Face(1, 4), kAny, kAny, Face(99, 100)});

        MonsterPhysicalAttack(battle, RatFighter());

        ASSERT_EQ(battle.texts.size(), c.texts) << c.roll;
        if (c.texts > 1) {
            EXPECT_EQ(battle.texts[1], "勇者は反撃にでた");
        }
    }
}

TEST_F(RoundTest, AConfusedMonsterStrikesAGroupOfTheMonsterList) {
    MonsterKind(2, "コウモリ");
    Place(3, 1, 2);
    Rat().conditions = Condition::kConfused;
    // The second listed group (3), then the blow on its first monster.
    Script({Face(2, 2), Face(1, 1), Face(1, 1), kAny, kAny, Face(99, 100)});

    MonsterPhysicalAttack(battle, RatFighter());

    EXPECT_EQ(battle.texts,
              std::vector<std::string>{"ネズミの攻撃！！\nコウモリに　1あたり1のダメージ"});
}

TEST_F(RoundTest, PoisonCostsAHitPointAtTheEndOfTheRoundAndMayKill) {
    Hero().hp = 1;
    Hero().conditions = Condition::kPoisoned;

    const RoundResult result = PartyOnlyRound();

    EXPECT_EQ(result.texts, std::vector<std::string>{"勇者は\n死んだ・・・"});
    EXPECT_EQ(result.fallen, (std::vector<Fallen>{{0, 1, "勇者"}}));
    // With its only member dead the party is wiped. No other draw is needed, because the monsters
    // lose this round.
    EXPECT_EQ(result.outcome, RoundOutcome::kWiped);
}

TEST_F(RoundTest, RegenerationHealsAtTheEndOfTheRoundTwiceOverWithAbility66) {
    Hero().hp = 10;
    Hero().regeneration = 2;
    Hero().abilities[Ability::kDoubleRegeneration] = -1;

    PartyOnlyRound();

    // Regeneration 2 is doubled to 4: 10 + 4 = 14.
    EXPECT_EQ(Hero().hp, 14);
}

TEST_F(RoundTest, TheEndOfTheRoundLiftsPassingConditionsFromMembersStillInTheFight) {
    const struct {
        const char* what;
        std::int32_t before;
        int ability;
        bool partyWakes;
        std::vector<double> draws;
        std::int32_t after;
    } cases[] = {
        {"asleep, waking at once", Condition::kAsleep, Ability::kWakesAtOnce, false, {}, 0},
        {"asleep, a 1 of 2", Condition::kAsleep, 0, false, {Face(1, 2)}, 0},
        {"asleep, a 2 of 2", Condition::kAsleep, 0, false, {Face(2, 2)}, Condition::kAsleep},
        {"asleep, a 2 of 2, a friend wakes the party",
         Condition::kAsleep,
         0,
         true,
         {Face(2, 2)},
         0},
        {"confused, a 2 of 2", Condition::kConfused, 0, false, {Face(2, 2)}, Condition::kConfused},
        {"charmed, a 1 of 4", Condition::kCharmed, 0, false, {Face(1, 4)}, 0},
        {"afraid, frozen, shocked and the round's protections",
         Condition::kAfraid | Condition::kFrozen | Condition::kShocked |
             Condition::kDamageReduction | Condition::kReflectsMagic |
             Condition::kReflectsPhysical | Condition::kProtectedFromConditions,
         0,
         false,
         {},
         0},
        {"paralysed: down, so still afraid",
         Condition::kParalysed | Condition::kAfraid,
         0,
         false,
         {},
         Condition::kParalysed | Condition::kAfraid},
    };
    // A second member is added for the case where a friend wakes the party, and the other cases
    // switch that ability off.
    Member("目覚まし");
    for (const auto& c : cases) {
        Hero().conditions = c.before;
        Hero().abilities.fill(0);
        if (c.ability != 0)
            Hero().abilities[c.ability] = -1;
        At(2)->abilities[Ability::kWakesParty] = c.partyWakes ? -1 : 0;
        game.random.Script(c.draws);

        PartyOnlyRound();

        // A paralysed member is down, so even fear, which otherwise lifts without a draw, stays.
        EXPECT_EQ(Hero().conditions, c.after) << c.what;
    }
}

TEST_F(RoundTest, AStormOverThePartyHurtsByItsRoundsLeftAndWeakens) {
    // Dice {2, 6, 1} with 2 rounds left: faces 3 and 4 plus 1 make 8, doubled by the 2 rounds left
    // to 16.
    game.battle.partyLingering[Resist::kFire] = {{2, 6, 1}, 2};
    // The resistance rolls, then the storm's dice.
    Script({kAny, kAny, Face(3, 6), Face(4, 6)});

    const RoundResult result = PartyOnlyRound();

    EXPECT_EQ(result.texts, std::vector<std::string>{"勇者は\n16のダメージをうけた\n炎の渦"});
    const LingeringEffect& storm = game.battle.partyLingering[Resist::kFire];
    EXPECT_EQ(storm.roundsLeft, 1);
    // The storm loses one die, from 2 to 1, as its rounds left fall to 1.
    EXPECT_EQ(storm.dice[0], 1);
}

TEST_F(RoundTest, AStormOverAGroupKillsAndTheLastKillWinsTheBattle) {
    Rat().hp = 2;
    // One d4 for one round: a face of 2 deals 2 x 1 and kills the rat at 2 hit points.
    game.battle.monsterLingering[1][Resist::kCold] = {{1, 4, 0}, 1};
    // The resistance rolls, the storm's die, and the chest roll (none).
    Script({kAny, kAny, Face(2, 4), Face(12, 30)});

    const RoundResult result = PartyOnlyRound();

    EXPECT_EQ(result.texts,
              std::vector<std::string>{
                  "ネズミは\n2のダメージをうけた\nネズミは\n死んだ・・・\n凍える吹雪"});
    EXPECT_EQ(result.fallen, (std::vector<Fallen>{{1, 1, "ネズミ"}}));
    EXPECT_EQ(result.outcome, RoundOutcome::kVictory);
    ASSERT_TRUE(result.victory.has_value());
    EXPECT_EQ(result.victory->experience, 13);  // 10 in one round: x 1.3
    EXPECT_EQ(game.battle.monsterLingering[1][Resist::kCold].roundsLeft, 0);
}

TEST_F(RoundTest, AMembersSpellOrItemCostsWhatItsCastingCosts) {
    constexpr int kWand = 30;
    ItemDef& wand = *game.database.items.Find(kWand);
    wand.spell = kSpell;
    // With a break chance of 0 the wand stays whole, though its break roll is still drawn.
    wand.useBreakChance = 0;
    const std::string cast = "勇者は\nMAHOUの呪文を唱えた";
    const struct {
        const char* what;
        PartyCommand command;
        std::int32_t conditions;
        std::vector<double> draws;  // after the initiative
        std::string said;
        int pointsLeft;
        int shields;
    } cases[] = {
        {"a misspelled name fails and costs nothing",
         {ActionCode::kSpell, 1, 0},
         0,
         {},
         "勇者は呪文に失敗した",
         1,
         0},
        {"silenced, the point is still spent",
         {ActionCode::kSpell, 1, kSpell},
         Condition::kSilenced,
         {},
         cast + "\nしかし呪文は音にならなかった",
         0,
         0},
        {"spoken, the point is spent",
         {ActionCode::kSpell, 1, kSpell},
         0,
         {},
         cast + "\nパーティーに魔法のシールドが張られた",
         0,
         1},
        {"an item casts its spell for no point",
         {ActionCode::kItem, 1, kSpell, kWand},
         0,
         {kAny},  // its break roll
         cast + "\nパーティーに魔法のシールドが張られた",
         1,
         1},
    };
    // Each case restores the point and clears the shields. Spell 0, the misspelled name, fails
    // without spending the point, silence still spends it, and the wand spends none.
    for (const auto& c : cases) {
        HeroKnows(46, 0);
        Hero().items[1] = kWand;
        Hero().conditions = c.conditions;
        game.battle.partyShields = {};
        GiveCommand(Hero(), c.command);
        Script({Face(4, 10)});
        game.random.Script(c.draws);

        const RoundResult result = PartyOnlyRound();

        EXPECT_EQ(result.texts, std::vector<std::string>{c.said}) << c.what;
        EXPECT_EQ(HeroPoints(), c.pointsLeft) << c.what;
        EXPECT_EQ(game.battle.partyShields.magic, c.shields) << c.what;
        // lastAction and lastSpell keep the command as given, even when the spell failed.
        EXPECT_EQ(Hero().lastAction, c.command.action) << c.what;
        EXPECT_EQ(Hero().lastSpell, c.command.spell) << c.what;
    }
}

TEST_F(RoundTest, AnEscapeInsideASpellStopsTheRoundAtOnce) {
    HeroKnows(58, 0);
    Hero().conditions = Condition::kPoisoned;
    GiveRatAction(1);
    GiveCommand(Hero(), {ActionCode::kSpell, 1, kSpell});
    // The hero rolls 9 and the rat 5, so the hero acts first. The round stops before the rat's
    // turn, leaving its initiative at 5.
    Script({Face(9, 10), Face(5, 10)});

    const RoundResult result = FightRound(battle);

    EXPECT_EQ(result.outcome, RoundOutcome::kFled);
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
    EXPECT_EQ(Hero().hp, 20);  // no poison: the round never came to its end
    EXPECT_EQ(Rat().initiative, 5);
}

TEST_F(RoundTest, ASpellThatLeavesNoMonsterWinsAtOnce) {
    // Spell damage 1d1 + 9 = 10 kills the rat outright.
    HeroKnows(2, 2, {1, 1, 9});
    Hero().conditions = Condition::kPoisoned;
    GiveCommand(Hero(), {ActionCode::kSpell, 1, kSpell});
    // The initiatives, the spell's die, the rat's two resistance rolls, and the chest roll (none).
    Script({Face(9, 10), Face(5, 10), kAny, kAny, kAny, Face(12, 30)});

    const RoundResult result = FightRound(battle);

    EXPECT_EQ(result.outcome, RoundOutcome::kVictory);
    EXPECT_EQ(result.texts, std::vector<std::string>{"勇者は\nMAHOUの呪文を唱えた\nネズミは\n10の"
                                                     "ダメージをうけた\nネズミは\n死んだ・・・"});
    EXPECT_EQ(result.fallen, (std::vector<Fallen>{{1, 1, "ネズミ"}}));
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(Hero().marks, 1);
    // The poison never costs its hit point, because the round stops with the victory.
    EXPECT_EQ(Hero().hp, 20);
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
}

TEST_F(RoundTest, AChainCastCastsAgainWhileItsTargetGroupStillStands) {
    HeroKnows(11, 2);
    // Two points let the chain cast twice, and the rat still stands after the first cast, so the
    // second follows.
    Hero().spellPoints[SpellPointIndex(0, 1)] = 2;
    GiveCommand(Hero(), {ActionCode::kChainSpell, 1, kSpell});
    Script({Face(9, 10)});

    const RoundResult result = PartyOnlyRound();

    EXPECT_EQ(result.texts,
              (std::vector<std::string>{"勇者は\nMAHOUの呪文を唱えた", "勇者は連続詠唱した",
                                        "勇者は\nMAHOUの呪文を唱えた"}));
    EXPECT_EQ(HeroPoints(), 0);
    EXPECT_EQ(Hero().lastAction, ActionCode::kChainSpell);
    EXPECT_EQ(Hero().lastSpell, kSpell);
}

TEST_F(RoundTest, AMonstersDamageSpellMeetsTheStrikeBackOfTheRoundsPhysicalAttack) {
    const struct {
        int wisdomRoll;
        bool strikesBack;
    } cases[] = {{10, false}, {11, true}};
    // Damage 1d1 + 2 = 3 takes the hero from 20 to 17.
    DefineSpell(kSpell, "MAHOU", 2, 1, {1, 1, 2});
    GiveRatAction(2);
    Hero().abilities[Ability::kSpellCounter] = -1;
    Hero().stats[Stat::kWisdom] = 20;
    for (const auto& c : cases) {
        Hero().hp = 20;
        Rat().hp = 5;
        battle.texts.clear();
        // The action roll, the pick among the spells, the victim, the spell's die and the hero's
        // two resistance rolls; then the strike-back roll and the hero's bare-handed blow.
        Script({kAny, kAny, kAny, kAny, kAny, kAny, Face(c.wisdomRoll, 20)});
        // The wisdom roll decides the strike back. On 11 the hero strikes with the d4's 4, taking
        // the rat from 5 to 1, and on 10 it does not.
        if (c.strikesBack)
            Script({Face(1, 1), Face(4, 4), kAny, kAny, Face(99, 100)});

        TakeMonsterTurn(battle, RatFighter());

        std::vector<std::string> said{"ネズミは\nMAHOUの呪文を唱えた\n勇者は\n3のダメージをうけた"};
        if (c.strikesBack)
            said.insert(said.end(),
                        {"勇者は反撃にでた", "勇者の攻撃！！\nネズミに　1あたり4のダメージ"});
        EXPECT_EQ(battle.texts, said) << c.wisdomRoll;
        EXPECT_EQ(Hero().hp, 17) << c.wisdomRoll;
        EXPECT_EQ(Rat().hp, c.strikesBack ? 1 : 5) << c.wisdomRoll;
    }
}

}  // namespace
}  // namespace zem

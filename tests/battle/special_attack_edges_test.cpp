#include "battle/round.h"
#include "core/abilities.h"
#include "core/class_bits.h"
#include "game/party_rules.h"
#include "tests/battle/special_attack_fixture.h"

// The thresholds of the monsters' breath and of the spell seal, and special attacks inside a
// whole round.

namespace zem {
namespace {

using testing::Draws;
using testing::operator+;

using SpecialAttackEdgesTest = testing::SpecialAttackTest;

// A breath halves for a thief or ninja on an agility die above 10 and for anybody on a luck die
// above 10, and spares a member on a second luck die above 17; each of the party's breath
// shields takes a fifth. Ability 78 turns it aside; the dead are passed over.
TEST_F(SpecialAttackEdgesTest, BreathIsHalvedDuckedAndSparedByTheDice) {
    struct Row {
        const char* what;
        Draws draws;
        int damage;
    };
    // One shield: 20 x 0.8 = 16 before the dice.
    const Row rows[] = {
        {"10, 10 and 17 leave it whole", Die(10, 20) + Die(10, 20) + Die(17, 20), 16},
        {"a ducking 11 halves", Die(11, 20) + Die(10, 20) + Die(17, 20), 8},
        {"a lucky 11 halves again", Die(11, 20) + Die(11, 20) + Die(17, 20), 4},
        {"a lucky 18 spares", Die(10, 20) + Die(10, 20) + Die(18, 20), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        game.battle.partyShields.breath = 1;
        Victim(1).classBit = ClassBit::kThief;
        Victim(1).stats[Stat::kAgility] = 20;
        Victim(1).stats[Stat::kLuck] = 20;
        Victim(2).abilities[Ability::kBreathImmune] = 1;
        Victim(3).abilities[Ability::kBreathImmune] = 1;
        Victim(4).conditions = Condition::kDead;
        Script(row.draws + Lands());

        MonsterSpecialAttack(battle, MonsterFighter(game, 1, 1), 36);

        EXPECT_EQ(
            battle.TakeTexts(),
            (std::vector<std::string>{Hurt("は\n炎のブレスを吐いた", "一", row.damage),
                                      Said("は\n炎のブレスを吐いた", "二は攻撃を無効化した！"),
                                      Said("は\n炎のブレスを吐いた", "三は攻撃を無効化した！")}));
        EXPECT_EQ(Victim(1).hp, 30 - row.damage);
    }
}

// A member with the seal stops the six great spells on a die of its luck that shows exactly 5;
// other attacks never roll it.
TEST_F(SpecialAttackEdgesTest, TheSealStopsTheGreatSpellsOnALuckDieOfFive) {
    struct Row {
        int code;
        Draws draws;
        bool sealed;
    };
    const Row rows[] = {
        {117, Die(4, 10), false},
        {117, Die(5, 10), true},
        {117, Die(6, 10), false},
        {118, Die(5, 10), true},
        {120, Die(5, 10), true},
        {123, Die(5, 10), true},
        {128, Die(5, 10), true},
        {133, Die(5, 10), true},
        // not a sealed spell: no die for the seal, and the ogre's spirit wall goes up
        {134, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.code) + (row.sealed ? " sealed" : " not sealed"));
        Reset();
        Victim(3).abilities[Ability::kSpellSeal] = 1;
        Script(row.draws);

        MonsterSpecialAttack(battle, MonsterFighter(game, 1, 1), row.code);

        const std::vector<std::string> texts = battle.TakeTexts();
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
        if (row.sealed) {
            EXPECT_EQ(texts,
                      std::vector<std::string>{"魔物の呪文は\nワルプルギスの夜に封じられた"});
            EXPECT_FALSE(IsDead(Victim(1)));
            EXPECT_FALSE(IsDead(Attacker()));
        } else {
            ASSERT_FALSE(texts.empty());
            EXPECT_NE(texts.front(), "魔物の呪文は\nワルプルギスの夜に封じられた");
        }
    }
}

// The self-destruction spell in a round: everybody is down at its end, so the round is a wipe,
// not a victory over the monster that died with them.
TEST_F(SpecialAttackEdgesTest, TheWholePartyDyingWithTheMonsterEndsTheRoundAsAWipe) {
    for (int entry = 1; entry <= 20; ++entry)
        Attacker().actionTable[entry] = 117;
    // The monster's initiative, then its action die.
    Script(Die(5, 10) + Die(1, 20));

    const RoundResult result = FightRound(battle);

    EXPECT_EQ(result.outcome, RoundOutcome::kWiped);
    EXPECT_TRUE(PartyIsAnnihilated(game, 1));
    EXPECT_EQ(result.texts.back(), "魔物は力尽きて死んでしまった");
}

// A member thrown out in a round moves those behind it up; one who was already dead is not
// counted among those who fell in the round.
TEST_F(SpecialAttackEdgesTest, AMemberThrownOutInARoundLeavesTheFallenAsTheyWere) {
    for (int entry = 1; entry <= 20; ++entry)
        Attacker().actionTable[entry] = 67;
    Victim(2).conditions = Condition::kDead;
    Victim(2).hp = 0;
    // The monster's initiative, its action die, then the member it throws: 一.
    Script(Die(5, 10) + Die(1, 20) + Pick(1));

    const RoundResult result = FightRound(battle);

    EXPECT_EQ(result.outcome, RoundOutcome::kNextInput);
    EXPECT_EQ(game.party.count, 3);
    EXPECT_EQ(At(1)->name, "二");
    EXPECT_EQ(result.fallen, std::vector<Fallen>{});
}

}  // namespace
}  // namespace zem

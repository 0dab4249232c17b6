// The effect codes that work on a whole side or on the battle: shields, naming the monsters,
// the escape, storms and the wish.

#include "tests/battle/spell_fixture.h"

namespace zem {
namespace {

// Every test here redefines this entry as a school-1 spell through DefinePriestSpell.
constexpr int kSpell = 6;

// Goblins in group 1 and orcs in group 2 face the party; the priest has points enough for every
// case of a table.
class SpellFieldTest : public testing::SpellTest {
  protected:
    SpellFieldTest() {
        // 99 points in the priest's school-1, level-1 slot, so the loops never run dry. One goblin
        // stands in group 1 and two orcs in group 2.
        Priest().spellPoints[SpellPointIndex(1, 1)] = 99;
        Monster(1, 1, "ゴブリン");
        Monster(2, 1, "オーク");
        Monster(2, 2, "オーク");
    }

    void DefinePriestSpell(const std::string& name, int effect, int targetType = 0,
                           std::array<std::int16_t, 3> dice = {}, int element = 0) {
        // School 1 is the slot raised to 99 above, so casts from position 2 draw on it.
        DefineSpell(kSpell, name, effect, targetType, dice, element).school = 1;
    }

    std::string CastText(const std::string& spell) {
        return "プリーストは\n" + spell + "の呪文を唱えた";
    }
};

// Three shields of a kind is the cap. The fourth cast prints the no-effect line and the count
// stays at 3, and neither code touches the monsters' shields.
TEST_F(SpellFieldTest, AFourthShieldOfAKindHasNoEffect) {
    const struct {
        int code;
        // Pointer to the SideShields counter this code raises, read through .* below.
        std::int16_t SideShields::*kind;
        std::string raised;
    } cases[] = {
        {46, &SideShields::magic, "パーティーに魔法のシールドが張られた"},
        {47, &SideShields::breath, "パーティーにブレスのシールドが張られた"},
    };
    for (const auto& c : cases) {
        DefinePriestSpell("TATE", c.code);
        game.battle.partyShields = {};
        for (int shield = 1; shield <= 4; ++shield) {
            const SpellOutcome outcome = Cast(2, kSpell, 0);

            const bool raised = shield <= 3;
            EXPECT_EQ(outcome.texts,
                      std::vector<std::string>{CastText("TATE") + "\n" +
                                               (raised ? c.raised : "しかし効果がなかった")})
                << c.code << " shield " << shield;
            EXPECT_EQ(game.battle.partyShields.*c.kind, raised ? shield : 3) << c.code;
        }
        EXPECT_EQ(game.battle.monsterShields.magic, 0);
        EXPECT_EQ(game.battle.monsterShields.breath, 0);
    }
}

TEST_F(SpellFieldTest, CancellingTakesAwayBothKindsOfTheMonstersShields) {
    // Effect 48 zeroes both monster counters and leaves the party's shields as they were.
    DefinePriestSpell("HARAKUDA", 48);
    game.battle.monsterShields = {2, 3};
    game.battle.partyShields = {1, 1};

    const SpellOutcome outcome = Cast(2, kSpell, 0);

    EXPECT_EQ(outcome.texts, std::vector<std::string>{CastText("HARAKUDA") +
                                                      "\nモンスターのシールドを打ち消した"});
    EXPECT_EQ(game.battle.monsterShields.magic, 0);
    EXPECT_EQ(game.battle.monsterShields.breath, 0);
    EXPECT_EQ(game.battle.partyShields.magic, 1);
}

TEST_F(SpellFieldTest, IdentificationNamesTheWholeTargetGroupForTheRestOfTheStay) {
    // Effect 11 with target type 2 sets identified to -1 on every slot of the target group only.
    // It adds kIdentify to the maze flags and keeps kLevitation, and it writes no effect line.
    DefinePriestSpell("MIKIWA", 11, 2);
    game.maze.magicFlags = PartyMagic::kLevitation;

    const SpellOutcome outcome = Cast(2, kSpell, 2);

    for (const Character& slot : game.battle.monsterGroups[2])
        EXPECT_EQ(slot.identified, -1);
    EXPECT_EQ(game.battle.monsterGroups[1][1].identified, 0);
    EXPECT_EQ(game.maze.magicFlags, PartyMagic::kLevitation | PartyMagic::kIdentify);
    EXPECT_EQ(outcome.texts, std::vector<std::string>{CastText("MIKIWA")});
}

TEST_F(SpellFieldTest, EscapingEndsTheBattle) {
    DefinePriestSpell("SARIGA", 58);

    const SpellOutcome outcome = Cast(2, kSpell, 0);

    EXPECT_TRUE(outcome.partyEscaped);
    EXPECT_TRUE(outcome.battleOver);
    EXPECT_EQ(outcome.texts, std::vector<std::string>{CastText("SARIGA")});
}

TEST_F(SpellFieldTest, AStormReplacesTheTargetGroupsLingeringEntryOfItsElement) {
    // Fire is the element, so only group 2's fire entry changes. Its old 9s give way to the
    // spell's dice, roundsLeft becomes 4, and group 1 is untouched.
    DefinePriestSpell("ZARVELKA", 65, 2, {4, 8, 1}, Resist::kFire);
    game.battle.monsterLingering[2][Resist::kFire] = {{9, 9, 9}, 9};

    const SpellOutcome outcome = Cast(2, kSpell, 2);

    const LingeringEffect& storm = game.battle.monsterLingering[2][Resist::kFire];
    EXPECT_EQ(storm.dice, (std::array<std::int16_t, 3>{4, 8, 1}));
    EXPECT_EQ(storm.roundsLeft, 4);
    EXPECT_EQ(game.battle.monsterLingering[1][Resist::kFire].roundsLeft, 0);
    EXPECT_EQ(outcome.texts, std::vector<std::string>{CastText("ZARVELKA")});
}

TEST_F(SpellFieldTest, AStormOfAnElementThatCannotLingerIsDescribed) {
    // Element 0, breath and sleep cannot linger. Each cast records one problem, and group 2's
    // entries stay empty.
    for (const int element : {0, Resist::kBreath, Resist::kSleep}) {
        DefinePriestSpell("ZARVELKA", 65, 2, {4, 8, 1}, element);

        Cast(2, kSpell, 2);
    }
    EXPECT_EQ(problems.problems.size(), 3u);
    EXPECT_EQ(game.battle.monsterLingering[2], LingeringEffects{});
}

TEST_F(SpellFieldTest, AWishCostsALevelAndDoesWhatItsD10Says) {
    DefinePriestSpell("INORIGA", 56);
    // The level the priest loses: 1 hit point off its maximum and no attribute lost.
    std::vector<double> levelLoss{Face(1, 12)};
    // Six Face(2, 5) draws follow the d12, and the d10 for the wish comes after them.
    levelLoss.insert(levelLoss.end(), 6, Face(2, 5));
    const struct {
        int face;
        std::string line;
    } cases[] = {
        {1, "パーティーは全快した"}, {2, "パーティーの魔力が復活した"}, {3, "パーティーは治癒した"},
        {4, "モンスターは沈黙した"}, {5, "モンスターは混乱した"},       {7, ""},
    };
    // The wish sets the priest from level 5 to 4. Face 1 restores the mage to 30 hp, 2 refills the
    // level-3 mage slot to its maximum of 2, 3 cures the poison, 4 silences and 5 confuses orc
    // 2,2, and 7 adds no line.
    for (const auto& c : cases) {
        Priest().level = 5;
        // The point for this cast: a wish of 2 sets every count to its maximum.
        Priest().spellPoints[SpellPointIndex(1, 1)] = 1;
        // Resets the mage every case so only the current face's effect shows.
        Mage().hp = 1;
        Mage().conditions = Condition::kPoisoned;
        Mage().maxSpellPoints[SpellPointIndex(0, 3)] = 2;
        Mage().spellPoints[SpellPointIndex(0, 3)] = 0;
        for (int slot = 1; slot <= 2; ++slot)
            game.battle.monsterGroups[2][slot].conditions = 0;
        std::vector<double> draws = levelLoss;
        draws.push_back(Face(c.face, 10));

        const SpellOutcome outcome = Cast(2, kSpell, 0, draws);

        EXPECT_EQ(Priest().level, 4) << c.face;
        EXPECT_EQ(Mage().hp == 30, c.face == 1) << c.face;
        EXPECT_EQ(Mage().spellPoints[SpellPointIndex(0, 3)] == 2, c.face == 2) << c.face;
        EXPECT_EQ(Mage().conditions == 0, c.face == 3) << c.face;
        EXPECT_EQ(game.battle.monsterGroups[2][2].conditions, c.face == 4   ? Condition::kSilenced
                                                              : c.face == 5 ? Condition::kConfused
                                                                            : 0)
            << c.face;
        EXPECT_EQ(outcome.texts,
                  std::vector<std::string>{c.line.empty() ? CastText("INORIGA")
                                                          : CastText("INORIGA") + "\n" + c.line})
            << c.face;
    }
}

// With face 6, orc 2,1 (class bit 4096) lives, while orc 2,2 (8192 | 1) dies with the goblin, each
// death in its own text. Two kills leave one monster standing, so the battle goes on.
TEST_F(SpellFieldTest, AWishOf6KillsEveryMonsterButTwoKinds) {
    DefinePriestSpell("INORIGA", 56);
    game.battle.monsterGroups[2][1].classBit = 4096;
    game.battle.monsterGroups[2][2].classBit = 8192 | 1;
    std::vector<double> draws{Face(1, 12)};
    draws.insert(draws.end(), 6, Face(2, 5));
    draws.push_back(Face(6, 10));

    const SpellOutcome outcome = Cast(2, kSpell, 0, draws);

    EXPECT_EQ(outcome.texts,
              (std::vector<std::string>{CastText("INORIGA") + "\nゴブリンは\n死んだ・・・",
                                        CastText("INORIGA") + "\nオークは\n死んだ・・・"}));
    EXPECT_EQ(outcome.fallen,
              (std::vector<Fighter>{MonsterFighter(game, 1, 1), MonsterFighter(game, 2, 2)}));
    EXPECT_EQ(game.battle.totals.killed, 2);
    EXPECT_FALSE(outcome.battleOver);
}

}  // namespace
}  // namespace zem

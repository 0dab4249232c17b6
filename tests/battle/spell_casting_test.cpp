/*
 * Tests for CastPartySpell and FindBattleSpell, run through the fixture's Cast helper, which
 * scripts the random draws, casts from a party position and expects every scripted draw to be
 * used. Each test edits a spell record or a caster, casts, then checks the outcome's texts and
 * flags, the caster's spell points, the party's shields and the count of recorded problems. Most
 * cases cast entry 3, whose effect code 46 raises the party's magic shield, so a shield count of 1
 * shows the effect ran. Loops reset the shields, points and items they check before each case,
 * because every case shares one fixture.
 */
#include "battle/spell_casting.h"

#include "core/abilities.h"
#include "core/item_slots.h"
#include "tests/battle/spell_fixture.h"

namespace zem {
namespace {

// Spell table entry the constructor fills in; tests that change its school, level, flags or effect
// edit this same record in place.
constexpr int kShieldSpell = 3;
// Effect code whose success shows as partyShields.magic going up by one and a line about a magic
// shield on the party.
constexpr int kShield = 46;

class SpellCastingTest : public testing::SpellTest {
  protected:
    // Target type 0 acts on the party as a whole, so the tests that cast this entry pass target 0.
    SpellCastingTest() { DefineSpell(kShieldSpell, "TATE", kShield, 0); }

    // Every cast of TATE by the mage starts with this text; effect lines are added after a
    // newline.
    const std::string kCastText = "メイジは\nTATEの呪文を唱えた";
};

// Entry 0 is what FindBattleSpell returns when no name matches. It fails without spending a point
// and, unlike an out-of-range number, records no problem.
TEST_F(SpellCastingTest, AMisspelledSpellFailsAndCostsNothing) {
    const SpellOutcome outcome = Cast(1, 0, 1);

    EXPECT_EQ(outcome.texts, std::vector<std::string>{"メイジは呪文に失敗した"});
    EXPECT_FALSE(outcome.cast);
    EXPECT_FALSE(outcome.pointSpent);
    EXPECT_EQ(MagePoints(1), 3);
    EXPECT_TRUE(problems.problems.empty());
}

// -1, 101 and 5000 lie outside the table. Each fails with the same text as entry 0, but each also
// records one problem, which gives three.
TEST_F(SpellCastingTest, ASpellNumberOutsideTheTableFailsLikeAMisspelledOneAndIsDescribed) {
    for (const int spell : {-1, 101, 5000}) {
        const SpellOutcome outcome = Cast(1, spell, 1);

        EXPECT_EQ(outcome.texts, std::vector<std::string>{"メイジは呪文に失敗した"}) << spell;
        EXPECT_FALSE(outcome.pointSpent) << spell;
    }
    EXPECT_EQ(problems.problems.size(), 3u);
}

// The test expects nobody at position 3, so there is no text and one problem is recorded.
TEST_F(SpellCastingTest, NobodyAtTheCastersPositionIsDescribedAndNothingHappens) {
    const SpellOutcome outcome = Cast(3, kShieldSpell, 0);

    EXPECT_TRUE(outcome.texts.empty());
    EXPECT_EQ(problems.problems.size(), 1u);
}

TEST_F(SpellCastingTest, ASpellThatMayNotBeCastInBattleDoesNothingAndCostsNothing) {
    // With only kOutsideBattle set, the cast text still appears, but no point is spent and no
    // shield is raised.
    game.database.spells.Records()[kShieldSpell].flags = SpellFlag::kOutsideBattle;

    const SpellOutcome outcome = Cast(1, kShieldSpell, 0);

    EXPECT_EQ(outcome.texts, std::vector<std::string>{kCastText + "\nしかし何もおこらなかった"});
    EXPECT_FALSE(outcome.cast);
    EXPECT_EQ(MagePoints(1), 3);
    EXPECT_EQ(game.battle.partyShields.magic, 0);
}

// Each case starts with 3 points in its school and level slot and must end with 2. That covers the
// mage at school 0, levels 1 and 9, and the priest at school 1, level 4, and the text names
// whoever cast.
TEST_F(SpellCastingTest, ACastCostsOnePointOfItsSchoolAndLevelAndItsEffectFollowsTheCastText) {
    const struct {
        std::int16_t school, level;
        int position;
        std::string caster;
    } cases[] = {{0, 1, 1, "メイジ"}, {0, 9, 1, "メイジ"}, {1, 4, 2, "プリースト"}};
    for (const auto& c : cases) {
        SpellDef& spell = game.database.spells.Records()[kShieldSpell];
        spell.school = c.school;
        spell.level = c.level;
        // Resets the shields so every case can expect a count of exactly 1.
        game.battle.partyShields = {};

        const SpellOutcome outcome = Cast(c.position, kShieldSpell, 0);

        EXPECT_EQ(outcome.texts,
                  std::vector<std::string>{c.caster + "は\nTATEの呪文を唱えた\n"
                                                      "パーティーに魔法のシールドが張られた"});
        EXPECT_TRUE(outcome.cast);
        EXPECT_TRUE(outcome.pointSpent);
        EXPECT_EQ(PartyMember(c.position).spellPoints[SpellPointIndex(c.school, c.level)], 2);
        EXPECT_EQ(game.battle.partyShields.magic, 1);
    }
}

// A count of 0, a negative count and level 10 (outside the 1 to 9 the fixture fills) all give the
// same cannot-invoke text. No point is spent, no shield is raised and no problem is recorded.
TEST_F(SpellCastingTest, WithoutAPointLeftOrAtAForbiddenLevelTheSpellCannotBeInvoked) {
    const struct {
        const char* what;
        std::int16_t level;
        std::int16_t points;
    } cases[] = {{"no point left", 1, 0}, {"a count gone wrong", 1, -2}, {"forbidden", 10, 3}};
    for (const auto& c : cases) {
        game.database.spells.Records()[kShieldSpell].level = c.level;
        // Always writes the level-1 slot. In the level-10 case that slot keeps 3, which the check
        // of MagePoints(1) expects to stay unchanged.
        Mage().spellPoints[SpellPointIndex(0, 1)] = c.points;

        const SpellOutcome outcome = Cast(1, kShieldSpell, 0);

        EXPECT_EQ(outcome.texts, std::vector<std::string>{"メイジは\nTATEを発動できなかった"})
            << c.what;
        EXPECT_FALSE(outcome.pointSpent) << c.what;
        EXPECT_EQ(MagePoints(1), c.points) << c.what;
        EXPECT_EQ(game.battle.partyShields.magic, 0) << c.what;
    }
    EXPECT_TRUE(problems.problems.empty());
}

// Silence costs the point whether or not the spell sounds. Without the voice ability the spell
// never sounds; with it, a d10 face of 10 lets it through and 9 does not.
TEST_F(SpellCastingTest, ASilencedCasterStillLosesThePoint) {
    const struct {
        const char* what;
        bool voice;
        std::vector<double> draws;
        bool spoken;
    } cases[] = {
        {"without the voice", false, {}, false},
        {"voice, piety roll just below 10", true, {Face(9, 10)}, false},
        {"voice, piety roll of 10", true, {Face(10, 10)}, true},
    };
    for (const auto& c : cases) {
        Mage().conditions = Condition::kSilenced;
        // -1 stands for having the ability and 0 for lacking it.
        Mage().abilities[Ability::kVoiceThroughSilence] = c.voice ? -1 : 0;
        Mage().spellPoints[SpellPointIndex(0, 1)] = 3;
        game.battle.partyShields = {};

        const SpellOutcome outcome = Cast(1, kShieldSpell, 0, c.draws);

        EXPECT_TRUE(outcome.pointSpent) << c.what;
        EXPECT_EQ(MagePoints(1), 2) << c.what;
        EXPECT_EQ(outcome.cast, c.spoken) << c.what;
        EXPECT_EQ(game.battle.partyShields.magic, c.spoken ? 1 : 0) << c.what;
        // Only the unspoken cases have their text compared.
        if (!c.spoken) {
            EXPECT_EQ(outcome.texts,
                      std::vector<std::string>{kCastText + "\nしかし呪文は音にならなかった"})
                << c.what;
        }
    }
}

// An alchemy spell of level 3 that needs items 30 and 31, by recipe row 4.
class ReagentSpellTest : public testing::SpellTest {
  protected:
    // Recipe row 4 links to this entry through its result column.
    static constexpr int kSpell = 25;

    // Recipe row 4 lists two ingredients, items 30 and 31, and names this spell as its result. The
    // mage holds one of each, in slots 1 and 2.
    ReagentSpellTest() {
        SpellDef& spell = DefineSpell(kSpell, "KAENJIN", kShield, 0);
        spell.school = 2;
        spell.level = 3;
        auto& recipes = game.database.alchemy;
        recipes.At(4, AlchemyColumn::kIngredientCount) = 2;
        recipes.At(4, AlchemyColumn::kFirstIngredient) = 30;
        recipes.At(4, AlchemyColumn::kFirstIngredient + 1) = 31;
        recipes.At(4, AlchemyColumn::kResult) = kSpell;
        PutItem(Mage(), 1, 30, 0, 1);
        PutItem(Mage(), 2, 31, 0, 1);
    }
};

// For this level-3 spell the threshold is 2 × 3 − 1 = 5, so a caster of level 4 fails and level 5
// casts. Reagents, not points, pay: pointSpent stays false, and item 30 leaves the pack only when
// the cast succeeds.
TEST_F(ReagentSpellTest, NeedsTwiceItsLevelLessOneAndEveryIngredient) {
    const struct {
        const char* what;
        std::int32_t level;
        bool withSecondIngredient;
        bool withRecipe;
        bool cast;
    } cases[] = {
        {"level 4", 4, true, true, false},
        {"level 5", 5, true, true, true},
        {"level 5, an ingredient missing", 5, false, true, false},
        {"level 5, no recipe", 5, true, false, false},
    };
    for (const auto& c : cases) {
        Mage().level = c.level;
        // Empties the pack so items used up by an earlier case do not change this one.
        Mage().items = {};
        PutItem(Mage(), 1, 30, 0, 1);
        if (c.withSecondIngredient)
            PutItem(Mage(), 2, 31, 0, 1);
        // A result of 0 breaks the link between the recipe and the spell.
        game.database.alchemy.At(4, AlchemyColumn::kResult) = c.withRecipe ? kSpell : 0;
        game.battle.partyShields = {};

        const SpellOutcome outcome = Cast(1, kSpell, 0);

        EXPECT_EQ(outcome.cast, c.cast) << c.what;
        EXPECT_EQ(outcome.reagentsUsed, c.cast) << c.what;
        EXPECT_FALSE(outcome.pointSpent) << c.what;
        // FindItemSlot giving 0 shows that item 30 is no longer held.
        EXPECT_EQ(FindItemSlot(Mage(), 30) == 0, c.cast) << c.what;
        EXPECT_EQ(game.battle.partyShields.magic, c.cast ? 1 : 0) << c.what;
        if (!c.cast) {
            EXPECT_EQ(outcome.texts,
                      std::vector<std::string>{"メイジは\nKAENJINを発動できなかった"})
                << c.what;
        }
    }
}

// The silenced mage still casts, and item 31 is used up too.
TEST_F(ReagentSpellTest, SilenceDoesNotStopAFlask) {
    Mage().conditions = Condition::kSilenced;

    const SpellOutcome outcome = Cast(1, kSpell, 0);

    EXPECT_TRUE(outcome.cast);
    EXPECT_EQ(FindItemSlot(Mage(), 31), 0);
}

// Lookup ignores case and covers only entries 1 to 99, so a name stored at entry 100 gives 0, just
// like no match.
TEST_F(SpellCastingTest, ATypedNameFindsEntries1To99InAnyCase) {
    DefineSpell(99, "NEMURI", 15, 2);
    DefineSpell(100, "KUROHIGA", 2, 3);

    EXPECT_EQ(FindBattleSpell(game, "tate"), kShieldSpell);
    EXPECT_EQ(FindBattleSpell(game, "Nemuri"), 99);
    EXPECT_EQ(FindBattleSpell(game, "KUROHIGA"), 0);
}

TEST_F(SpellCastingTest, AnUnknownEffectCodeIsDescribedAndTheCastTextStandsAlone) {
    // Effect 99 is unknown. The point is still spent, the cast text stands as the only line, and
    // one problem is recorded.
    game.database.spells.Records()[kShieldSpell].effect = 99;

    const SpellOutcome outcome = Cast(1, kShieldSpell, 0);

    EXPECT_EQ(outcome.texts, std::vector<std::string>{kCastText});
    EXPECT_TRUE(outcome.pointSpent);
    EXPECT_EQ(problems.problems.size(), 1u);
}

TEST_F(SpellCastingTest, BadFieldsOfASpellAreDescribedOnceAndClamped) {
    SpellDef& spell = game.database.spells.Records()[kShieldSpell];
    // Element 40, the negative dice counts and target type 9 are out of range. The cast still
    // succeeds, with four problems recorded.
    spell.element = 40;
    spell.dice = {-1, -6, 0};
    spell.targetType = 9;

    const SpellOutcome outcome = Cast(1, kShieldSpell, 0);

    EXPECT_TRUE(outcome.cast);
    EXPECT_EQ(problems.problems.size(), 4u);
}

TEST_F(SpellCastingTest, ASpellOnAMemberWhoDoesNotMarchIsDescribedAndReachesNobody) {
    // Effect 7 with target type 4 is aimed at position 5, where the test expects nobody to march.
    // No one is reached and one problem is recorded.
    DefineSpell(4, "IYASHI", 7, 4, {1, 8, 0});

    const SpellOutcome outcome = Cast(2, 4, 5);

    EXPECT_EQ(outcome.texts, std::vector<std::string>{"プリーストは\nIYASHIの呪文を唱えた"});
    EXPECT_TRUE(outcome.victims.empty());
    EXPECT_EQ(problems.problems.size(), 1u);
}

}  // namespace
}  // namespace zem

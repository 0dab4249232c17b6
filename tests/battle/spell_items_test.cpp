/*
 * Checks UseItemSpell, which casts an item's spell for member 1 (the mage) and may break the item,
 * and ItemSpellEntry, which maps an item to its spell entry. Use scripts the random draws and then
 * expects every one consumed, so each draw list is exactly what the code takes. That is one break
 * roll after a successful cast, and no draw when nothing is cast. The wand casts TATE, and the
 * shield text and partyShields.magic show that the cast landed.
 */
#include "battle/spell_casting.h"

#include "core/item_slots.h"
#include "tests/battle/spell_fixture.h"

namespace zem {
namespace {

constexpr int kWand = 200;
constexpr int kBrokenWand = 201;
constexpr int kSpell = 5;

// The mage carries a wand that casts a shield and breaks at 30 % into a broken wand.
class SpellItemsTest : public testing::SpellTest {
  protected:
    // The wand breaks on a roll below 30 and turns into kBrokenWand; both items are kind 5.
    SpellItemsTest() {
        SpellDef& shield = DefineSpell(kSpell, "TATE", 46, 0);
        shield.school = 1;
        ItemDef& wand = Item(kWand);
        wand.kind = 5;
        wand.spell = kSpell;
        wand.useBreakChance = 30;
        wand.successor = kBrokenWand;
        Item(kBrokenWand).kind = 5;
        PutItem(Mage(), 1, kWand, 0, 1);
    }

    ItemDef& Item(int item) {
        return game.database.items.Records()[static_cast<std::size_t>(item)];
    }

    // The trailing 0 is passed as the target. A draw left over fails the test, so a case cannot
    // pass while skipping a roll.
    SpellOutcome Use(int item, const std::vector<double>& draws) {
        game.random.Script(draws);
        SpellOutcome outcome = UseItemSpell(battle, 1, item, 0);
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
        return outcome;
    }
};

TEST_F(SpellItemsTest, TheItemBreaksIntoItsSuccessorWhenTheBreakRollIsBelowItsChance) {
    const struct {
        int roll;
        bool broken;
    } cases[] = {{29, true}, {30, false}};
    // 29 breaks and 30 does not, so the check is strictly below useBreakChance; the cast and its
    // texts are the same either way.
    for (const auto& c : cases) {
        // Items and shields are reset each pass so every case starts from one wand in slot 1 and
        // no shields.
        Mage().items = {};
        PutItem(Mage(), 1, kWand, 0, 1);
        game.battle.partyShields = {};

        const SpellOutcome outcome = Use(kWand, {Percent(c.roll)});

        EXPECT_EQ(outcome.itemUsedUp, c.broken) << c.roll;
        EXPECT_EQ(FindItemSlot(Mage(), kWand) == 0, c.broken) << c.roll;
        EXPECT_EQ(FindItemSlot(Mage(), kBrokenWand) != 0, c.broken) << c.roll;
        EXPECT_TRUE(outcome.cast) << c.roll;
        EXPECT_EQ(outcome.texts, std::vector<std::string>{"メイジは\nTATEの呪文を唱えた\n"
                                                          "パーティーに魔法のシールドが張られた"})
            << c.roll;
    }
}

TEST_F(SpellItemsTest, AnItemWithoutASuccessorIsSimplyUsedUp) {
    Item(kWand).successor = 0;

    const SpellOutcome outcome = Use(kWand, {Percent(1)});

    EXPECT_TRUE(outcome.itemUsedUp);
    // Every slot is empty: the wand was removed and nothing took its place.
    EXPECT_EQ(Mage().items, (std::array<std::int16_t, kItemSlots + 1>{}));
}

TEST_F(SpellItemsTest, ASuccessorOutsideTheItemTableIsDescribedAndNotGiven) {
    // 900 lies outside the item table. The wand is still removed, but no item is given in its
    // place and one problem is recorded.
    Item(kWand).successor = 900;

    const SpellOutcome outcome = Use(kWand, {Percent(1)});

    EXPECT_TRUE(outcome.itemUsedUp);
    EXPECT_EQ(Mage().items, (std::array<std::int16_t, kItemSlots + 1>{}));
    EXPECT_EQ(problems.problems.size(), 1u);
}

TEST_F(SpellItemsTest, ASpellThatMayNotBeCastInBattleDoesNothingAndTheItemStays) {
    // With only kOutsideBattle set, the spell is refused in battle. No draw is taken, the texts
    // end with nothing happening, and the wand stays.
    game.database.spells.Records()[kSpell].flags = SpellFlag::kOutsideBattle;

    const SpellOutcome outcome = Use(kWand, {});

    EXPECT_EQ(outcome.texts,
              std::vector<std::string>{"メイジは\nTATEの呪文を唱えた\nしかし何もおこらなかった"});
    EXPECT_FALSE(outcome.cast);
    EXPECT_NE(FindItemSlot(Mage(), kWand), 0);
}

TEST_F(SpellItemsTest, AnItemNoLongerCarriedCastsNothing) {
    // With the wand in no slot, nothing is cast, nothing is used up and no broken wand appears.
    Mage().items = {};

    const SpellOutcome outcome = Use(kWand, {});

    EXPECT_FALSE(outcome.cast);
    EXPECT_FALSE(outcome.itemUsedUp);
    EXPECT_EQ(FindItemSlot(Mage(), kBrokenWand), 0);
}

TEST_F(SpellItemsTest, ItemsNeitherCostSpellPointsNorFallSilent) {
    // Percent(99) does not break the wand. Silence does not stop the item's cast, and the mage's 3
    // points stay.
    Mage().conditions = Condition::kSilenced;

    const SpellOutcome outcome = Use(kWand, {Percent(99)});

    EXPECT_TRUE(outcome.cast);
    EXPECT_FALSE(outcome.pointSpent);
    EXPECT_EQ(Mage().spellPoints[SpellPointIndex(1, 1)], 3);
    EXPECT_EQ(game.battle.partyShields.magic, 1);
}

TEST_F(SpellItemsTest, AnItemFindsTheFirstSpellWithItsNumberAlsoWhenItHoldsAnAlchemySpell) {
    // Entries 5 and 9 both carry number 77, and the lookup returns the first, 5. 2077 resolves to
    // the same entry and spell 0 to none, while item numbers 0, -3 and 847 lie outside the table
    // and give 0.
    game.database.spells.Records()[kSpell].number = 77;
    DefineSpell(9, "MIRIT", 46, 0).number = 77;
    Item(kWand).spell = 77;

    EXPECT_EQ(ItemSpellEntry(game.database, kWand), kSpell);
    Item(kWand).spell = 2077;
    EXPECT_EQ(ItemSpellEntry(game.database, kWand), kSpell);
    Item(kWand).spell = 0;
    EXPECT_EQ(ItemSpellEntry(game.database, kWand), 0);
    for (const int outside : {0, -3, 847})
        EXPECT_EQ(ItemSpellEntry(game.database, outside), 0) << outside;
}

TEST_F(SpellItemsTest, AnItemWithoutASpellIsDescribedAndNothingHappens) {
    // A wand with spell 0 takes no draw, records one problem, shows only the nothing-happened text
    // and stays carried.
    Item(kWand).spell = 0;

    const SpellOutcome outcome = Use(kWand, {});

    EXPECT_EQ(outcome.texts, std::vector<std::string>{"しかし何もおこらなかった"});
    EXPECT_EQ(problems.problems.size(), 1u);
    EXPECT_NE(FindItemSlot(Mage(), kWand), 0);
}

}  // namespace
}  // namespace zem

/*
 * Tests the spell lookups: FindSpellByName compares a typed name without regard to case against
 * each entry's name, including a name set through the message table, and returns the first match
 * up to a last entry or 0; FindSpellByNumber returns the first entry carrying a number, with a
 * last entry beyond the table stopping at its end.
 */
#include "game/spell_lookup.h"

#include <gtest/gtest.h>

#include "data/record_texts.h"
#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

class SpellLookupTest : public ::testing::Test {
  protected:
    // Gives direct access to a spell record by its table index.
    SpellDef& Spell(int entry) { return game.database.spells.Records()[entry]; }

    testing::ScriptedUi ui;
    testing::RecordingMusic music;
    Game game{ui, music, 1};
};

TEST_F(SpellLookupTest, ATypedNameFindsTheFirstEntryOfThatNameWhateverItsCase) {
    Spell(4).name = "HOMURA";
    Spell(7).name = "HOMURA";
    // Entry 9 has no record name set; its name comes only from the message table and is still
    // found.
    game.messages.Set(RecordMessage::kSpellName + 9, "NEMURI");

    EXPECT_EQ(FindSpellByName(game, "homura", 99), 4);
    EXPECT_EQ(FindSpellByName(game, "NeMuRi", 99), 9);
    // The search stops at entry 8, before the only NEMURI at 9, so nothing is found.
    EXPECT_EQ(FindSpellByName(game, "NEMURI", 8), 0);
    // A prefix is not a match.
    EXPECT_EQ(FindSpellByName(game, "HOMUR", 99), 0);
}

TEST_F(SpellLookupTest, AnEmptyNameFindsNothingThoughUnnamedEntriesExist) {
    // An empty name returns 0 rather than matching an entry whose name is empty.
    EXPECT_EQ(FindSpellByName(game, "", 99), 0);
}

TEST_F(SpellLookupTest, AnItemsNumberFindsTheFirstEntryThatCarriesIt) {
    Spell(10).number = 31;
    Spell(20).number = 31;
    Spell(100).number = 55;

    EXPECT_EQ(FindSpellByNumber(game.database, 31, 100), 10);
    EXPECT_EQ(FindSpellByNumber(game.database, 55, 100), 100);
    // A last entry of 94 stops before entry 100.
    EXPECT_EQ(FindSpellByNumber(game.database, 55, 94), 0);
}

TEST_F(SpellLookupTest, ALastEntryBeyondTheTableStopsAtItsEnd) {
    Spell(100).number = 55;

    // A last entry of 5000 is cut to the table's end, which still reaches entry 100.
    EXPECT_EQ(FindSpellByNumber(game.database, 55, 5000), 100);
    EXPECT_EQ(FindSpellByNumber(game.database, 56, 5000), 0);
}

}  // namespace
}  // namespace zem

/*
 * Tests ReadSaveSource, which reads a TOML description of a save into a SaveState and gathers
 * errors, each with a file and line, instead of stopping at the first. Each test writes a file
 * into a TempFolder, reads it, and checks either the state it fills or that exactly one error is
 * reported, turned into text by Describe as the file, the line and the message. Whatever the
 * source leaves out stays at its default.
 */
#include "data/save_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "data/name_codes.h"
#include "tests/support/content_errors.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using ::testing::HasSubstr;
using testing::Listed;
using testing::TempFolder;

TEST(SaveSource, ReadsTheGameStateTheRosterAndTheTallies) {
    TempFolder folder;
    const auto file = folder.Write("save.toml",
                                   "[gameState]\n"
                                   "19 = 2\n"
                                   "40-42 = 1\n"
                                   "[monsterKills]\n"
                                   "824 = 7\n"
                                   "[itemsObtained]\n"
                                   "6 = 3\n"
                                   "[shopStock]\n"
                                   "846 = 2\n"
                                   "[[roster]]\n"
                                   "index = 7\n"
                                   "name = \"灰原ミツキ\"\n"
                                   "level = 4\n"
                                   "gold = 250.5\n"
                                   "stats = { strength = 15, luck = 9 }\n"
                                   "items = { 2 = 17 }\n"
                                   "abilities = { 94 = -1 }\n"
                                   "[[roster]]\n"
                                   "index = 50\n"
                                   "slot = 3\n"
                                   "name = \"Bob\"\n");

    const SaveSource source = ReadSaveSource(file);

    ASSERT_TRUE(source.errors.empty()) << Listed(source.errors);
    const SaveState& state = source.state;
    EXPECT_EQ(state.gameState[19], 2);
    // The key 40-42 is an inclusive range: words 40, 41 and 42 get 1, and 43 is untouched.
    EXPECT_EQ(state.gameState[40], 1);
    EXPECT_EQ(state.gameState[42], 1);
    EXPECT_EQ(state.gameState[43], 0);
    EXPECT_EQ(state.monsterKills[824], 7);
    EXPECT_EQ(state.itemsObtained[6], 3);
    EXPECT_EQ(state.shopStock[846], 2);

    const Character& mitsuki = state.roster[7];
    EXPECT_EQ(mitsuki.slot, 7) << "a character's slot is its index unless given";
    EXPECT_EQ(mitsuki.name, "灰原ミツキ");
    // Only name was given; the reader also fills nameCodes from it, and those codes decode back to
    // the same text.
    EXPECT_EQ(DecodeNameCodes(mitsuki.nameCodes, 1, 50), "灰原ミツキ");
    EXPECT_EQ(mitsuki.level, 4);
    EXPECT_EQ(mitsuki.gold, 250.5f);
    // stats is an inline table keyed by stat name, while items and abilities are keyed by index.
    EXPECT_EQ(mitsuki.stats[Stat::kStrength], 15);
    EXPECT_EQ(mitsuki.stats[Stat::kLuck], 9);
    EXPECT_EQ(mitsuki.items[2], 17);
    EXPECT_EQ(mitsuki.abilities[94], -1);
    // A field that is not given stays zero, as hp shows.
    EXPECT_EQ(mitsuki.hp, 0);

    // Bob gives slot = 3, so his slot differs from his index 50.
    EXPECT_EQ(state.roster[50].slot, 3);
    EXPECT_EQ(state.roster[50].name, "Bob");
    // Slots nobody wrote, including the working slot 0 and the neighbours of 7 and 50, equal a
    // default Character.
    for (const int empty : {0, 1, 6, 8, 49})
        EXPECT_EQ(state.roster[empty], Character{}) << empty;
}

// One source that must fail: its file text, the line the error must point at, and the message
// after file and line.
struct SaveFault {
    const char* name;
    std::string source;
    int line;
    const char* text;  // what the error says after the file and line
};

const SaveFault kSaveFaults[] = {
    {"unknown character field", "[[roster]]\nindex = 2\nhpp = 3\n", 3,
     "roster 2, hpp: is not a field of roster"},
    {"index beyond the roster", "\n[[roster]]\nindex = 51\n", 3,
     "roster, index: 51 is outside 1..50"},
    {"the working slot 0", "[[roster]]\nindex = 0\n", 2, "roster, index: 0 is outside 1..50"},
    {"index missing", "[[roster]]\nname = \"x\"\n", 1,
     "roster, index: is missing; every entry gives its own number"},
    {"wrong type", "[[roster]]\nindex = 2\nlevel = \"high\"\n", 3,
     "roster 2, level: expects a whole number"},
    {"name too long", "[[roster]]\nindex = 2\nname = \"" + std::string(51, 'x') + "\"\n", 3,
     "roster 2, name: is 51 characters long; it holds at most 50"},
    {"name codes given", "[[roster]]\nindex = 2\nnameCodes = [0, 5]\n", 3,
     "roster 2, nameCodes: names are given as text, in name"},
    {"second name as text", "[[roster]]\nindex = 2\naltName = \"x\"\n", 3,
     "roster 2, altName: the save keeps no second name as text; give altNameCodes"},
    {"game-state word beyond 100", "[gameState]\n19 = 2\n101 = 1\n", 3,
     "save, gameState: \"101\" is not an index or range within 0..100"},
    {"unknown section", "[party]\ncount = 1\n", 1, "save, party: is not a field of save"},
    {"roster not a list of characters", "[roster]\nindex = 2\n", 1,
     "save, roster: write each character as a [[roster]] table"},
};

TEST(SaveSource, EachFaultNamesItsFileLineAndField) {
    for (const SaveFault& fault : kSaveFaults) {
        SCOPED_TRACE(fault.name);
        TempFolder folder;
        const auto file = folder.Write("save.toml", fault.source);
        const SaveSource source = ReadSaveSource(file);
        // Each fault must give exactly one error, so one fault never leads to further messages.
        ASSERT_EQ(source.errors.size(), 1u) << Listed(source.errors);
        EXPECT_EQ(Describe(source.errors[0]),
                  file.string() + ":" + std::to_string(fault.line) + ": " + fault.text);
    }
}

TEST(SaveSource, ACharacterGivenTwiceNamesBothPlacesAndTheFirstStays) {
    TempFolder folder;
    const auto file = folder.Write("save.toml",
                                   "[[roster]]\nindex = 5\nlevel = 1\n\n"
                                   "[[roster]]\nindex = 5\nlevel = 9\n");
    const SaveSource source = ReadSaveSource(file);
    ASSERT_EQ(source.errors.size(), 1u) << Listed(source.errors);
    EXPECT_EQ(Describe(source.errors[0]),
              file.string() + ":5: roster 5: is given twice; it was first given at " +
                  file.string() + ":1");
    // The second entry is dropped whole, so level keeps the 1 from the first.
    EXPECT_EQ(source.state.roster[5].level, 1);
}

TEST(SaveSource, AMissingOrMalformedFileIsAnErrorNotACrash) {
    TempFolder folder;
    // A file that is not there still gives a SaveSource, with one error and no exception.
    const SaveSource missing = ReadSaveSource(folder / "none.toml");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_THAT(Describe(missing.errors[0]), HasSubstr("none.toml: is not a file"));

    const auto broken = folder.Write("broken.toml", "[[roster]]\nindex = 2\nname = \"open\n");
    const SaveSource malformed = ReadSaveSource(broken);
    ASSERT_EQ(malformed.errors.size(), 1u);
    EXPECT_EQ(malformed.errors[0].file, broken);
    EXPECT_EQ(malformed.errors[0].line, 3);
}

}  // namespace
}  // namespace zem

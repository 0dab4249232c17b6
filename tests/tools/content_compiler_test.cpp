/*
 * Tests the content compiler from source folders through to compiled data. The shipped content
 * must compile without errors and write the database, message and starter save files. Small
 * sources written into a TempFolder check how fields, keyed arrays, grids, names and texts land in
 * the database and the message table. A table of faulty sources checks that each error names its
 * file, line and field. Helpers find an error by its field and text, and split keyword messages at
 * commas.
 */
#include "data/content_compiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/character.h"
#include "data/name_codes.h"
#include "data/record_texts.h"
#include "tests/support/content_errors.h"
#include "tests/support/saved_game.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using ::testing::HasSubstr;
using testing::Listed;
using testing::ReadSavedGame;
using testing::TempFolder;

// The first error about `field` whose text holds `text`, or nothing.
const ContentError* FindError(const CompiledContent& content, std::string_view field,
                              std::string_view text) {
    // The field must match exactly, while the text matches as a substring. An empty text therefore
    // matches any error about that field, which the syntax-error case uses with an empty field as
    // well.
    for (const ContentError& error : content.errors) {
        if (error.problem.field == field && error.problem.text.find(text) != std::string::npos)
            return &error;
    }
    return nullptr;
}

std::vector<std::string> SplitAtCommas(std::string_view text) {
    // The list starts with one empty word, so text without commas is a single word and a trailing
    // comma leaves an empty last word: "a,b," gives "a", "b" and "".
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (c == ',')
            words.emplace_back();
        else
            words.back().push_back(c);
    }
    return words;
}

TEST(ContentCompiler, TheDefaultContentBuildsTheStandardFileTheNamesAndTheStarterSave) {
    const CompiledContent content = CompileContent(ZEM_CONTENT_DIR);
    ASSERT_TRUE(content.errors.empty()) << Listed(content.errors);
    TempFolder folder;
    // An empty string means the writing succeeded.
    ASSERT_EQ(WriteCompiledContent(content, folder.Path()), "");

    // Every string of the file is empty; the names the player types and reads are messages.
    const auto file = folder.Path() / kDatabaseFileName;
    // The database file must be exactly the size the loader expects.
    EXPECT_EQ(std::filesystem::file_size(file), kDatabaseFileSize);
    std::string problems;
    const MessageTable messages = MessageTable::Load(folder.Path() / kMessageFileName, problems);
    // A record's name is the message at the base number plus the record number, so spell 1's name
    // is message kSpellName + 1.
    EXPECT_EQ(messages.Text(RecordMessage::kSpellName + 1), "HOMURA");
    EXPECT_FALSE(messages.Text(RecordMessage::kTrapName + 2).empty());
    EXPECT_FALSE(messages.Text(RecordMessage::kSkillName + 1).empty());

    // A new game finds the shop stocked.
    const SaveState starter = ReadSavedGame(folder.Path() / "zem_starter_save.dat");
    // At least one shop slot must have a positive count.
    EXPECT_TRUE(std::any_of(starter.shopStock.begin(), starter.shopStock.end(),
                            [](std::int32_t count) { return count > 0; }));

    GameDatabase db;
    EXPECT_EQ(LoadGameDatabase(file, db), "");
    EXPECT_EQ(db.monsters.Find(1)->name, "洞窟ネズミ");
    EXPECT_EQ(db.monsters.Find(1)->altName, "小さな獣");
    EXPECT_EQ(db.items.Find(1)->name, "灰鉄の剣");
    EXPECT_EQ(db.items.Find(1)->altName, "剣");

    // Floor 1 must offer at least one encounter.
    const FloorEncounterList floorOne = BuildFloorEncounterList(db, 1);
    EXPECT_FALSE(floorOne.entries.empty());
    // The party steps in at (0, 0) facing south: not into rock, and not against a wall.
    EXPECT_FALSE(db.maze.Wall(1, 0, 0) == 15 && db.maze.Door(1, 0, 0) == 0);
    // This is a bit test: the kSouth plane of the start square must be clear, so the first step
    // south is open.
    EXPECT_EQ(db.maze.Wall(1, 0, 0) & MazePlanes::kSouth, 0);
}

TEST(ContentCompiler, TheDefaultMessagesHoldTheEndingTheWipeAndTheKeywords) {
    const CompiledContent content = CompileContent(ZEM_CONTENT_DIR);
    TempFolder folder;
    ASSERT_EQ(WriteCompiledContent(content, folder.Path()), "");
    std::string problems;
    const MessageTable messages = MessageTable::Load(folder.Path() / kMessageFileName, problems);
    // Loading the messages must report no problems at all.
    EXPECT_EQ(problems, "");

    // The ending is checked by its opening words, and the five messages that follow only by being
    // present.
    EXPECT_TRUE(messages.Text(200).starts_with("おめでとうございます"));
    for (int number = 201; number <= 205; ++number)
        EXPECT_FALSE(messages.Text(number).empty()) << number;
    EXPECT_EQ(messages.Text(1060), "パーティーは全滅した");

    // Messages 9500 and 9501 are read as one list. Since 9500 must end with a comma (see the fault
    // table), joining them cannot fuse two keywords.
    std::string joined(messages.Text(9500));
    joined += messages.Text(9501);
    const std::vector<std::string> keywords = SplitAtCommas(joined);
    for (const char* word : {"こんにちは", "ギルガメッシュ", "ＧＩＬＧＡＭＥＳＨ", "バベルの塔",
                             "錬金術", "バビロニア帝国"}) {
        EXPECT_NE(std::find(keywords.begin(), keywords.end(), word), keywords.end()) << word;
    }
    // No keyword may be empty, which catches a doubled comma or a comma at the very end of 9501.
    EXPECT_EQ(std::find(keywords.begin(), keywords.end(), ""), keywords.end());
}

// This describes one faulty source file and the error it must produce.
struct SourceFault {
    const char* name;
    const char* file;
    const char* source;
    // The line is 1-based and is the line of the named field, or of the entry header when the
    // error concerns the entry as a whole. Problems with the whole file use 0.
    int line;
    const char* field;
    const char* text;
};

const SourceFault kSourceFaults[] = {
    {"unknown field", "items.toml", "[[item]]\nnumber = 1\ncolour = 3\n", 3, "colour",
     "is not a field of items"},
    {"value wider than its field", "spells.toml", "[[spell]]\nnumber = 1\nlevel = 40000\n", 3,
     "level", "40000 is outside -32768..32767"},
    {"whole number expected", "spells.toml", "[[spell]]\nnumber = 1\nlevel = 1.5\n", 3, "level",
     "expects a whole number"},
    {"name too long", "monsters/a.toml",
     "[[monster]]\nnumber = 4\nname = "
     "\"アアアアアアアアアアアアアアアアアアアアアアアアアアアアアアア\"\n",
     3, "name", "is 31 characters long; it holds at most 30"},
    {"unidentified name too long", "items/b.toml",
     "[[item]]\nnumber = 2\n\naltName = \"イイイイイイイイイイイイイイイイイイイイイ\"\n", 4,
     "altName", "is 21 characters long; it holds at most 20"},
    {"character the code page lacks", "spells.toml", "[[spell]]\nnumber = 1\nname = \"A😀\"\n", 3,
     "name", "CP932"},
    {"control character in a name", "items.toml", "[[item]]\nnumber = 1\nname = \"a\\tb\"\n", 3,
     "name", "control character"},
    {"array expected", "monsters.toml", "[[monster]]\nnumber = 1\ngroupDice = \"1d4\"\n", 3,
     "groupDice", "expects an array"},
    {"too many values", "encounters.toml", "[[encounter]]\nrow = 1\ngroups = [1, 2, 3, 4, 5]\n", 3,
     "groups", "has 5 values; it holds 4"},
    {"unknown index name", "monsters.toml",
     "[[monster]]\nnumber = 1\n[monster.resistances]\nfire = 5\nlava = 5\n", 5, "resistances",
     "\"lava\" is not an index"},
    {"index outside the array", "items.toml", "[[item]]\nnumber = 1\neffectChances = { 14 = 5 }\n",
     3, "effectChances", "within 15..33"},
    {"number missing", "items.toml", "\n[[item]]\nname = \"x\"\n", 2, "number", "is missing"},
    {"number beyond the table", "items.toml", "[[item]]\nnumber = 847\n", 2, "number",
     "847 is outside 0..846"},
    {"name given as text and as codes", "items.toml",
     "[[item]]\nnumber = 1\nname = \"剣\"\nnameCodes = [0, 5]\n", 4, "nameCodes", "not both"},
    {"float bytes that are no hexadecimal", "monsters.toml",
     "[[monster]]\nnumber = 1\ngold = \"0x7FC0000G\"\n", 3, "gold", "four bytes"},
    {"summon rows given as lookup rows too", "battle_lookup.toml",
     "[[battleLookup]]\nrow = 8\nvalues = [1, 2, 3]\n[[summon]]\ncode = 91\n", 5, "code",
     "summons from row 8"},
    {"square outside the floor", "floors/floor02.toml", "[[square]]\nfloor = 2\nx = 20\ny = 0\n", 3,
     "x", "20 is outside 0..19"},
    {"square given twice", "floors/floor02.toml",
     "[[square]]\nfloor = 2\nx = 1\ny = 0\n[[square]]\nfloor = 2\nx = 1\ny = 0\nwalls = 3\n", 5, "",
     "square (1, 0) is given twice"},
    {"unknown section", "things.toml", "[[weapon]]\nnumber = 1\n", 1, "weapon", "no section"},
    {"section not an array of tables", "items.toml", "[item]\nnumber = 1\n", 1, "item", "[[item]]"},
    {"recipe both casting and making", "alchemy.toml",
     "[[alchemy]]\nrow = 1\ningredients = [1, 1]\nspell = 1\nitem = 1\n", 4, "spell",
     "either spell"},
    {"offers given twice", "inhabitants.toml",
     "[[inhabitant]]\nnumber = 1\nvalues = [0, 0, 5]\noffers = [5]\n", 4, "offers", "not both"},
    {"control character in a message", "messages.toml", "[messages]\n5 = \"a\\tb\"\n", 2, "",
     "control character"},
    {"message key that is no number", "messages.toml", "[messages]\nhello = \"x\"\n", 2, "",
     "is no message number"},
    {"keyword messages that run together", "messages.toml",
     "[messages]\n9500 = \"こんにちは,塔\"\n9501 = \"魔法\"\n", 2, "", "does not end with a comma"},
    {"text for the message table and stored as well", "traps.toml",
     "[[trap]]\nnumber = 1\ntext = \"罠\"\nstoredText = \"罠\"\n", 4, "storedText", "not both"},
    {"name given as a message too", "spells.toml",
     "[[spell]]\nnumber = 1\nname = \"HOMURA\"\n[messages]\n40001 = \"HONOO\"\n", 3, "name",
     "is message 40001, which"},
    {"spell without a name", "spells.toml", "[[spell]]\nnumber = 1\nlevel = 1\n", 1, "name",
     "is empty, so nobody can type it"},
    {"starter save read as a save, not as tables", "start/save.toml", "[[spell]]\nnumber = 1\n", 1,
     "spell", "is not a field of save"},
    {"floor drawing misnamed", "floors/level1.txt", "", 0, "", "floorNN.txt"},
    {"syntax error", "spells.toml", "[[spell]]\nnumber = 1\nname = \"HOMURA\n", 3, "", ""},
};

// SCOPED_TRACE names the failing case, and each case gets a fresh folder.
TEST(ContentCompiler, EachSourceFaultNamesItsFileLineAndField) {
    for (const SourceFault& fault : kSourceFaults) {
        SCOPED_TRACE(fault.name);
        TempFolder folder;
        // Write returns the full path, which is what the error's file must equal.
        const auto file = folder.Write(fault.file, fault.source);
        const CompiledContent content = CompileContent(folder.Path());
        const ContentError* error = FindError(content, fault.field, fault.text);
        // ASSERT returns from the test, so the cases after the first one with a missing error do
        // not run.
        ASSERT_NE(error, nullptr) << Listed(content.errors);
        EXPECT_EQ(error->file, file);
        EXPECT_EQ(error->line, fault.line);
    }
}

TEST(ContentCompiler, AnEntryGivenTwiceNamesBothPlaces) {
    TempFolder folder;
    const auto first = folder.Write("items/weapons.toml", "[[item]]\nnumber = 1\nkind = 1\n");
    const auto second = folder.Write("items/zz.toml", "# again\n[[item]]\nnumber = 1\n");
    const CompiledContent content = CompileContent(folder.Path());
    const ContentError* error = FindError(content, "", "is given twice");
    ASSERT_NE(error, nullptr) << Listed(content.errors);
    EXPECT_EQ(error->file, second);
    EXPECT_EQ(error->line, 2);
    EXPECT_THAT(error->problem.text, HasSubstr(first.string() + ":1"));
}

TEST(ContentCompiler, CrossReferencesPointAtTheFieldThatMakesThem) {
    TempFolder folder;
    const auto items = folder.Write("items.toml",
                                    "[[item]]\nnumber = 1\nname = \"杖\"\n"
                                    "successor = 99\n");
    const auto encounters = folder.Write("encounters.toml",
                                         "[[encounter]]\nrow = 3\nfloor = 1\n"
                                         "groups = [7]\n");
    const auto summons =
        folder.Write("battle_lookup.toml", "[[summon]]\ncode = 91\n\nmonsters = [0, 900]\n");
    const CompiledContent content = CompileContent(folder.Path());

    struct Expected {
        std::filesystem::path file;
        int line;
        const char* table;
        int entry;
        const char* field;
        const char* text;
    };
    // Summon code 91 is reported against table battleLookup, entry 8, which matches the "summons
    // from row 8" fault above.
    const Expected expected[] = {
        {items, 4, "items", 1, "successor", "item 99 is not defined"},
        {encounters, 4, "encounters", 3, "groups", "monster 7 is not defined"},
        {summons, 4, "battleLookup", 8, "monsters", "monster 900 is outside"},
    };
    // The exact count means these three are the only errors.
    ASSERT_EQ(content.errors.size(), std::size(expected)) << Listed(content.errors);
    for (const Expected& e : expected) {
        const ContentError* error = FindError(content, e.field, e.text);
        ASSERT_NE(error, nullptr) << e.text << "\n" << Listed(content.errors);
        EXPECT_EQ(error->file, e.file);
        EXPECT_EQ(error->line, e.line);
        EXPECT_EQ(error->problem.table, e.table);
        EXPECT_EQ(error->problem.entry, e.entry);
    }
}

TEST(ContentCompiler, KeyedArraysUseTheGamesIndexesAndNames) {
    TempFolder folder;
    // Keys may be index names or numbers, and a key such as 1-3 covers a range of indexes.
    folder.Write("monsters.toml", R"([[monster]]
number = 5
effectChances = { sleep = 30, 33 = 4 }
resistances = { fear = 100, 3 = 7 }
damageMultipliers = { physical = 0.5, loss = 2 }
stats = { agility = 12 }
actionTable = { 1-3 = 1, 20 = 2 }
abilities = { 94 = -1 }
groupDice = [1, 2, 0]
)");
    const CompiledContent content = CompileContent(folder.Path());
    const Character& monster = *content.database.monsters.Find(5);

    EXPECT_EQ(monster.slot, 5);
    EXPECT_EQ(monster.effectChances[Resist::kSleep], 30);
    // Key 33 and the name loss reach the same slot, so the numeric key sets kLoss.
    EXPECT_EQ(monster.effectChances[Resist::kLoss], 4);
    // Indexes that are not given stay 0.
    EXPECT_EQ(monster.effectChances[Resist::kFear], 0);
    EXPECT_EQ(monster.resistances[Resist::kFear], 100);
    // The key 3 lands at kBreath, so numbers index the same array that the names do.
    EXPECT_EQ(monster.resistances[Resist::kBreath], 7);
    EXPECT_EQ(monster.damageMultipliers[Resist::kPhysical], 0.5f);
    EXPECT_EQ(monster.damageMultipliers[Resist::kLoss], 2.0f);
    // A monster takes damage whole unless its multiplier is given.
    EXPECT_EQ(monster.damageMultipliers[Resist::kFire], 1.0f);
    EXPECT_EQ(monster.stats[Stat::kAgility], 12);
    EXPECT_EQ(monster.stats[Stat::kStrength], 0);
    // The range 1-3 sets each roll from 1 to 3 and stops there, so roll 4 keeps 0.
    for (int roll = 1; roll <= 3; ++roll)
        EXPECT_EQ(monster.actionTable[roll], 1) << roll;
    EXPECT_EQ(monster.actionTable[4], 0);
    EXPECT_EQ(monster.actionTable[20], 2);
    // Negative values are kept as given.
    EXPECT_EQ(monster.abilities[94], -1);
}

TEST(ContentCompiler, AWrongValueForARangeIsReportedOnce) {
    TempFolder folder;
    // One bad value covers twenty indexes.
    folder.Write("monsters.toml", "[[monster]]\nnumber = 1\nactionTable = { 1-20 = \"x\" }\n");
    const CompiledContent content = CompileContent(folder.Path());
    const auto about =
        std::count_if(content.errors.begin(), content.errors.end(),
                      [](const ContentError& e) { return e.problem.field == "actionTable"; });
    // The whole range produces one error rather than one per index.
    EXPECT_EQ(about, 1) << Listed(content.errors);
    EXPECT_NE(FindError(content, "actionTable", "expects a whole number"), nullptr);
}

TEST(ContentCompiler, NamesTravelAsNameCodesWithTheTextFieldsEmpty) {
    TempFolder folder;
    folder.Write("a.toml",
                 "[[item]]\nnumber = 8\nname = \"黒曜の欠片\"\naltName = \"欠片\"\n"
                 "[[monster]]\nnumber = 2\nname = \"泥ゴブリン\"\naltName = \"小鬼\"\n"
                 "groupDice = [1, 1, 0]\nhpDice = [1, 1, 0]\n");
    const CompiledContent content = CompileContent(folder.Path());
    ASSERT_TRUE(content.errors.empty()) << Listed(content.errors);

    const ItemDef& item = *content.database.items.Find(8);
    EXPECT_EQ(item.number, 8);
    // The text field stays empty, while the name travels in nameCodes. Decoding with 30 for names
    // and 20 for alternate names gives back the source text.
    EXPECT_EQ(item.name, "");
    EXPECT_EQ(DecodeNameCodes(item.nameCodes, 1, 30), "黒曜の欠片");
    EXPECT_EQ(DecodeNameCodes(item.altNameCodes, 1, 20), "欠片");
    const Character& monster = *content.database.monsters.Find(2);
    EXPECT_EQ(monster.altName, "");
    EXPECT_EQ(DecodeNameCodes(monster.nameCodes, 1, 30), "泥ゴブリン");
    EXPECT_EQ(DecodeNameCodes(monster.altNameCodes, 1, 20), "小鬼");
}

TEST(ContentCompiler, TextsGoIntoTheMessageTableUnlessGivenAsStored) {
    TempFolder folder;
    folder.Write("a.toml",
                 "[[spell]]\nnumber = 3\nname = \"IYASHI\"\nlevel = 1\n"
                 "[[trap]]\nnumber = 4\nname = \"HARI\"\ntext = \"針が光る\"\neffect = 2\n"
                 "[[skill]]\nnumber = 5\nstoredName = \"古い名\"\n");
    const CompiledContent content = CompileContent(folder.Path());
    ASSERT_TRUE(content.errors.empty()) << Listed(content.errors);
    const GameDatabase& db = content.database;

    struct Text {
        const char* where;
        // This is a reference into db, which outlives the loop.
        const std::string& stored;
        std::string_view expectedStored;
        int message;
        std::string_view expectedMessage;
    };
    // Spell and trap texts move to the message at base plus number and leave the stored text
    // empty. storedName does the reverse.
    const Text texts[] = {
        {"spell name", db.spells.Find(3)->name, "", RecordMessage::kSpellName + 3, "IYASHI"},
        {"trap name", db.traps.Find(4)->name, "", RecordMessage::kTrapName + 4, "HARI"},
        {"trap text", db.traps.Find(4)->text, "", RecordMessage::kTrapText + 4, "針が光る"},
        {"stored skill name", db.skills.Find(5)->name, "古い名", RecordMessage::kSkillName + 5, ""},
    };
    for (const Text& text : texts) {
        SCOPED_TRACE(text.where);
        EXPECT_EQ(text.stored, text.expectedStored);
        EXPECT_EQ(content.messages.Text(text.message), text.expectedMessage);
    }
}

TEST(ContentCompiler, GridEntriesFillTheirRowsAndColumns) {
    TempFolder folder;
    folder.Write("grids.toml", R"([[encounter]]
row = 4
floor = 2
groups = { 2 = 9 }

[[encounter]]
row = 1040
number = 6
reserved = 3

[[alchemy]]
row = 7
ingredients = [11, 12, 13]
item = 14

[[fusion]]
row = 0
success = 21
partialFailure = 22
ingredients = { 7 = 23 }

[[treasurePick]]
slot = 2
rolls = { 1 = 31, 10 = 32 }

[[summon]]
code = 92
monsters = [41, 42, 43, 44, 45, 46]

[[inhabitant]]
number = 12
offers = [51, 52]
)");
    // The reference to a member of the temporary result extends that result's life to the end of
    // the test. Errors are not checked here.
    const GameDatabase& db = CompileContent(folder.Path()).database;

    struct Cell {
        const char* where;
        std::int16_t value;
        std::int16_t expected;
    };
    const Cell cells[] = {
        {"encounter 4 number is its row", db.encounters.At(4, 1), 4},
        {"encounter 4 floor", db.encounters.At(4, 2), 2},
        {"encounter 4 group 1", db.encounters.At(4, 3), 0},
        {"encounter 4 group 2", db.encounters.At(4, 4), 9},
        {"encounter 1040 column 0", db.encounters.At(1040, 0), 3},
        {"encounter 1040 given number", db.encounters.At(1040, 1), 6},
        {"recipe 7 ingredient count", db.alchemy.At(7, 0), 3},
        {"recipe 7 third ingredient", db.alchemy.At(7, 3), 13},
        {"recipe 7 makes an item", db.alchemy.At(7, 6), 1},
        {"recipe 7 result", db.alchemy.At(7, 7), 14},
        {"fusion 0 success", db.fusion.At(0, 0), 21},
        {"fusion 0 partial failure", db.fusion.At(0, 1), 22},
        {"fusion 0 seventh ingredient", db.fusion.At(0, 8), 23},
        {"treasure slot 2 roll 1", db.treasurePicks.At(2, 1), 31},
        {"treasure slot 2 roll 10", db.treasurePicks.At(2, 10), 32},
        {"treasure slot 2 roll 0", db.treasurePicks.At(2, 0), 0},
        {"summon 92 roll 1", db.battleLookup.At(13, 2), 41},
        {"summon 92 roll 6", db.battleLookup.At(18, 2), 46},
        {"inhabitant 12 first offer", db.inhabitants.Find(12)->values[2], 51},
        {"inhabitant 12 second offer", db.inhabitants.Find(12)->values[3], 52},
        {"inhabitant 12 word 1", db.inhabitants.Find(12)->values[1], 0},
    };
    for (const Cell& cell : cells)
        EXPECT_EQ(cell.value, cell.expected) << cell.where;
}

TEST(ContentCompiler, ValuesBeyondWhatTheGameReadsLandWhereTheEntriesSay) {
    TempFolder folder;
    // A wall north of (0, 0), which is south of (0, 19), and nothing else.
    std::string open = "+";
    for (int x = 0; x < 20; ++x)
        open += "  +";
    const std::string walled = "+--" + open.substr(3);
    std::string floor = walled + "\n";
    for (int y = 0; y < 20; ++y)
        floor += "\n" + (y < 19 ? open : walled) + "\n";
    // The file must be named floorNN.txt to count as a floor drawing.
    folder.Write("floors/floor03.txt", floor);
    folder.Write("odd.toml", R"([[square]]
floor = 3
x = 0
y = 0
walls = 17

[[square]]
floor = 0
x = 19
y = 2
attributes = 8

[[monster]]
number = 0
slot = 9
gold = "0x7fc00001"
nameCodes = { 31 = 5 }

[[item]]
number = 5
storedNumber = 6

[[alchemy]]
row = 0
ingredientCount = 4
ingredients = [1, 2]
item = 3
resultKind = 2

[[treasurePick]]
slot = 0
reserved = 7

[[battleLookup]]
row = 0
values = [1, 2, 3]
)");
    const CompiledContent content = CompileContent(folder.Path());
    const GameDatabase& db = content.database;

    struct Cell {
        const char* where;
        // A long long holds both the 16-bit cells and the 32-bit gold pattern.
        long long value;
        long long expected;
    };
    // walls = 17 replaces only the drawn walls of (3, 0, 0): its doors and the drawn wall of (0,
    // 19) stay. The gold text is stored as four bytes and compared through bit_cast, so the exact
    // bits are checked rather than a float value. storedNumber sets the item's own number apart
    // from its table slot.
    const Cell cells[] = {
        {"square walls replaced", db.maze.Wall(3, 0, 0), 17},
        {"square doors as drawn", db.maze.Door(3, 0, 0), 0},
        {"the other side as drawn", db.maze.Wall(3, 0, 19), MazePlanes::kSouth},
        {"floor 0 attribute", db.maze.Attribute(0, 19, 2), 8},
        {"monster 0 slot", db.monsters.Find(0)->slot, 9},
        {"monster 0 gold bits", std::bit_cast<std::uint32_t>(db.monsters.Find(0)->gold),
         0x7FC00001},
        {"monster 0 code 31", db.monsters.Find(0)->nameCodes[31], 5},
        {"item 5 own number", db.items.Find(5)->number, 6},
        {"recipe 0 ingredient count", db.alchemy.At(0, 0), 4},
        {"recipe 0 result kind", db.alchemy.At(0, 6), 2},
        {"recipe 0 result", db.alchemy.At(0, 7), 3},
        {"treasure slot 0 roll 0", db.treasurePicks.At(0, 0), 7},
        {"battle lookup row 0 column 1", db.battleLookup.At(0, 1), 2},
    };
    // The errors are printed because this test does not require that there be none.
    for (const Cell& cell : cells)
        EXPECT_EQ(cell.value, cell.expected) << cell.where << "\n" << Listed(content.errors);
}

TEST(ContentCompiler, AFolderThatIsMissingIsAnError) {
    TempFolder folder;
    // This path lies inside the fresh folder but was never created.
    const CompiledContent content = CompileContent(folder.Path() / "nothing here");
    // A missing folder gives exactly one error and nothing else.
    ASSERT_EQ(content.errors.size(), 1u);
    EXPECT_THAT(content.errors[0].problem.text, HasSubstr("is not a folder"));
}

}  // namespace
}  // namespace zem

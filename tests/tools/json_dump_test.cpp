/*
 * Tests SaveStateJson and DatabaseJson, which turn a SaveState or a GameDatabase into JSON text;
 * each test parses that text back with nlohmann::json and checks its shape. A save keeps every
 * game-state word, lists only occupied roster slots and gives tallies as objects keyed by index.
 * Database tables leave out all-zero entries, key records, grids and maze planes by their first
 * index, and can be picked one at a time by name.
 */
#include "data/json_dump.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace zem {
namespace {

using Json = nlohmann::json;

// A save as the game writes it, read back the way the game reads it.
SaveState RoundTripped(SaveState state) {
    const std::vector<std::uint8_t> image = EncodeSaveState(state);
    SaveState loaded;
    std::size_t missing = 0;
    // For an image EncodeSaveState has just written, the test expects DecodeSaveState to report
    // nothing missing, so any field the JSON shows has survived the save format.
    DecodeSaveState(image, loaded, missing);
    EXPECT_EQ(missing, 0u);
    return loaded;
}

SaveState SaveWithOneAdventurer() {
    SaveState state;
    state.gameState[19] = 2;
    Character& hero = state.roster[7];
    hero.slot = 7;
    hero.name = "灰原ミツキ";
    hero.level = 5;
    hero.race = 2;
    hero.classBit = 16;
    hero.sex = 2;
    hero.alignment = 4;
    hero.age = 19;
    hero.conditions = 128;
    hero.floor = 3;
    hero.posX = 11;
    hero.posY = 4;
    hero.gold = 1234.5f;
    hero.experience = 0.1f;
    hero.hp = 17;
    hero.maxHp = 30;
    hero.stats = {12, 15, 9, 10, 14, 8};
    hero.items[1] = 6;
    hero.itemFlags[1] = 0x21;
    hero.abilities[12] = -1;
    state.monsterKills[3] = 41;
    state.itemsObtained[6] = 2;
    state.shopStock[846] = 5;
    return state;
}

TEST(JsonDump, TheSaveShowsEveryOccupiedSlotWithItsFieldsByName) {
    // The save goes through RoundTripped first, so the JSON shows what the save image keeps rather
    // than the struct as it was filled.
    const Json json = Json::parse(SaveStateJson(RoundTripped(SaveWithOneAdventurer())));

    // gameState is dumped whole, all 101 words, while the roster holds one entry because only slot
    // 7 was filled; that entry sits at position 0 and its slot number comes back as index.
    ASSERT_EQ(json["gameState"].size(), 101u);
    EXPECT_EQ(json["gameState"][19], 2);
    ASSERT_EQ(json["roster"].size(), 1u);
    const Json& hero = json["roster"][0];
    EXPECT_EQ(hero["index"], 7);
    EXPECT_EQ(hero["slot"], 7);
    EXPECT_EQ(hero["name"], "灰原ミツキ");
    EXPECT_EQ(hero["level"], 5);
    EXPECT_EQ(hero["race"], 2);
    EXPECT_EQ(hero["classBit"], 16);
    EXPECT_EQ(hero["sex"], 2);
    EXPECT_EQ(hero["alignment"], 4);
    EXPECT_EQ(hero["age"], 19);
    EXPECT_EQ(hero["conditions"], 128);
    EXPECT_EQ(hero["floor"], 3);
    EXPECT_EQ(hero["posX"], 11);
    EXPECT_EQ(hero["posY"], 4);
    EXPECT_EQ(hero["gold"], 1234.5);
    EXPECT_EQ(hero["experience"], 0.1);  // the float shown by its shortest decimal form
    EXPECT_EQ(hero["hp"], 17);
    EXPECT_EQ(hero["maxHp"], 30);
    EXPECT_EQ(hero["stats"], Json({12, 15, 9, 10, 14, 8}));
    EXPECT_EQ(hero["items"][1], 6);
    EXPECT_EQ(hero["itemFlags"][1], 0x21);
    EXPECT_EQ(hero["abilities"][12], -1);
    // None of these fields was set, yet each still appears, so an occupied character shows every
    // field even when it is zero.
    for (const char* field : {"partyId", "partyPosition", "experience", "baseAC", "ac", "marks",
                              "deaths", "attacks", "itemCounts", "spellsKnown", "spellPoints",
                              "maxSpellPoints", "honours", "walked", "criticalKills"}) {
        EXPECT_TRUE(hero.contains(field)) << field;
    }
    // The name is shown as text, so the raw name codes are left out.
    EXPECT_FALSE(hero.contains("nameCodes"));
    // Tallies are objects keyed by index as a string and hold only nonzero entries:
    // monsterKills[3] = 41 becomes {"3": 41}.
    EXPECT_EQ(json["monsterKills"], Json({{"3", 41}}));
    EXPECT_EQ(json["itemsObtained"], Json({{"6", 2}}));
    EXPECT_EQ(json["shopStock"], Json({{"846", 5}}));
}

TEST(JsonDump, AnEmptySaveHasAnEmptyRoster) {
    // With nothing occupied the roster is an empty array and shopStock an empty object; this save
    // is dumped directly, without a round trip.
    const Json json = Json::parse(SaveStateJson(SaveState{}));
    EXPECT_TRUE(json["roster"].empty());
    EXPECT_TRUE(json["shopStock"].empty());
}

TEST(JsonDump, RecordTablesLeaveOutEntriesThatAreEntirelyZero) {
    GameDatabase db;
    // Only item 12 is set, so the items table holds the single key "12", and a dump of one chosen
    // table holds just that table.
    db.items.Records()[12].number = 12;
    db.items.Records()[12].name = "灰鉄の剣";
    db.items.Records()[12].damageDice = {1, 8, 2};
    const Json json = Json::parse(*DatabaseJson(db, "items"));

    ASSERT_EQ(json.size(), 1u);
    ASSERT_EQ(json["items"].size(), 1u);
    EXPECT_EQ(json["items"]["12"]["name"], "灰鉄の剣");
    EXPECT_EQ(json["items"]["12"]["damageDice"], Json({1, 8, 2}));
}

TEST(JsonDump, FloatsJsonCannotHoldBecomeNull) {
    GameDatabase db;
    db.monsters.Records()[2].slot = 2;
    // JSON has no NaN or infinity, so both floats come out as null and the text still parses.
    db.monsters.Records()[2].gold = std::numeric_limits<float>::quiet_NaN();
    db.monsters.Records()[2].experience = std::numeric_limits<float>::infinity();
    const Json json = Json::parse(*DatabaseJson(db, "monsters"));
    EXPECT_TRUE(json["monsters"]["2"]["gold"].is_null());
    EXPECT_TRUE(json["monsters"]["2"]["experience"].is_null());
}

TEST(JsonDump, PlanesAreShownByFloorThenRowYThenColumnX) {
    GameDatabase db;
    // WallIndex(4, 3, 9) is floor 4, x 3, y 9; the dump nests it as floor key "4", then row 9,
    // then column 3, and leaves out floors with no nonzero word, which is why doors is empty.
    db.maze.walls[MazePlanes::WallIndex(4, 3, 9)] = 6;
    db.maze.attributes[MazePlanes::AttributeIndex(4, 3, 9)] = 2;
    const Json json = Json::parse(*DatabaseJson(db));

    EXPECT_EQ(json["walls"]["4"][9][3], 6);
    EXPECT_EQ(json["attributes"]["4"][9][3], 2);
    EXPECT_EQ(json["walls"].size(), 1u);
    EXPECT_TRUE(json["doors"].empty());
}

TEST(JsonDump, GridsAreKeyedByTheirFirstIndex) {
    GameDatabase db;
    db.encounters.At(5, EncounterColumn::kNumber) = 5;
    db.encounters.At(5, EncounterColumn::kFirstGroup) = 3;
    db.treasurePicks.At(2, 7) = 11;
    const Json json = Json::parse(*DatabaseJson(db));

    // Encounter row 5 becomes an array of its seven columns, with kNumber at position 1 and
    // kFirstGroup at position 3.
    EXPECT_EQ(json["encounters"], Json({{"5", {0, 5, 0, 3, 0, 0, 0}}}));
    EXPECT_EQ(json["treasurePicks"]["2"][7], 11);
}

TEST(JsonDump, EveryTableCanBeChosenAndOthersAreRefused) {
    const GameDatabase db;
    // Each listed name yields exactly one table under that name, no name yields all of them, and
    // an unlisted name yields no value.
    for (const std::string_view table : DatabaseTableNames()) {
        const auto text = DatabaseJson(db, table);
        ASSERT_TRUE(text.has_value()) << table;
        const Json json = Json::parse(*text);
        EXPECT_EQ(json.size(), 1u);
        EXPECT_TRUE(json.contains(std::string(table)));
    }
    EXPECT_EQ(Json::parse(*DatabaseJson(db)).size(), DatabaseTableNames().size());
    EXPECT_FALSE(DatabaseJson(db, "weapons").has_value());
}

}  // namespace
}  // namespace zem

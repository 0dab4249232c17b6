#include "data/database_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zem {
namespace {

using ::testing::HasSubstr;

// A small database without faults: spell 1, trap 1, monster 1, item 1 and skill 1 are defined,
// and encounter row 1 puts monster 1 on floor 1.
GameDatabase SoundDatabase() {
    GameDatabase db;
    SpellDef& spell = db.spells.Records()[1];
    spell.number = 1;
    spell.name = "HOMURA";
    spell.level = 1;
    TrapDef& trap = db.traps.Records()[1];
    trap.number = 1;
    trap.name = "毒針";
    Character& monster = db.monsters.Records()[1];
    monster.slot = 1;
    monster.groupDice = {1, 4, 0};
    monster.hpDice = {1, 8, 0};
    db.items.Records()[1].number = 1;
    SkillDef& skill = db.skills.Records()[1];
    skill.number = 1;
    skill.name = "罠見";
    db.encounters.At(1, EncounterColumn::kNumber) = 1;
    db.encounters.At(1, EncounterColumn::kFloor) = 1;
    db.encounters.At(1, EncounterColumn::kFirstGroup) = 1;
    return db;
}

TEST(DatabaseCheck, ASoundDatabaseHasNoProblems) {
    EXPECT_TRUE(CheckDatabase(SoundDatabase()).empty());
    EXPECT_TRUE(CheckDatabase(GameDatabase{}).empty());
    EXPECT_TRUE(CheckDatabaseImage({}).empty());
}

struct Fault {
    const char* name;
    void (*spoil)(GameDatabase&);
    const char* table;
    int entry;
    const char* field;
    const char* text;
};

const Fault kFaults[] = {
    {"encounter monster beyond the table",
     [](GameDatabase& db) { db.encounters.At(1, EncounterColumn::kFirstGroup) = 5000; },
     "encounters", 1, "groups", "group 1: monster 5000 is outside the monster table (1..824)"},
    {"encounter monster not defined",
     [](GameDatabase& db) { db.encounters.At(1, EncounterColumn::kFirstGroup + 1) = 2; },
     "encounters", 1, "groups", "group 2: monster 2 is not defined"},
    {"encounter floor beyond the maze",
     [](GameDatabase& db) { db.encounters.At(1, EncounterColumn::kFloor) = 22; }, "encounters", 1,
     "floor", "is 22"},
    {"encounter naming a row without monsters",
     [](GameDatabase& db) { db.encounters.At(1, EncounterColumn::kNumber) = 9; }, "encounters", 1,
     "number", "names row 9, which has no monster group"},
    {"more encounters on a floor than its list holds",
     [](GameDatabase& db) {
         for (int row = 2; row <= 352; ++row) {
             db.encounters.At(row, EncounterColumn::kNumber) = 1;
             db.encounters.At(row, EncounterColumn::kFloor) = 2;
         }
     },
     "encounters", 352, "floor", "row 351 of floor 2"},
    {"group that can roll 40",
     [](GameDatabase& db) {
         db.monsters.Records()[1].groupDice = {3, 13, 1};
     },
     "monsters", 1, "groupDice", "can roll 40, but a group holds at most 9"},
    {"group that is always empty",
     [](GameDatabase& db) {
         db.monsters.Records()[1].groupDice = {0, 0, 0};
     },
     "monsters", 1, "groupDice", "always empty"},
    {"monster without hit points",
     [](GameDatabase& db) {
         db.monsters.Records()[1].hpDice = {0, 6, 0};
     },
     "monsters", 1, "hpDice", "at least 1 hit point"},
    {"pocket item not defined", [](GameDatabase& db) { db.monsters.Records()[1].lastSpell = 3; },
     "monsters", 1, "lastSpell", "rare pocket: item 3 is not defined"},
    {"successor beyond the table", [](GameDatabase& db) { db.items.Records()[1].successor = 900; },
     "items", 1, "successor", "item 900 is outside the item table (1..846)"},
    {"successor not defined", [](GameDatabase& db) { db.items.Records()[1].successor = 5; },
     "items", 1, "successor", "item 5 is not defined"},
    {"item casting a spell beyond the table",
     [](GameDatabase& db) { db.items.Records()[1].spell = 150; }, "items", 1, "spell",
     "casts spell 150, outside the spell table"},
    {"item teaching a spell not defined",
     [](GameDatabase& db) { db.items.Records()[1].spell = 2050; }, "items", 1, "spell",
     "teaches spell 50 is not defined"},
    {"item spell value that means nothing",
     [](GameDatabase& db) { db.items.Records()[1].spell = -4; }, "items", 1, "spell", "is -4"},
    {"granted skill not defined", [](GameDatabase& db) { db.items.Records()[1].grantedSkill = 7; },
     "items", 1, "grantedSkill", "skill 7 is not defined"},
    {"item numbered as another", [](GameDatabase& db) { db.items.Records()[3].number = 4; },
     "items", 3, "number", "holds 4"},
    {"item with data but no number", [](GameDatabase& db) { db.items.Records()[3].price = 5; },
     "items", 3, "number", "is 0"},
    {"recipe with one ingredient",
     [](GameDatabase& db) {
         db.alchemy.At(1, AlchemyColumn::kIngredientCount) = 1;
         db.alchemy.At(1, AlchemyColumn::kFirstIngredient) = 1;
         db.alchemy.At(1, AlchemyColumn::kResult) = 1;
     },
     "alchemy", 1, "ingredients", "count is 1"},
    {"recipe ingredient not defined",
     [](GameDatabase& db) {
         db.alchemy.At(1, AlchemyColumn::kIngredientCount) = 2;
         db.alchemy.At(1, AlchemyColumn::kFirstIngredient) = 1;
         db.alchemy.At(1, AlchemyColumn::kFirstIngredient + 1) = 3;
         db.alchemy.At(1, AlchemyColumn::kResult) = 1;
     },
     "alchemy", 1, "ingredients", "ingredient 2: item 3 is not defined"},
    {"recipe casting a spell not defined",
     [](GameDatabase& db) {
         db.alchemy.At(2, AlchemyColumn::kIngredientCount) = 2;
         db.alchemy.At(2, AlchemyColumn::kFirstIngredient) = 1;
         db.alchemy.At(2, AlchemyColumn::kFirstIngredient + 1) = 1;
         db.alchemy.At(2, AlchemyColumn::kResult) = 9;
     },
     "alchemy", 2, "spell", "spell 9 is not defined"},
    {"fusion ingredient beyond the table",
     [](GameDatabase& db) {
         db.fusion.At(4, 0) = 1;
         db.fusion.At(4, 5) = 2000;
     },
     "fusion", 4, "ingredients", "ingredient 4: item 2000 is outside"},
    {"inhabitant offer beyond the table",
     [](GameDatabase& db) { db.inhabitants.Records()[3].values[5] = 999; }, "inhabitants", 3,
     "offers", "offer 4: item 999 is outside"},
    {"treasure pick beyond the table", [](GameDatabase& db) { db.treasurePicks.At(2, 6) = -3; },
     "treasurePicks", 2, "rolls", "roll 6: item -3 is outside"},
    {"summon beyond the table", [](GameDatabase& db) { db.battleLookup.At(8, 2) = 900; },
     "battleLookup", 8, "monsters", "summon code 91, roll 2: monster 900 is outside"},
    {"spell school", [](GameDatabase& db) { db.spells.Records()[1].school = 3; }, "spells", 1,
     "school", "is 3"},
    {"spell entry", [](GameDatabase& db) { db.spells.Records()[1].entry = 5; }, "spells", 1,
     "entry", "is 5"},
    {"spell level", [](GameDatabase& db) { db.spells.Records()[1].level = 0; }, "spells", 1,
     "level", "is 0"},
    {"spell name in lower case", [](GameDatabase& db) { db.spells.Records()[1].name = "Homura"; },
     "spells", 1, "name", "lower-case"},
    {"spell name in full-width lower case",
     [](GameDatabase& db) { db.spells.Records()[1].name = "ｈｏｍｕｒａ"; }, "spells", 1, "name",
     "lower-case"},
    {"two spells of one name",
     [](GameDatabase& db) {
         db.spells.Records()[2] = db.spells.Records()[1];
         db.spells.Records()[2].number = 2;
         db.spells.Records()[2].entry = 1;
     },
     "spells", 2, "name", "is also the name of spell 1"},
    {"two spells in one place",
     [](GameDatabase& db) {
         db.spells.Records()[2] = db.spells.Records()[1];
         db.spells.Records()[2].number = 2;
         db.spells.Records()[2].name = "HONOO";
     },
     "spells", 2, "entry", "those of spell 1"},
    {"trap without a name", [](GameDatabase& db) { db.traps.Records()[1].name.clear(); }, "traps",
     1, "name", "is empty"},
    {"skill without a name", [](GameDatabase& db) { db.skills.Records()[1].name.clear(); },
     "skills", 1, "name", "is empty"},
    {"wall bits that mean nothing",
     [](GameDatabase& db) { db.maze.walls[MazePlanes::WallIndex(2, 4, 6)] = 16; }, "walls", 2,
     "(4, 6)", "holds 16"},
};

TEST(DatabaseCheck, EachFaultIsNamedByTableEntryAndField) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        GameDatabase db = SoundDatabase();
        fault.spoil(db);
        const std::vector<DataProblem> problems = CheckDatabase(db);
        ASSERT_EQ(problems.size(), 1u) << Describe(problems.front());
        EXPECT_EQ(problems[0].table, fault.table);
        EXPECT_EQ(problems[0].entry, fault.entry);
        EXPECT_EQ(problems[0].field, fault.field);
        EXPECT_THAT(problems[0].text, HasSubstr(fault.text));
    }
}

TEST(DatabaseCheck, ProblemsReadAsTableEntryFieldAndText) {
    EXPECT_EQ(Describe(DataProblem{"encounters", 3, "groups", "monster 5000 is outside"}),
              "encounters 3, groups: monster 5000 is outside");
    EXPECT_EQ(Describe(ContentError{"content/encounters.toml", 12, {"encounters", 3, "", "x"}}),
              "content/encounters.toml:12: encounters 3: x");
    EXPECT_EQ(Describe(DataProblem{"", {}, "", "the file is short"}), "the file is short");
}

TEST(DatabaseCheck, ReportsAShortFileAndBytesAfterTheLastTable) {
    struct Case {
        DatabaseImage image;
        const char* text;
    };
    const Case cases[] = {{{12, 0}, "12 bytes short"}, {{0, 7}, "7 bytes follow the last table"}};
    for (const Case& c : cases) {
        const auto problems = CheckDatabaseImage(c.image);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_THAT(problems[0].text, HasSubstr(c.text));
    }
}

}  // namespace
}  // namespace zem

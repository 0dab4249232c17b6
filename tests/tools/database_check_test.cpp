/*
 * Tests CheckDatabase and CheckDatabaseImage, which report faults in a game database as problems
 * naming a table, an entry, a field and a text. SoundDatabase builds a small database with no
 * problems. Each entry of kFaults spoils one thing in a fresh copy of it, and the test demands
 * exactly one problem with the listed table, entry, field and text. Other tests cover names taken
 * from a message table, forbidden spells, extreme values that must be reported rather than
 * failing, the wording of a described problem, and file images that are short or have bytes left
 * over.
 */
#include "data/database_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/record_texts.h"

namespace zem {
namespace {

using ::testing::HasSubstr;

// Summon rows come in sixes: row r serves code 90 + (r - 1) / 6 and roll (r - 1) % 6 + 1. So row 8
// is code 91, roll 2, and row 13 is code 92, roll 1, as the expected texts below show.
constexpr int kSummonColumn = 2;

// A small database without faults. Spell 1 is a wizard spell monsters may cast; spell 2 an
// alchemy spell that recipe 1 casts. Trap 1, skill 1 and item 1 (which casts spell 1) are
// defined. Monster 1 attacks, casts spell 1 on roll 19 and summons (code 90, all monster 1) on
// roll 20; encounter row 1 puts it on floor 1.
GameDatabase SoundDatabase() {
    GameDatabase db;
    SpellDef& spell = db.spells.Records()[1];
    spell.number = 1;
    spell.name = "HOMURA";
    spell.level = 1;
    // Being marked for monsters lets the level 1 wizard spell cast by action 2 (roll 19) find this
    // spell; the expected texts give this flag as 4.
    spell.flags = SpellFlag::kMonsters;
    SpellDef& alchemy = db.spells.Records()[2];
    alchemy.number = 2;
    alchemy.name = "KAENJIN";
    // An alchemy spell needs a recipe that gives it as its result, which is why recipe 1 is set up
    // below.
    alchemy.school = 2;
    alchemy.level = 1;
    // Two ingredients, both item 1, is the smallest count the check accepts (2..5).
    db.alchemy.At(1, AlchemyColumn::kIngredientCount) = 2;
    db.alchemy.At(1, AlchemyColumn::kFirstIngredient) = 1;
    db.alchemy.At(1, AlchemyColumn::kFirstIngredient + 1) = 1;
    // With kResultKind left at 0 the result is a spell; setting kResultKind to 1 makes it an item
    // instead, as the fault with item 5 shows.
    db.alchemy.At(1, AlchemyColumn::kResult) = 2;
    TrapDef& trap = db.traps.Records()[1];
    trap.number = 1;
    trap.name = "毒針";
    // Effect 2 lies in 1..38, so it does something.
    trap.effect = 2;
    Character& monster = db.monsters.Records()[1];
    monster.slot = 1;
    // The largest roll is count × sides + bonus, here 1 × 4 + 0 = 4, inside the group limit of 9.
    monster.groupDice = {1, 4, 0};
    // The largest roll is 8, so the monster always has at least 1 hit point.
    monster.hpDice = {1, 8, 0};
    for (int roll = 1; roll <= 18; ++roll)
        monster.actionTable[roll] = 1;
    // Action 2 casts a level 1 wizard spell, which spell 1 provides.
    monster.actionTable[19] = 2;
    // Action 90 summons with code 90, whose rows 1..6 are filled with monster 1 below.
    monster.actionTable[20] = 90;
    for (int row = 1; row <= 6; ++row)
        db.battleLookup.At(row, kSummonColumn) = 1;
    ItemDef& item = db.items.Records()[1];
    // A value in 1..94 casts that spell when the item is used.
    item.number = 1;
    item.spell = 1;
    SkillDef& skill = db.skills.Records()[1];
    skill.number = 1;
    skill.name = "罠見";
    // Class 4 may learn the skill from level 1; 0 would mean never.
    skill.minimumLevel[4] = 1;
    // Row 1 names itself, so it names a row that has a monster group, and it puts monster 1 on
    // floor 1.
    db.encounters.At(1, EncounterColumn::kNumber) = 1;
    db.encounters.At(1, EncounterColumn::kFloor) = 1;
    db.encounters.At(1, EncounterColumn::kFirstGroup) = 1;
    return db;
}

// Joins the description of every problem, one per line; an empty result means no problems.
std::string Listed(const std::vector<DataProblem>& problems) {
    std::string text;
    for (const DataProblem& problem : problems)
        text += Describe(problem) + "\n";
    return text;
}

// An empty database and an empty image give no problems either.
TEST(DatabaseCheck, ASoundDatabaseHasNoProblems) {
    EXPECT_EQ(Listed(CheckDatabase(SoundDatabase())), "");
    EXPECT_EQ(Listed(CheckDatabase(GameDatabase{})), "");
    EXPECT_TRUE(CheckDatabaseImage({}).empty());
}

// Copies spell 1 into `number` under another name, so that only what `spoil` changes differs.
SpellDef& SecondSpell(GameDatabase& db, int number) {
    SpellDef& spell = db.spells.Records()[number];
    spell = db.spells.Records()[1];
    spell.number = static_cast<std::int16_t>(number);
    spell.name = "HONOO";
    return spell;
}

// Copies monster 1 into slot `number`, so the new monster is as sound as monster 1.
void DefineMonster(GameDatabase& db, int number) {
    Character& monster = db.monsters.Records()[number];
    monster = db.monsters.Records()[1];
    monster.slot = number;
}

// One case: `spoil` changes a sound database, and the other fields give the one problem the check
// must then report.
struct Fault {
    const char* name;
    void (*spoil)(GameDatabase&);
    const char* table;
    int entry;
    const char* field;
    const char* text;
};

const Fault kFaults[] = {
    // Encounters.
    {"encounter monster beyond the table",
     [](GameDatabase& db) { db.encounters.At(1, EncounterColumn::kFirstGroup) = 5000; },
     "encounters", 1, "groups", "group 1: monster 5000 is outside the monster table (1..824)"},
    {"encounter monster not defined",
     [](GameDatabase& db) { db.encounters.At(1, EncounterColumn::kFirstGroup + 1) = 2; },
     "encounters", 1, "groups", "group 2: monster 2 is not defined"},
    {"encounter floor beyond the maze",
     [](GameDatabase& db) { db.encounters.At(1, EncounterColumn::kFloor) = 22; }, "encounters", 1,
     "floor", "is 22; floors are 1..21, and 0 marks an event row"},
    {"encounter naming a row without monsters",
     [](GameDatabase& db) { db.encounters.At(1, EncounterColumn::kNumber) = 9; }, "encounters", 1,
     "number", "names row 9, which has no monster group"},
    {"encounter naming a row beyond the table",
     [](GameDatabase& db) { db.encounters.At(1, EncounterColumn::kNumber) = 1063; }, "encounters",
     1, "number", "is 1063; the floor's encounter list uses it as a row number 1..1062"},
    {"more encounters on a floor than its list holds",
     [](GameDatabase& db) {
         // Rows 2..352 add 351 rows to floor 2, one more than its list holds, so only the last
         // row, 352, is reported.
         for (int row = 2; row <= 352; ++row) {
             db.encounters.At(row, EncounterColumn::kNumber) = 1;
             db.encounters.At(row, EncounterColumn::kFloor) = 2;
         }
     },
     "encounters", 352, "floor", "is row 351 of floor 2, but a floor's encounter list holds 350"},

    // Monsters.
    {"group that can roll 40",
     [](GameDatabase& db) {
         // 3 × 13 + 1 = 40, above the 9 a group can hold.
         db.monsters.Records()[1].groupDice = {3, 13, 1};
     },
     "monsters", 1, "groupDice", "can roll 40, but a group holds at most 9"},
    {"group that is always empty",
     [](GameDatabase& db) {
         // 0 × 0 + 0 = 0.
         db.monsters.Records()[1].groupDice = {0, 0, 0};
     },
     "monsters", 1, "groupDice", "rolls at most 0, so the group is always empty"},
    {"monster without hit points",
     [](GameDatabase& db) {
         // 0 × 6 + 0 = 0.
         db.monsters.Records()[1].hpDice = {0, 6, 0};
     },
     "monsters", 1, "hpDice", "rolls at most 0, but a monster needs at least 1 hit point"},
    {"name longer than the game shows",
     [](GameDatabase& db) { db.monsters.Records()[1].nameCodes[31] = 0x1234; }, "monsters", 1,
     "name", "has characters after the 30th, but only the first 30 are shown"},
    {"pocket item not defined", [](GameDatabase& db) { db.monsters.Records()[1].lastAction = 3; },
     "monsters", 1, "lastAction", "common pocket: item 3 is not defined"},
    {"rare pocket item behind an empty common pocket",
     [](GameDatabase& db) { db.monsters.Records()[1].lastSpell = 1; }, "monsters", 1, "lastSpell",
     "rare pocket: item 1 can never be stolen, because a steal finds nothing while the common "
     "pocket (lastAction) is empty"},
    {"action no monster knows",
     [](GameDatabase& db) {
         // The four rolls become one problem, with neighbouring rolls joined as "3-5, 9".
         for (const int roll : {3, 4, 5, 9})
             db.monsters.Records()[1].actionTable[roll] = -1;
     },
     "monsters", 1, "actionTable",
     "rolls 3-5, 9: action -1 is unknown; monsters know actions 0..141"},
    {"action beyond the known ones",
     [](GameDatabase& db) { db.monsters.Records()[1].actionTable[7] = 142; }, "monsters", 1,
     "actionTable", "roll 7: action 142 is unknown; monsters know actions 0..141"},
    {"spell action without a spell monsters may cast",
     [](GameDatabase& db) { db.spells.Records()[1].flags = SpellFlag::kInBattle; }, "monsters", 1,
     "actionTable",
     "roll 19: action 2 casts a level 1 wizard spell, but no spell 1..81 of that school and level "
     "is marked for monsters (flags 4), so the monster does nothing"},
    {"spell action of the last alchemy level",
     [](GameDatabase& db) { db.monsters.Records()[1].actionTable[19] = 28; }, "monsters", 1,
     "actionTable",
     "roll 19: action 28 casts a level 9 alchemy spell, but no spell 1..81 of that school and "
     "level is marked for monsters (flags 4), so the monster does nothing"},
    {"summon whose code names no monsters",
     [](GameDatabase& db) { db.monsters.Records()[1].actionTable[20] = 91; }, "monsters", 1,
     "actionTable",
     "roll 20: action 91 summons, but summon code 91 names no monster for rolls 1-6"},
    {"fixed summon of a monster not defined",
     [](GameDatabase& db) {
         // These four are defined first, so that the single expected problem is the one about
         // monster 442.
         for (const int number : {538, 474, 484, 462})
             DefineMonster(db, number);
         db.monsters.Records()[1].actionTable[20] = 140;
     },
     "monsters", 1, "actionTable", "roll 20: action 140 summons monster 442, which is not defined"},

    // Items.
    {"successor beyond the table", [](GameDatabase& db) { db.items.Records()[1].successor = 900; },
     "items", 1, "successor", "item 900 is outside the item table (1..846)"},
    {"successor not defined", [](GameDatabase& db) { db.items.Records()[1].successor = 5; },
     "items", 1, "successor", "item 5 is not defined"},
    {"item casting a spell not defined", [](GameDatabase& db) { db.items.Records()[1].spell = 7; },
     "items", 1, "spell", "casts when used: spell 7 is not defined"},
    {"item casting a spell no item finds",
     [](GameDatabase& db) {
         // Spell 95 lies beyond the 1..94 that using an item finds. Entry 1 keeps it out of spell
         // 1's place, and flags 0 keeps it off the monsters' list, which ends at 81.
         SpellDef& spell = SecondSpell(db, 95);
         spell.entry = 1;
         spell.flags = 0;
         db.items.Records()[1].spell = 95;
     },
     "items", 1, "spell", "casts spell 95 when used, but using an item finds only spells 1..94"},
    {"item holding a spell not defined",
     [](GameDatabase& db) { db.items.Records()[1].spell = 2050; }, "items", 1, "spell",
     "holds for alchemists: spell 50 is not defined"},
    {"item holding a spell of another school",
     [](GameDatabase& db) { db.items.Records()[1].spell = 2001; }, "items", 1, "spell",
     "holds for alchemists: spell 1 is a wizard spell, but an alchemist who learns it writes it "
     "into the alchemy book"},
    {"item spell value that means nothing",
     [](GameDatabase& db) { db.items.Records()[1].spell = 2101; }, "items", 1, "spell",
     "is 2101; 1..94 casts that spell and 2001..2100 holds spell (value - 2000)"},
    {"granted skill not defined", [](GameDatabase& db) { db.items.Records()[1].grantedSkill = 7; },
     "items", 1, "grantedSkill", "skill 7 is not defined"},
    {"use code that means nothing", [](GameDatabase& db) { db.items.Records()[1].useCode = 3; },
     "items", 1, "useCode", "is 3; 1 makes the item a dictionary, 2 an encyclopedia, 0 neither"},
    {"item numbered as another", [](GameDatabase& db) { db.items.Records()[3].number = 4; },
     "items", 3, "number", "holds 4; an entry's number must be its own index"},
    {"item with data but no number", [](GameDatabase& db) { db.items.Records()[3].price = 5; },
     "items", 3, "number", "is 0, so the entry counts as not defined although it holds data"},

    // Alchemy recipes.
    {"recipe missing an ingredient",
     [](GameDatabase& db) { db.alchemy.At(1, AlchemyColumn::kFirstIngredient + 1) = 0; }, "alchemy",
     1, "ingredients", "ingredient 2 is missing"},
    {"recipe counting one ingredient",
     [](GameDatabase& db) {
         // A count of 1 is below the 2..5 a recipe takes.
         db.alchemy.At(2, AlchemyColumn::kIngredientCount) = 1;
         db.alchemy.At(2, AlchemyColumn::kFirstIngredient) = 1;
         db.alchemy.At(2, AlchemyColumn::kResult) = 2;
     },
     "alchemy", 2, "ingredients", "count is 1; a recipe takes 2..5 ingredients"},
    {"recipe ingredient beyond its count",
     [](GameDatabase& db) { db.alchemy.At(1, AlchemyColumn::kFirstIngredient + 2) = 1; }, "alchemy",
     1, "ingredients",
     "ingredient 3 is item 1, but the recipe counts 2 ingredients, so it is never used"},
    {"recipe ingredient not defined",
     [](GameDatabase& db) { db.alchemy.At(1, AlchemyColumn::kFirstIngredient + 1) = 3; }, "alchemy",
     1, "ingredients", "ingredient 2: item 3 is not defined"},
    {"recipe casting a spell not defined",
     [](GameDatabase& db) {
         // A complete recipe whose result, spell 9, is not defined, so only the result is
         // reported.
         db.alchemy.At(2, AlchemyColumn::kIngredientCount) = 2;
         db.alchemy.At(2, AlchemyColumn::kFirstIngredient) = 1;
         db.alchemy.At(2, AlchemyColumn::kFirstIngredient + 1) = 1;
         db.alchemy.At(2, AlchemyColumn::kResult) = 9;
     },
     "alchemy", 2, "spell", "spell 9 is not defined"},
    {"recipe making an item not defined",
     [](GameDatabase& db) {
         db.alchemy.At(2, AlchemyColumn::kIngredientCount) = 2;
         db.alchemy.At(2, AlchemyColumn::kFirstIngredient) = 1;
         db.alchemy.At(2, AlchemyColumn::kFirstIngredient + 1) = 1;
         // Kind 1 turns the result into an item number.
         db.alchemy.At(2, AlchemyColumn::kResultKind) = 1;
         db.alchemy.At(2, AlchemyColumn::kResult) = 5;
     },
     "alchemy", 2, "item", "item 5 is not defined"},

    // Fusion, inhabitants, treasure picks and summons.
    {"fusion ingredient beyond the table",
     [](GameDatabase& db) {
         // Column 0 set to 1 makes row 4 count, and its ingredient 4 then names item 2000.
         db.fusion.At(4, 0) = 1;
         db.fusion.At(4, 5) = 2000;
     },
     "fusion", 4, "ingredients", "ingredient 4: item 2000 is outside the item table (1..846)"},
    {"fusion that makes nothing", [](GameDatabase& db) { db.fusion.At(4, 2) = 1; }, "fusion", 4,
     "success", "names no item"},
    {"fusion partial failure not defined",
     [](GameDatabase& db) {
         // Row 0 names item 6 as its partial failure, and no item 6 exists.
         db.fusion.At(0, 0) = 1;
         db.fusion.At(0, 1) = 6;
     },
     "fusion", 0, "partialFailure", "item 6 is not defined"},
    {"inhabitant offer beyond the table",
     [](GameDatabase& db) { db.inhabitants.Records()[3].values[5] = 999; }, "inhabitants", 3,
     "offers", "offer 4: item 999 is outside the item table (1..846)"},
    {"treasure pick beyond the table", [](GameDatabase& db) { db.treasurePicks.At(2, 6) = -3; },
     "treasurePicks", 2, "rolls", "roll 6: item -3 is outside the item table (1..846)"},
    {"summon beyond the table",
     [](GameDatabase& db) { db.battleLookup.At(8, kSummonColumn) = 900; }, "battleLookup", 8,
     "monsters", "summon code 91, roll 2: monster 900 is outside the monster table (1..824)"},
    {"summon of a negative monster",
     [](GameDatabase& db) { db.battleLookup.At(13, kSummonColumn) = -2; }, "battleLookup", 13,
     "monsters", "summon code 92, roll 1: is negative"},

    // Spells.
    {"spell school", [](GameDatabase& db) { db.spells.Records()[2].school = 3; }, "spells", 2,
     "school", "is 3; schools are 0 (wizard), 1 (cleric) and 2 (alchemy)"},
    {"spell entry", [](GameDatabase& db) { db.spells.Records()[2].entry = 5; }, "spells", 2,
     "entry", "is 5; a level holds entries 0..4"},
    {"spell level", [](GameDatabase& db) { db.spells.Records()[2].level = 0; }, "spells", 2,
     "level", "is 0; castable spells have levels 1..9, forbidden ones 10 and more"},
    {"spell name in lower case", [](GameDatabase& db) { db.spells.Records()[1].name = "Homura"; },
     "spells", 1, "name",
     "holds lower-case letters, but what the player types is turned to upper case, so it could "
     "never match"},
    {"spell name in full-width lower case",
     [](GameDatabase& db) { db.spells.Records()[1].name = "ｈｏｍｕｒａ"; }, "spells", 1, "name",
     "holds lower-case letters, but what the player types is turned to upper case, so it could "
     "never match"},
    {"two spells of one name",
     [](GameDatabase& db) {
         // Entry 1 gives spell 3 a place of its own, so only the shared name is reported, against
         // spell 3, since spell 1 is found first.
         SpellDef& spell = SecondSpell(db, 3);
         spell.name = "HOMURA";
         spell.entry = 1;
     },
     "spells", 3, "name", "is also the name of spell 1, which is found first"},
    {"two spells in one place", [](GameDatabase& db) { SecondSpell(db, 3); }, "spells", 3, "entry",
     "school, level and entry are those of spell 1 too, so knowing one means knowing both"},
    {"spell element beyond the resistances",
     [](GameDatabase& db) { db.spells.Records()[1].element = 34; }, "spells", 1, "element",
     "is 34; it is a resistance index 1..33, or 0 for none"},
    {"monster spell beyond the monsters' choice",
     [](GameDatabase& db) { SecondSpell(db, 82).entry = 1; }, "spells", 82, "flags",
     "marks the spell for monsters (4), but monsters cast only spells 1..81"},
    {"alchemy spell without a recipe",
     [](GameDatabase& db) { db.alchemy.At(1, AlchemyColumn::kResult) = 1; }, "spells", 2, "school",
     "is 2 (alchemy), but no alchemy recipe gives spell 2 as its result, and casting it uses up "
     "that recipe's ingredients"},

    // Traps, skills and the maze.
    {"trap without a name", [](GameDatabase& db) { db.traps.Records()[1].name.clear(); }, "traps",
     1, "name", "is empty, so nobody can type it"},
    {"trap effect still being made", [](GameDatabase& db) { db.traps.Records()[1].effect = 39; },
     "traps", 1, "effect",
     "is 39; effects 1..38 and 40..56 do something, any other only says the trap is still being "
     "made"},
    {"trap effect beyond the known ones",
     [](GameDatabase& db) { db.traps.Records()[1].effect = 57; }, "traps", 1, "effect",
     "is 57; effects 1..38 and 40..56 do something, any other only says the trap is still being "
     "made"},
    {"skill without a name", [](GameDatabase& db) { db.skills.Records()[1].name.clear(); },
     "skills", 1, "name", "is empty; the skill window lists skills by name"},
    {"skill with a negative minimum level",
     [](GameDatabase& db) { db.skills.Records()[1].minimumLevel[3] = -1; }, "skills", 1,
     "minimumLevel", "class 3: -1 is negative; a minimum level is 1 or more, or 0 for never"},
    {"wall bits that mean nothing",
     [](GameDatabase& db) { db.maze.walls[MazePlanes::WallIndex(2, 4, 6)] = 16; }, "walls", 2,
     "(4, 6)", "holds 16; only the side bits 1, 2, 4 and 8 exist"},
};

// Each case starts from a fresh sound database, so no fault carries over into the next one.
TEST(DatabaseCheck, EachFaultIsNamedByTableEntryAndField) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        GameDatabase db = SoundDatabase();
        fault.spoil(db);
        // The names are all in the file; no message gives another.
        const MessageTable noMessages;
        // An empty message table makes the check take every name from the database itself.
        const std::vector<DataProblem> problems = CheckDatabase(db, &noMessages);
        // ASSERT ends the case when the count is wrong, so problems[0] is read only when exactly
        // one problem is present.
        ASSERT_EQ(problems.size(), 1u) << Listed(problems);
        EXPECT_EQ(problems[0].table, fault.table);
        EXPECT_EQ(problems[0].entry, fault.entry);
        EXPECT_EQ(problems[0].field, fault.field);
        EXPECT_EQ(problems[0].text, fault.text);
    }
}

// Spell 1's name is in the messages, if anywhere, and spell 2 is KAENJIN in the file.
TEST(DatabaseCheck, NamesAreTheFilesOrElseTheMessagesWhenTheCheckHasThem) {
    // withMessages tells whether the check gets the message table at all; problems is the expected
    // listing.
    struct Case {
        const char* name;
        const char* message;  // message 40001, or none
        bool withMessages;
        const char* problems;
    };
    const Case cases[] = {
        {"kept in messages the check does not have", nullptr, false, ""},
        {"given by the messages", "HOMURA", true, ""},
        {"given nowhere", nullptr, true, "spells 1, name: is empty, so nobody can type it\n"},
        {"in lower case in the messages", "homura", true,
         "spells 1, name: holds lower-case letters, but what the player types is turned to upper "
         "case, so it could never match\n"},
        {"another spell's", "KAENJIN", true,
         "spells 2, name: is also the name of spell 1, which is found first\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDatabase db = SoundDatabase();
        // With spell 1's name cleared, it can come only from message 40001.
        db.spells.Records()[1].name.clear();
        MessageTable messages;
        if (c.message != nullptr)
            messages.Set(RecordMessage::kSpellName + 1, c.message);
        // Without messages the check cannot tell whether the name is kept elsewhere, so the empty
        // name is not reported.
        EXPECT_EQ(Listed(CheckDatabase(db, c.withMessages ? &messages : nullptr)), c.problems);
    }
}

TEST(DatabaseCheck, ForbiddenSpellsTakeNoPlaceInTheSpellBook) {
    GameDatabase db = SoundDatabase();
    // Spells 3 and 4 share school 0, level 10 and entry 0, a clash for castable spells, but
    // forbidden levels take no place. Their names differ, so no name clash arises either.
    for (const int number : {3, 4}) {
        SpellDef& spell = db.spells.Records()[number];
        spell.number = static_cast<std::int16_t>(number);
        spell.name = number == 3 ? "KINJU" : "KINJUTSU";
        spell.level = 10;
    }
    EXPECT_EQ(Listed(CheckDatabase(db)), "");
}

TEST(DatabaseCheck, HostileValuesEverywhereAreReportedWithoutHarm) {
    GameDatabase db = SoundDatabase();
    // The largest group roll is 32767 × 32767 + 32767 = 1073709056.
    db.monsters.Records()[1].groupDice = {32767, 32767, 32767};
    // The largest hit point roll is −2^31 × (2^31 − 1) + (−2^31) = −2^62, which the expected text
    // needs without wrapping.
    db.monsters.Records()[1].hpDice = {-2147483647 - 1, 2147483647, -2147483647 - 1};
    db.monsters.Records()[1].actionTable.values.fill(-32768);
    db.spells.Records()[1].school = -32768;
    db.spells.Records()[1].level = 32767;
    db.items.Records()[1].spell = -32768;
    db.encounters.Values().fill(-32768);
    db.alchemy.Values().fill(32767);
    db.battleLookup.Values().fill(-32768);
    // Only these two texts are asserted; every other value just has to be checked without failing.
    const std::string problems = Listed(CheckDatabase(db));
    EXPECT_THAT(problems, HasSubstr("groupDice: can roll 1073709056, but"));
    EXPECT_THAT(problems, HasSubstr("hpDice: rolls at most -4611686018427387904, but"));
}

TEST(DatabaseCheck, ProblemsReadAsTableEntryFieldAndText) {
    // A problem reads as table, entry, a comma, the field, a colon and the text.
    EXPECT_EQ(Describe(DataProblem{"encounters", 3, "groups", "monster 5000 is outside"}),
              "encounters 3, groups: monster 5000 is outside");
    // A content error puts file:line in front, and an empty field drops the ", field" part.
    EXPECT_EQ(Describe(ContentError{"content/encounters.toml", 12, {"encounters", 3, "", "x"}}),
              "content/encounters.toml:12: encounters 3: x");
    // With no table and no entry, only the text remains.
    EXPECT_EQ(Describe(DataProblem{"", {}, "", "the file is short"}), "the file is short");
}

TEST(DatabaseCheck, ReportsAShortFileAndBytesAfterTheLastTable) {
    struct Case {
        DatabaseImage image;
        const char* text;
    };
    // The first number of an image is the bytes missing before the last table ends; the second is
    // the bytes left after it.
    const Case cases[] = {
        {{12, 0}, "the file is 12 bytes short of its last table; the rest reads as zeros"},
        {{0, 7}, "7 bytes follow the last table"}};
    for (const Case& c : cases) {
        const auto problems = CheckDatabaseImage(c.image);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].text, c.text);
    }
}

}  // namespace
}  // namespace zem

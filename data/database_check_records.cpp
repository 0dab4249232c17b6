// The record tables' half of CheckDatabase: spells, traps, monsters, items and skills.

#include <algorithm>
#include <map>
#include <tuple>

#include "core/utf8.h"
#include "data/database_check_internal.h"
#include "data/record_texts.h"

namespace zem::database_check {
namespace {

// A monster's group dice may roll at most this many.
constexpr int kMaxGroupSize = 9;
// Each spell level holds entries 0..kSpellEntries - 1.
constexpr int kLastSpellLevelEntry = kSpellEntries - 1;
constexpr int kLastSchool = kSpellSchools - 1;
// A spell's element is a resistance index up to this value, or 0 for none.
constexpr int kLastElement = decltype(Character::resistances)::kLast;
// Monsters pick the spells they cast among these entries only.
constexpr int kLastMonsterSpell = 81;
// Using an item looks for the spell it casts among these entries only.
constexpr int kLastItemCastSpell = 94;
// An item's spell field: 1..2000 a spell it casts, 2001..2100 a spell it holds (value - 2000).
constexpr int kLastCastSpellField = 2000;
// A held spell's number is the field value minus this base, so 2005 holds spell 5.
constexpr int kHeldSpellBase = 2000;
constexpr int kLastUseCode = 2;  // 1 dictionary, 2 encyclopedia
constexpr int kLastTrapEffect = 56;
constexpr int kUnfinishedTrapEffect = 39;  // only says the trap is still being made
// Name codes from index 31 on are never shown and must be 0.
constexpr int kLastShownNameCode = 30;

// A monster's actions, by the d20 roll 1..20 that picks them from its action table.
constexpr int kLastActionRoll = 20;
// Action codes run 0..141.
constexpr int kLastAction = 141;
constexpr int kFirstSpellAction = 2;  // 2..10 wizard, 11..19 cleric, 20..28 alchemy, by level
constexpr int kLastSpellAction = 28;
// Action 140 summons every monster listed in kFixedSummons, so each of them must be defined.
constexpr int kFixedSummonAction = 140;
constexpr int kFixedSummons[] = {538, 474, 484, 462, 442};

// Typed names are turned to upper case before they are compared, so a stored lower-case letter
// can never match.
bool HasLowerCaseLetter(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        // NextCodePoint reads one code point starting at position and moves position past it.
        const char32_t c = NextCodePoint(text, position);
        // Full-width lower-case letters count too, not only ASCII ones.
        if ((c >= U'a' && c <= U'z') || (c >= U'ａ' && c <= U'ｚ'))
            return true;
    }
    return false;
}

// A name the check does not know may be in the message table beside the file.
void TypedName(ProblemLog& log, std::string_view table, int entry, std::string_view name) {
    if (name.empty()) {
        // Without a message table, an empty stored name may be filled in from the messages, so it
        // is not reported.
        if (log.NamesKnown())
            log.Report(table, entry, "name", "is empty, so nobody can type it");
    } else if (HasLowerCaseLetter(name)) {
        log.Report(table, entry, "name",
                   "holds lower-case letters, but what the player types is turned to upper "
                   "case, so it could never match");
    }
}

// The number field by which an entry names itself: a monster's is its slot.
template <typename Record>
int OwnNumber(const Record& record) {
    return record.number;
}
int OwnNumber(const Character& monster) {
    return monster.slot;
}

template <typename Record>
void OwnNumbers(ProblemLog& log, std::string_view table, const RecordTable<Record>& records,
                std::string_view field = "number") {
    // A value-initialised record. An entry equal to it holds no data and counts as unused, not as
    // mis-numbered.
    const Record blank{};
    // Entry 0 is never checked.
    for (int n = 1; n < records.Size(); ++n) {
        const Record& record = records.Records()[n];
        const int own = OwnNumber(record);
        if (own == n || record == blank)
            continue;
        // A number of 0 gets its own message, because such an entry silently counts as not
        // defined.
        log.Report(table, n, field,
                   own == 0 ? "is 0, so the entry counts as not defined although it holds data"
                            : "holds " + Text(own) + "; an entry's number must be its own index");
    }
}

void OwnNumbers(ProblemLog& log) {
    const GameDatabase& db = log.Database();
    OwnNumbers(log, "spells", db.spells);
    OwnNumbers(log, "traps", db.traps);
    // Monsters name themselves by their slot field, so the report names that field.
    OwnNumbers(log, "monsters", db.monsters, "slot");
    OwnNumbers(log, "items", db.items);
    OwnNumbers(log, "skills", db.skills);
}

// Calls `check` with the number and record of every defined entry of the table.
template <typename Record, typename Check>
void ForEachDefined(const RecordTable<Record>& records, Check check) {
    for (int n = 1; n < records.Size(); ++n) {
        // Every later record check goes through this loop. A mis-numbered entry is therefore
        // reported once, by OwnNumbers, and is skipped by the other checks.
        if (OwnNumber(records.Records()[n]) == n)
            check(n, records.Records()[n]);
    }
}

// Whether the school, level and entry can index the known-spell table.
bool SpellPlacement(ProblemLog& log, int n, const SpellDef& spell) {
    // All three fields are checked and reported. The first problem found does not stop the rest.
    bool placed = true;
    if (spell.school < 0 || spell.school > kLastSchool) {
        log.Report(
            "spells", n, "school",
            "is " + Text(spell.school) + "; schools are 0 (wizard), 1 (cleric) and 2 (alchemy)");
        placed = false;
    }
    // There is no upper bound. Levels above 9 mark forbidden spells, which are valid.
    if (spell.level < 1) {
        log.Report("spells", n, "level",
                   "is " + Text(spell.level) +
                       "; castable spells have levels 1..9, forbidden ones 10 and more");
        placed = false;
    }
    if (spell.entry < 0 || spell.entry > kLastSpellLevelEntry) {
        log.Report("spells", n, "entry",
                   "is " + Text(spell.entry) + "; a level holds entries 0..4");
        placed = false;
    }
    return placed;
}

// Spells met so far by name and by place in the known-spell table, so that a second one can name
// the first.
struct SpellsSeen {
    // std::less<> lets the key be looked up and emplaced from a string_view.
    std::map<std::string, int, std::less<>> byName;
    std::map<std::tuple<int, int, int>, int> byPlace;
};

void UniqueSpell(ProblemLog& log, int n, const SpellDef& spell, std::string_view name, bool placed,
                 SpellsSeen& seen) {
    // emplace keeps the first spell under each name, so a later duplicate names that first spell.
    // Empty names are never reported as duplicates.
    if (const auto [first, added] = seen.byName.emplace(name, n); !added && !name.empty()) {
        log.Report("spells", n, "name",
                   "is also the name of spell " + Text(first->second) + ", which is found first");
    }
    // Forbidden spells are never learned, so they take no place in the table.
    if (!placed || spell.level > kLastCastableLevel)
        return;
    // Only placed, castable spells reach this point. Two of them sharing school, level and entry
    // are reported against the first.
    if (const auto [first, added] =
            seen.byPlace.emplace(std::tuple{spell.school, spell.level, spell.entry}, n);
        !added) {
        log.Report("spells", n, "entry",
                   "school, level and entry are those of spell " + Text(first->second) +
                       " too, so knowing one means knowing both");
    }
}

// Casting an alchemy spell uses up the ingredients of the first recipe whose result column
// holds the spell's number, whatever the recipe makes.
bool HasAlchemyRecipe(const GameDatabase& db, int spell) {
    // Only the result column is compared, whatever the row's result kind says, and row 0 is never
    // read.
    for (int row = 1; row < db.alchemy.kRows; ++row) {
        if (db.alchemy.At(row, AlchemyColumn::kResult) == spell)
            return true;
    }
    return false;
}

void SpellUse(ProblemLog& log, int n, const SpellDef& spell) {
    if (spell.element < 0 || spell.element > kLastElement) {
        log.Report("spells", n, "element",
                   "is " + Text(spell.element) + "; it is a resistance index 1..33, or 0 for none");
    }
    // Flag 4 on a spell numbered past 81 has no effect, because monsters only pick among spells
    // 1..81.
    if ((spell.flags & SpellFlag::kMonsters) != 0 && n > kLastMonsterSpell) {
        log.Report("spells", n, "flags",
                   "marks the spell for monsters (4), but monsters cast only spells 1..81");
    }
    // Only castable alchemy spells need a recipe. Forbidden levels and unplaced spells are left
    // out.
    if (spell.school == kAlchemySchool && spell.level >= 1 && spell.level <= kLastCastableLevel &&
        !HasAlchemyRecipe(log.Database(), n)) {
        log.Report("spells", n, "school",
                   "is 2 (alchemy), but no alchemy recipe gives spell " + Text(n) +
                       " as its result, and casting it uses up that recipe's ingredients");
    }
}

void Spells(ProblemLog& log) {
    SpellsSeen seen;
    ForEachDefined(log.Database().spells, [&](int n, const SpellDef& spell) {
        // The name as the game shows it, which is the one the player must type.
        const std::string_view name = log.RecordText(spell.name, RecordMessage::kSpellName, n);
        TypedName(log, "spells", n, name);
        // SpellPlacement runs before UniqueSpell, so placement problems are reported first. A
        // spell that cannot be placed is also left out of the place map.
        UniqueSpell(log, n, spell, name, SpellPlacement(log, n, spell), seen);
        SpellUse(log, n, spell);
    });
}

void Traps(ProblemLog& log) {
    ForEachDefined(log.Database().traps, [&](int n, const TrapDef& trap) {
        TypedName(log, "traps", n, log.RecordText(trap.name, RecordMessage::kTrapName, n));
        // Effect 39 is rejected together with out-of-range effects, because it only marks the trap
        // as unfinished.
        if (trap.effect < 1 || trap.effect > kLastTrapEffect ||
            trap.effect == kUnfinishedTrapEffect) {
            log.Report("traps", n, "effect",
                       "is " + Text(trap.effect) +
                           "; effects 1..38 and 40..56 do something, any other only says the "
                           "trap is still being made");
        }
    });
}

// The highest roll of (count, sides, bonus) dice, in a width no hostile value overflows.
template <typename T>
long long HighestRoll(const std::array<T, 3>& dice) {
    // For example, (3, 6, 2) gives 3 * 6 + 2 = 20. Widening to long long before the multiply keeps
    // large 16-bit fields from overflowing.
    return static_cast<long long>(dice[0]) * dice[1] + dice[2];
}

void MonsterDice(ProblemLog& log, int n, const Character& monster) {
    const long long groupSize = HighestRoll(monster.groupDice);
    // Only one group-size problem is reported, in this order: negative dice first, then too large,
    // then empty. For example, (2, 5, 0) can roll 10, which is more than 9.
    if (monster.groupDice[0] < 0 || monster.groupDice[1] < 0) {
        log.Report("monsters", n, "groupDice", "has a negative count or number of sides");
    } else if (groupSize > kMaxGroupSize) {
        log.Report(
            "monsters", n, "groupDice",
            "can roll " + Text(groupSize) + ", but a group holds at most " + Text(kMaxGroupSize));
    } else if (groupSize < 1) {
        log.Report("monsters", n, "groupDice",
                   "rolls at most " + Text(groupSize) + ", so the group is always empty");
    }
    // Hit point dice have no sign check. Only a highest roll below 1 is reported.
    if (HighestRoll(monster.hpDice) < 1) {
        log.Report("monsters", n, "hpDice",
                   "rolls at most " + Text(HighestRoll(monster.hpDice)) +
                       ", but a monster needs at least 1 hit point");
    }
}

void MonsterName(ProblemLog& log, int n, const Character& monster) {
    // Points at index 31, the first code past the shown 30.
    const auto beyondShown = monster.nameCodes.begin() + kLastShownNameCode + 1;
    if (std::any_of(beyondShown, monster.nameCodes.end(), [](std::int16_t c) { return c != 0; })) {
        log.Report("monsters", n, "name",
                   "has characters after the 30th, but only the first 30 are shown");
    }
}

// A steal takes the rare item only from a monster whose common pocket holds something.
void Pockets(ProblemLog& log, int n, const Character& monster) {
    // The lastAction and lastSpell fields hold the common and rare pocket items.
    log.Reference("monsters", n, "lastAction", kItem, monster.lastAction, "common pocket: ");
    log.Reference("monsters", n, "lastSpell", kItem, monster.lastSpell, "rare pocket: ");
    // A common pocket of 0 or less counts as empty.
    if (monster.lastSpell != 0 && monster.lastAction <= 0) {
        log.Report("monsters", n, "lastSpell",
                   "rare pocket: item " + Text(monster.lastSpell) +
                       " can never be stolen, because a steal finds nothing while the common "
                       "pocket (lastAction) is empty");
    }
}

// "roll 4", "rolls 1-14, 17": ascending rolls with their runs joined.
std::string RollsText(const std::vector<int>& rolls) {
    // Expects ascending rolls. For example, {1, 2, 3, 5} gives "rolls 1-3, 5", and {4} gives "roll
    // 4".
    std::string text = rolls.size() == 1 ? "roll " : "rolls ";
    for (std::size_t first = 0; first < rolls.size();) {
        std::size_t last = first;
        // Extends the run while each next roll is one more than the last.
        while (last + 1 < rolls.size() && rolls[last + 1] == rolls[last] + 1)
            ++last;
        text += (first > 0 ? ", " : "") + Text(rolls[first]);
        if (last > first)
            text += "-" + Text(rolls[last]);
        first = last + 1;
    }
    return text;
}

bool MonstersCanCast(const GameDatabase& db, int school, int level) {
    // Only spells 1..81 count, since monsters pick only among those.
    for (int n = 1; n <= kLastMonsterSpell; ++n) {
        const SpellDef& spell = db.spells.Records()[n];
        if (spell.school == school && spell.level == level &&
            (spell.flags & SpellFlag::kMonsters) != 0)
            return true;
    }
    return false;
}

void SpellAction(ProblemLog& log, int n, int action, const std::string& where) {
    // For example, action 13 gives school (13 - 2) / 9 = 1 (cleric) and level 11 % 9 + 1 = 3.
    const int school = (action - kFirstSpellAction) / kLastCastableLevel;
    const int level = (action - kFirstSpellAction) % kLastCastableLevel + 1;
    if (MonstersCanCast(log.Database(), school, level))
        return;
    log.Report("monsters", n, "actionTable",
               where + " casts a level " + Text(level) + " " + kSchoolNames[school] +
                   " spell, but no spell 1..81 of that school and level is marked for monsters "
                   "(flags 4), so the monster does nothing");
}

void SummonAction(ProblemLog& log, int n, int action, const std::string& where) {
    std::vector<int> empty;
    for (int roll = 1; roll <= kSummonsPerCode; ++roll) {
        // A slot of 0 or less names no monster. Code 90, for example, reads rows 1..6.
        if (log.Database().battleLookup.At(SummonRow(action, roll), kSummonColumn) <= 0)
            empty.push_back(roll);
    }
    if (!empty.empty()) {
        log.Report("monsters", n, "actionTable",
                   where + " summons, but summon code " + Text(action) + " names no monster for " +
                       RollsText(empty));
    }
}

void FixedSummonAction(ProblemLog& log, int n, const std::string& where) {
    for (const int summoned : kFixedSummons) {
        if (!kMonster.defined(log.Database(), summoned)) {
            log.Report("monsters", n, "actionTable",
                       where + " summons monster " + Text(summoned) + ", which is not defined");
        }
    }
}

void Action(ProblemLog& log, int n, int action, const std::vector<int>& rolls) {
    // For example: "rolls 1-14, 17: action 5".
    const std::string where = RollsText(rolls) + ": action " + Text(action);
    // Only spell actions, summon codes and action 140 get checks beyond this range test. Every
    // other known action passes.
    if (action < 0 || action > kLastAction) {
        log.Report("monsters", n, "actionTable",
                   where + " is unknown; monsters know actions 0..141");
    } else if (action >= kFirstSpellAction && action <= kLastSpellAction) {
        SpellAction(log, n, action, where);
    } else if (action >= kFirstSummonCode && action <= kLastSummonCode) {
        SummonAction(log, n, action, where);
    } else if (action == kFixedSummonAction) {
        FixedSummonAction(log, n, where);
    }
}

// Each action once, however many rolls lead to it.
void Actions(ProblemLog& log, int n, const Character& monster) {
    // std::map yields actions in ascending order, each with its rolls in ascending order, as
    // RollsText needs. Index 0 of actionTable is never read.
    std::map<int, std::vector<int>> rollsByAction;
    for (int roll = 1; roll <= kLastActionRoll; ++roll)
        rollsByAction[monster.actionTable[roll]].push_back(roll);
    for (const auto& [action, rolls] : rollsByAction)
        Action(log, n, action, rolls);
}

void Monsters(ProblemLog& log) {
    ForEachDefined(log.Database().monsters, [&](int n, const Character& monster) {
        MonsterDice(log, n, monster);
        MonsterName(log, n, monster);
        Pockets(log, n, monster);
        Actions(log, n, monster);
    });
}

// An alchemist may learn the held spell, and learns it into the alchemy school at the spell's
// level and entry.
void HeldSpell(ProblemLog& log, int n, int spellNumber) {
    constexpr const char* kLabel = "holds for alchemists: ";
    // An invalid or undefined held spell has already been reported by Reference, so the check
    // stops there.
    if (!log.Reference("items", n, "spell", kSpell, spellNumber, kLabel))
        return;
    const SpellDef& spell = log.Database().spells.Records()[spellNumber];
    // The spell is defined, so SpellPlacement has already reported an out-of-range school. Only a
    // valid school other than alchemy is reported here.
    if (spell.school >= 0 && spell.school <= kLastSchool && spell.school != kAlchemySchool) {
        log.Report("items", n, "spell",
                   std::string(kLabel) + "spell " + Text(spellNumber) + " is a " +
                       kSchoolNames[spell.school] +
                       " spell, but an alchemist who learns it writes it into the alchemy book");
    }
}

void ItemSpell(ProblemLog& log, int n, int value) {
    // A field of 0 is passed to Reference, which accepts it as naming no spell.
    if (value >= 0 && value <= kLastItemCastSpell) {
        log.Reference("items", n, "spell", kSpell, value, "casts when used: ");
    } else if (value > kLastItemCastSpell && value <= kLastCastSpellField) {
        log.Report(
            "items", n, "spell",
            "casts spell " + Text(value) + " when used, but using an item finds only spells 1..94");
    } else if (value > kHeldSpellBase && value <= kHeldSpellBase + kSpell.last) {
        HeldSpell(log, n, value - kHeldSpellBase);
    } else {
        log.Report("items", n, "spell",
                   "is " + Text(value) +
                       "; 1..94 casts that spell and 2001..2100 holds spell (value - 2000)");
    }
}

void Items(ProblemLog& log) {
    ForEachDefined(log.Database().items, [&](int n, const ItemDef& item) {
        // For both fields, 0 names nothing and is accepted.
        log.Reference("items", n, "successor", kItem, item.successor);
        log.Reference("items", n, "grantedSkill", kSkill, item.grantedSkill);
        ItemSpell(log, n, item.spell);
        if (item.useCode < 0 || item.useCode > kLastUseCode) {
            log.Report("items", n, "useCode",
                       "is " + Text(item.useCode) +
                           "; 1 makes the item a dictionary, 2 an encyclopedia, 0 neither");
        }
    });
}

void Skills(ProblemLog& log) {
    ForEachDefined(log.Database().skills, [&](int n, const SkillDef& skill) {
        // An empty name is reported only when the message table is given, since without it the
        // name may live in the messages.
        if (log.NamesKnown() && log.RecordText(skill.name, RecordMessage::kSkillName, n).empty())
            log.Report("skills", n, "name", "is empty; the skill window lists skills by name");
        // One minimum level per class. Only negative levels are reported.
        for (int classIndex = 0; classIndex < static_cast<int>(skill.minimumLevel.size());
             ++classIndex) {
            if (skill.minimumLevel[classIndex] < 0) {
                log.Report("skills", n, "minimumLevel",
                           "class " + Text(classIndex) + ": " +
                               Text(skill.minimumLevel[classIndex]) +
                               " is negative; a minimum level is 1 or more, or 0 for never");
            }
        }
    });
}

}  // namespace

void CheckRecordTables(ProblemLog& log) {
    // Runs first, so numbering problems come before the checks of defined entries.
    OwnNumbers(log);
    Spells(log);
    Traps(log);
    Monsters(log);
    Items(log);
    Skills(log);
}

}  // namespace zem::database_check

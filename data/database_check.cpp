#include "data/database_check.h"

#include <map>
#include <tuple>

#include "core/utf8.h"

namespace zem {
namespace {

constexpr int kMaxGroupSize = 9;
constexpr int kLastFloor = 21;
constexpr int kLastSpellLevelEntry = 4;
constexpr int kLastSchool = 2;
constexpr int kFirstSummonCode = 90;
constexpr int kSummonsPerCode = 6;
constexpr int kSummonColumn = 2;
constexpr int kFirstOfferIndex = Inhabitant::kFirstOffer;
constexpr int kLastOfferIndex = Inhabitant::kLastOffer;
constexpr int kCastSpellLimit = 2000;
constexpr int kTeachSpellBase = 2000;
constexpr std::int16_t kSideBits =
    MazePlanes::kNorth | MazePlanes::kEast | MazePlanes::kSouth | MazePlanes::kWest;

std::string Text(long long value) {
    return std::to_string(value);
}

// A table that others refer to by number.
struct ReferenceTarget {
    const char* noun;
    int first;
    int last;
    bool (*defined)(const GameDatabase&, int);
};

constexpr ReferenceTarget kItem{"item", 1, kItemCount - 1, [](const GameDatabase& db, int n) {
                                    return db.items.Records()[n].number == n;
                                }};
constexpr ReferenceTarget kMonster{
    "monster", 1, kMonsterCount - 1,
    [](const GameDatabase& db, int n) { return db.monsters.Records()[n].slot == n; }};
constexpr ReferenceTarget kSpell{"spell", 1, kSpellCount - 1, [](const GameDatabase& db, int n) {
                                     return db.spells.Records()[n].number == n;
                                 }};
constexpr ReferenceTarget kSkill{"skill", 1, kSkillCount - 1, [](const GameDatabase& db, int n) {
                                     return db.skills.Records()[n].number == n;
                                 }};

// Typed names are turned to upper case before they are compared, so a stored lower-case letter
// can never match.
bool HasLowerCaseLetter(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        const char32_t c = NextCodePoint(text, position);
        if ((c >= U'a' && c <= U'z') || (c >= U'ａ' && c <= U'ｚ'))
            return true;
    }
    return false;
}

class Checker {
  public:
    explicit Checker(const GameDatabase& db) : db_(db) {}

    std::vector<DataProblem> Run() {
        OwnNumbers();
        Spells();
        Traps();
        Encounters();
        Maze();
        Monsters();
        Items();
        Alchemy();
        Fusion();
        Inhabitants();
        Skills();
        TreasurePicks();
        Summons();
        return std::move(problems_);
    }

  private:
    void Report(std::string_view table, int entry, std::string_view field, std::string text) {
        problems_.push_back({std::string(table), entry, std::string(field), std::move(text)});
    }

    // 0 names nothing; any other value must name a defined entry of `target`.
    void Reference(std::string_view table, int entry, std::string_view field,
                   const ReferenceTarget& target, int value, const std::string& context = {}) {
        if (value == 0)
            return;
        const std::string named = context + target.noun + " " + Text(value);
        if (value < target.first || value > target.last) {
            Report(table, entry, field,
                   named + " is outside the " + target.noun + " table (" + Text(target.first) +
                       ".." + Text(target.last) + ")");
        } else if (!target.defined(db_, value)) {
            Report(table, entry, field, named + " is not defined");
        }
    }

    template <typename Record, typename Number>
    void OwnNumbers(std::string_view table, const RecordTable<Record>& records,
                    std::string_view field, Number number) {
        const Record blank{};
        for (int n = 1; n < records.Size(); ++n) {
            const Record& record = records.Records()[n];
            const int own = number(record);
            if (own == n || record == blank)
                continue;
            Report(table, n, field,
                   own == 0 ? "is 0, so the entry counts as not defined although it holds data"
                            : "holds " + Text(own) + "; an entry's number must be its own index");
        }
    }

    void OwnNumbers() {
        OwnNumbers("spells", db_.spells, "number", [](const SpellDef& r) { return r.number; });
        OwnNumbers("traps", db_.traps, "number", [](const TrapDef& r) { return r.number; });
        OwnNumbers("monsters", db_.monsters, "slot", [](const Character& r) { return r.slot; });
        OwnNumbers("items", db_.items, "number", [](const ItemDef& r) { return r.number; });
        OwnNumbers("skills", db_.skills, "number", [](const SkillDef& r) { return r.number; });
    }

    void TypedName(std::string_view table, int entry, const std::string& name) {
        if (name.empty()) {
            Report(table, entry, "name", "is empty, so nobody can type it");
        } else if (HasLowerCaseLetter(name)) {
            Report(table, entry, "name",
                   "holds lower-case letters, but what the player types is turned to upper "
                   "case, so it could never match");
        }
    }

    void Spells() {
        std::map<std::string, int> byName;
        std::map<std::tuple<int, int, int>, int> bySlot;
        for (int n = 1; n < db_.spells.Size(); ++n) {
            const SpellDef& spell = db_.spells.Records()[n];
            if (spell.number != n)
                continue;
            TypedName("spells", n, spell.name);
            if (const auto [first, added] = byName.emplace(spell.name, n);
                !added && !spell.name.empty()) {
                Report(
                    "spells", n, "name",
                    "is also the name of spell " + Text(first->second) + ", which is found first");
            }
            const bool placed = SpellPlacement(n, spell);
            if (const auto [first, added] =
                    bySlot.emplace(std::tuple{spell.school, spell.level, spell.entry}, n);
                placed && !added) {
                Report("spells", n, "entry",
                       "school, level and entry are those of spell " + Text(first->second) +
                           " too, so knowing one means knowing both");
            }
        }
    }

    // Whether the school, level and entry can index the known-spell table.
    bool SpellPlacement(int n, const SpellDef& spell) {
        bool placed = true;
        if (spell.school < 0 || spell.school > kLastSchool) {
            Report("spells", n, "school",
                   "is " + Text(spell.school) +
                       "; schools are 0 (wizard), 1 (cleric) and 2 (alchemy)");
            placed = false;
        }
        if (spell.level < 1) {
            Report("spells", n, "level",
                   "is " + Text(spell.level) +
                       "; castable spells have levels 1..9, forbidden ones 10 and more");
            placed = false;
        }
        if (spell.entry < 0 || spell.entry > kLastSpellLevelEntry) {
            Report("spells", n, "entry",
                   "is " + Text(spell.entry) + "; a level holds entries 0..4");
            placed = false;
        }
        return placed;
    }

    void Traps() {
        for (int n = 1; n < db_.traps.Size(); ++n) {
            const TrapDef& trap = db_.traps.Records()[n];
            if (trap.number == n)
                TypedName("traps", n, trap.name);
        }
    }

    static bool HasGroup(const GameDatabase& db, int row) {
        for (int g = 0; g < 4; ++g) {
            if (db.encounters.At(row, EncounterColumn::kFirstGroup + g) > 0)
                return true;
        }
        return false;
    }

    void Encounters() {
        std::map<int, int> rowsPerFloor;
        const auto& table = db_.encounters;
        for (int row = 1; row < table.kRows; ++row) {
            for (int g = 0; g < 4; ++g) {
                const int monster = table.At(row, EncounterColumn::kFirstGroup + g);
                if (monster > 0) {
                    Reference("encounters", row, "groups", kMonster, monster,
                              "group " + Text(g + 1) + ": ");
                }
            }
            const int floor = table.At(row, EncounterColumn::kFloor);
            if (floor < 0 || floor > kLastFloor) {
                Report("encounters", row, "floor",
                       "is " + Text(floor) + "; floors are 1..21, and 0 marks an event row");
                continue;
            }
            if (floor == 0)
                continue;
            const int number = table.At(row, EncounterColumn::kNumber);
            if (number < 1 || number >= table.kRows) {
                Report("encounters", row, "number",
                       "is " + Text(number) +
                           "; the floor's encounter list uses it as a row number 1..1062");
            } else if (!HasGroup(db_, number)) {
                Report("encounters", row, "number",
                       "names row " + Text(number) + ", which has no monster group");
            }
            if (++rowsPerFloor[floor] == FloorEncounterList::kCapacity + 1) {
                Report("encounters", row, "floor",
                       "is row " + Text(FloorEncounterList::kCapacity + 1) + " of floor " +
                           Text(floor) + ", but a floor's encounter list holds " +
                           Text(FloorEncounterList::kCapacity));
            }
        }
    }

    void Maze() {
        for (int floor = 0; floor < MazePlanes::kFloors; ++floor) {
            for (int x = 0; x < MazePlanes::kSide; ++x) {
                for (int y = 0; y < MazePlanes::kSide; ++y) {
                    SideBits("walls", floor, x, y, db_.maze.Wall(floor, x, y));
                    SideBits("doors", floor, x, y, db_.maze.Door(floor, x, y));
                }
            }
        }
    }

    void SideBits(std::string_view plane, int floor, int x, int y, std::int16_t value) {
        if ((value & ~kSideBits) != 0) {
            Report(plane, floor, "(" + Text(x) + ", " + Text(y) + ")",
                   "holds " + Text(value) + "; only the side bits 1, 2, 4 and 8 exist");
        }
    }

    // The highest roll of (count, sides, bonus) dice, in a width no hostile value overflows.
    template <typename T>
    static long long HighestRoll(const std::array<T, 3>& dice) {
        return static_cast<long long>(dice[0]) * dice[1] + dice[2];
    }

    void Monsters() {
        for (int n = 1; n < db_.monsters.Size(); ++n) {
            const Character& monster = db_.monsters.Records()[n];
            if (monster.slot != n)
                continue;
            const long long groupSize = HighestRoll(monster.groupDice);
            if (monster.groupDice[0] < 0 || monster.groupDice[1] < 0) {
                Report("monsters", n, "groupDice", "has a negative count or number of sides");
            } else if (groupSize > kMaxGroupSize) {
                Report("monsters", n, "groupDice",
                       "can roll " + Text(groupSize) + ", but a group holds at most " +
                           Text(kMaxGroupSize));
            } else if (groupSize < 1) {
                Report("monsters", n, "groupDice",
                       "rolls at most " + Text(groupSize) + ", so the group is always empty");
            }
            if (HighestRoll(monster.hpDice) < 1) {
                Report("monsters", n, "hpDice",
                       "rolls at most " + Text(HighestRoll(monster.hpDice)) +
                           ", but a monster needs at least 1 hit point");
            }
            Reference("monsters", n, "lastAction", kItem, monster.lastAction, "common pocket: ");
            Reference("monsters", n, "lastSpell", kItem, monster.lastSpell, "rare pocket: ");
        }
    }

    void Items() {
        for (int n = 1; n < db_.items.Size(); ++n) {
            const ItemDef& item = db_.items.Records()[n];
            if (item.number != n)
                continue;
            Reference("items", n, "successor", kItem, item.successor);
            Reference("items", n, "grantedSkill", kSkill, item.grantedSkill);
            ItemSpell(n, item.spell);
        }
    }

    void ItemSpell(int n, int value) {
        if (value > kTeachSpellBase && value <= kTeachSpellBase + kSpell.last) {
            Reference("items", n, "spell", kSpell, value - kTeachSpellBase, "teaches ");
        } else if (value >= 0 && value <= kSpell.last) {
            Reference("items", n, "spell", kSpell, value, "casts ");
        } else if (value > kSpell.last && value <= kCastSpellLimit) {
            Report("items", n, "spell",
                   "casts spell " + Text(value) + ", outside the spell table (1..100)");
        } else {
            Report("items", n, "spell",
                   "is " + Text(value) +
                       "; 1..100 casts that spell and 2001..2100 teaches spell (value - 2000)");
        }
    }

    void Alchemy() {
        const auto& table = db_.alchemy;
        for (int row = 1; row < table.kRows; ++row) {
            bool empty = true;
            for (int column = 0; column < table.kColumns; ++column)
                empty = empty && table.At(row, column) == 0;
            if (empty)
                continue;
            const int count = table.At(row, AlchemyColumn::kIngredientCount);
            if (count < 2 || count > 5) {
                Report("alchemy", row, "ingredients",
                       "count is " + Text(count) + "; a recipe takes 2..5 ingredients");
            }
            for (int i = 1; i <= 5; ++i) {
                const int item = table.At(row, AlchemyColumn::kFirstIngredient + i - 1);
                if (i <= count && item == 0)
                    Report("alchemy", row, "ingredients", "ingredient " + Text(i) + " is missing");
                Reference("alchemy", row, "ingredients", kItem, item,
                          "ingredient " + Text(i) + ": ");
            }
            const int result = table.At(row, AlchemyColumn::kResult);
            const bool castsSpell = table.At(row, AlchemyColumn::kResultKind) == 0;
            const char* field = castsSpell ? "spell" : "item";
            if (result == 0) {
                Report("alchemy", row, field, castsSpell ? "names no spell" : "makes no item");
            } else {
                Reference("alchemy", row, field, castsSpell ? kSpell : kItem, result);
            }
        }
    }

    void Fusion() {
        const auto& table = db_.fusion;
        for (int row = 0; row < table.kRows; ++row) {
            bool empty = true;
            for (int column = 0; column < table.kColumns; ++column)
                empty = empty && table.At(row, column) == 0;
            if (empty)
                continue;
            if (table.At(row, 0) == 0)
                Report("fusion", row, "success", "names no item");
            Reference("fusion", row, "success", kItem, table.At(row, 0));
            Reference("fusion", row, "partialFailure", kItem, table.At(row, 1));
            for (int column = 2; column < table.kColumns; ++column) {
                Reference("fusion", row, "ingredients", kItem, table.At(row, column),
                          "ingredient " + Text(column - 1) + ": ");
            }
        }
    }

    void Inhabitants() {
        for (int n = 1; n < db_.inhabitants.Size(); ++n) {
            const Inhabitant& inhabitant = db_.inhabitants.Records()[n];
            for (int i = kFirstOfferIndex; i <= kLastOfferIndex; ++i) {
                Reference("inhabitants", n, "offers", kItem, inhabitant.values[i],
                          "offer " + Text(i - kFirstOfferIndex + 1) + ": ");
            }
        }
    }

    void Skills() {
        for (int n = 1; n < db_.skills.Size(); ++n) {
            const SkillDef& skill = db_.skills.Records()[n];
            if (skill.number == n && skill.name.empty())
                Report("skills", n, "name", "is empty; the skill window lists skills by name");
        }
    }

    void TreasurePicks() {
        const auto& table = db_.treasurePicks;
        for (int slot = 0; slot < table.kRows; ++slot) {
            for (int roll = 0; roll < table.kColumns; ++roll) {
                Reference("treasurePicks", slot, "rolls", kItem, table.At(slot, roll),
                          "roll " + Text(roll) + ": ");
            }
        }
    }

    void Summons() {
        const auto& table = db_.battleLookup;
        for (int row = 1; row < table.kRows; ++row) {
            const int monster = table.At(row, kSummonColumn);
            const std::string context = "summon code " +
                                        Text(kFirstSummonCode + (row - 1) / kSummonsPerCode) +
                                        ", roll " + Text((row - 1) % kSummonsPerCode + 1) + ": ";
            if (monster < 0) {
                Report("battleLookup", row, "monsters", context + "is negative");
            } else {
                Reference("battleLookup", row, "monsters", kMonster, monster, context);
            }
        }
    }

    const GameDatabase& db_;
    std::vector<DataProblem> problems_;
};

}  // namespace

std::vector<DataProblem> CheckDatabaseImage(const DatabaseImage& image) {
    std::vector<DataProblem> problems;
    if (image.missingBytes > 0) {
        problems.push_back({"",
                            {},
                            "",
                            "the file is " + Text(static_cast<long long>(image.missingBytes)) +
                                " bytes short of its last table; the rest reads as zeros"});
    }
    if (image.extraBytes > 0) {
        problems.push_back(
            {"",
             {},
             "",
             Text(static_cast<long long>(image.extraBytes)) + " bytes follow the last table"});
    }
    return problems;
}

std::vector<DataProblem> CheckDatabase(const GameDatabase& db) {
    return Checker(db).Run();
}

}  // namespace zem

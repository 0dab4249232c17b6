#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/character.h"
#include "core/database_records.h"
#include "core/int16_grid.h"
#include "core/maze_planes.h"
#include "core/prefault.h"

namespace zem {

class ByteReader;

inline constexpr int kMonsterCount = 825;  // 0..824, 0 a placeholder
inline constexpr int kItemCount = 847;     // 0..846
inline constexpr int kSpellCount = 101;
inline constexpr int kTrapCount = 51;
inline constexpr int kSkillCount = 101;
inline constexpr int kInhabitantCount = 21;
inline constexpr std::size_t kDatabaseFileSize = 1'508'520;  // with every string empty

// Columns of the encounter table.
namespace EncounterColumn {
inline constexpr int kNumber = 1;
inline constexpr int kFloor = 2;
inline constexpr int kFirstGroup = 3;  // monsters of groups 1..4 in columns 3..6
}  // namespace EncounterColumn

// Columns of the alchemy recipe table.
namespace AlchemyColumn {
inline constexpr int kIngredientCount = 0;
inline constexpr int kFirstIngredient = 1;
inline constexpr int kResultKind = 6;  // 0: the recipe casts a spell
inline constexpr int kResult = 7;
}  // namespace AlchemyColumn

// A table of records addressed by number; numbers outside it find nothing. The large tables are
// written whole as soon as they are made, so they are made of written blocks.
template <typename Record>
class RecordTable {
  public:
    using Storage = std::vector<Record, WrittenBlockAllocator<Record>>;

    explicit RecordTable(int size) : records_(static_cast<std::size_t>(std::max(size, 0))) {}

    int Size() const { return static_cast<int>(records_.size()); }
    bool Contains(int number) const { return number >= 0 && number < Size(); }
    const Record* Find(int number) const { return Contains(number) ? &records_[number] : nullptr; }
    Record* Find(int number) { return Contains(number) ? &records_[number] : nullptr; }

    Storage& Records() { return records_; }
    const Storage& Records() const { return records_; }

  private:
    Storage records_;
};

// The game database: all fixed content, read once at start-up.
struct GameDatabase {
    GameDatabase() = default;
    // A database with no records yet, to be replaced by a loaded one: it costs nothing to make.
    static GameDatabase WithoutRecords() { return GameDatabase(0); }

    RecordTable<SpellDef> spells{kSpellCount};
    RecordTable<TrapDef> traps{kTrapCount};
    Int16Grid<1063, 7> encounters;
    MazePlanes maze;
    RecordTable<Character> monsters{kMonsterCount};
    RecordTable<ItemDef> items{kItemCount};
    Int16Grid<121, 8> alchemy;
    Int16Grid<61, 9> fusion;
    RecordTable<Inhabitant> inhabitants{kInhabitantCount};
    RecordTable<SkillDef> skills{kSkillCount};
    Int16Grid<13, 11> treasurePicks;
    Int16Grid<37, 3> battleLookup;

  private:
    explicit GameDatabase(int records)
        : spells(records),
          traps(records),
          monsters(records),
          items(records),
          inhabitants(records),
          skills(records) {}
};

// Visits the fourteen tables in file order.
template <typename Io, typename Database>
requires std::is_same_v<std::remove_const_t<Database>, GameDatabase>
void VisitTables(Io& io, Database& db) {
    for (auto& spell : db.spells.Records())
        VisitFields(io, spell);
    for (auto& trap : db.traps.Records())
        VisitFields(io, trap);
    io("encounters", db.encounters.Values());
    io("walls", db.maze.walls);
    io("doors", db.maze.doors);
    io("attributes", db.maze.attributes);
    for (auto& monster : db.monsters.Records())
        VisitFields(io, monster);
    for (auto& item : db.items.Records())
        VisitFields(io, item);
    io("alchemy", db.alchemy.Values());
    io("fusion", db.fusion.Values());
    for (auto& inhabitant : db.inhabitants.Records())
        VisitFields(io, inhabitant);
    for (auto& skill : db.skills.Records())
        VisitFields(io, skill);
    io("treasurePicks", db.treasurePicks.Values());
    io("battleLookup", db.battleLookup.Values());
}

// The tables exactly as the file holds them: names are only what the string fields carry.
// `missingBytes` tells how much of the expected file was absent (a short or missing file reads as
// zeros), `extraBytes` how much followed the last table, and `presentBytes` how much of the tables
// there was.
struct DatabaseImage {
    std::size_t missingBytes = 0;
    std::size_t extraBytes = 0;
    std::size_t presentBytes = 0;
};
DatabaseImage DecodeDatabase(ByteReader& reader, GameDatabase& db);
DatabaseImage DecodeDatabase(std::span<const std::uint8_t> bytes, GameDatabase& db);
std::vector<std::uint8_t> EncodeDatabase(const GameDatabase& db);

// Turns the name codes of monsters 1..824 (A 1..30, B 1..20) and items 1..846 into their names.
void RebuildNames(GameDatabase& db);

// Reads ZEM2.DAT and rebuilds the names. A missing or short file reads as zeros; the returned text
// describes that (or anything else odd), "" when the file was whole.
std::string LoadGameDatabase(const std::filesystem::path& file, GameDatabase& db);

// The encounters that may happen on a floor: column 1 of every row 1..1062 whose column 2 is the
// floor, in row order, at most 350.
struct FloorEncounterList {
    static constexpr int kCapacity = 350;
    std::vector<std::int16_t> entries;
    // Rows that matched beyond the capacity and were left out.
    int overflow = 0;
};
FloorEncounterList BuildFloorEncounterList(const GameDatabase& db, int floor);

}  // namespace zem

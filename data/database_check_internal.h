#pragma once

// Shared by the two halves of the database check: the record tables (database_check_records.cpp)
// and the grid tables (database_check.cpp).

#include <string>
#include <string_view>
#include <vector>

#include "data/data_problem.h"
#include "data/game_database.h"
#include "data/message_table.h"

namespace zem::database_check {

inline std::string Text(long long value) {
    return std::to_string(value);
}

// A table that others refer to by number.
struct ReferenceTarget {
    const char* noun;
    int first;
    int last;
    bool (*defined)(const GameDatabase&, int);
};

inline constexpr ReferenceTarget kItem{
    "item", 1, kItemCount - 1,
    [](const GameDatabase& db, int n) { return db.items.Records()[n].number == n; }};
inline constexpr ReferenceTarget kMonster{
    "monster", 1, kMonsterCount - 1,
    [](const GameDatabase& db, int n) { return db.monsters.Records()[n].slot == n; }};
inline constexpr ReferenceTarget kSpell{
    "spell", 1, kSpellCount - 1,
    [](const GameDatabase& db, int n) { return db.spells.Records()[n].number == n; }};
inline constexpr ReferenceTarget kSkill{
    "skill", 1, kSkillCount - 1,
    [](const GameDatabase& db, int n) { return db.skills.Records()[n].number == n; }};

// Spell schools by number, as the messages name them.
inline constexpr const char* kSchoolNames[] = {"wizard", "cleric", "alchemy"};
inline constexpr int kAlchemySchool = 2;
inline constexpr int kLastCastableLevel = 9;

// The special attacks 90..95 summon the monster of a d6 roll from rows 6 (code - 90) + 1.. + 6
// of the battle lookup table, in its third column.
inline constexpr int kFirstSummonCode = 90;
inline constexpr int kLastSummonCode = 95;
inline constexpr int kSummonsPerCode = 6;
inline constexpr int kSummonColumn = 2;
inline constexpr int SummonRow(int code, int roll) {
    return kSummonsPerCode * (code - kFirstSummonCode) + roll;
}

// The problems found so far, each named by table, entry and field.
class ProblemLog {
  public:
    ProblemLog(const GameDatabase& db, const MessageTable* messages)
        : db_(db), messages_(messages) {}

    const GameDatabase& Database() const { return db_; }
    // Whether the names of spells, traps and skills are all known, the message table with them.
    bool NamesKnown() const { return messages_ != nullptr; }
    // The text of an entry as the game shows it, as far as the check knows it.
    std::string_view RecordText(const std::string& stored, int firstMessage, int entry) const;

    void Report(std::string_view table, int entry, std::string_view field, std::string text);

    // 0 names nothing; any other value must name a defined entry of `target`. `label` opens the
    // message. Returns whether the value names a defined entry.
    bool Reference(std::string_view table, int entry, std::string_view field,
                   const ReferenceTarget& target, int value, const std::string& label = {});

    std::vector<DataProblem> Take() { return std::move(problems_); }

  private:
    const GameDatabase& db_;
    const MessageTable* messages_;
    std::vector<DataProblem> problems_;
};

// Spells, traps, monsters, items and skills.
void CheckRecordTables(ProblemLog& log);

}  // namespace zem::database_check

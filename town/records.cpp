#include "town/records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_tables.h"
#include "core/full_width.h"
#include "core/picture_format.h"
#include "core/text_layout.h"

namespace zem {
namespace {

constexpr std::string_view kLevelPicture = "@@@@";
constexpr std::string_view kRankedNamePicture = "!@@@@@@@@@@@@@@@  ";
constexpr std::string_view kClassPicture = "@@@@@@@@@ ";
constexpr std::string_view kCollectedNamePicture = "!@@@@@@@@@@@@@@@@@ ";
constexpr std::string_view kRankedKindPicture = "!@@@@@@@@@ ";
constexpr std::string_view kListedKindPicture = "!@@@@@@ ";
constexpr std::string_view kNumberPicture = "@@@ ";
// The value of a ranking and the tally of a collection line.
constexpr std::string_view kCountPicture = "@@@@@@";
// Stands for each name of what the party has not met yet; as wide as a name column.
constexpr std::string_view kUnknownName = "？？？？？？？？？？？？？？？？？ ";
// Items of this kind are not part of the collection.
constexpr std::int16_t kUncollectedKind = 11;

// A name in its column; a longer one is cut short rather than pushing the columns after it out of
// line.
std::string NameColumn(const std::string& name, std::string_view picture) {
    const auto placeholders =
        static_cast<std::size_t>(std::count(picture.begin(), picture.end(), '@'));
    return FormatPicture(ElideToWidth(name, placeholders), picture);
}

// ---- Roster rankings ----

struct RosterRanking {
    int screen;
    double (*key)(const Character&);
    bool (*listed)(const Character&);
    std::string (*value)(const Character&);  // nullptr: the ranking shows no value column
};

bool IsOccupied(const Character& character) {
    return character.slot > 0;
}

bool HasLevel(const Character& character) {
    return character.level > 0;
}

const RosterRanking kRosterRankings[] = {
    {RecordScreen::kMarks, [](const Character& c) -> double { return c.marks; }, IsOccupied,
     [](const Character& c) { return FormatSingle(c.marks); }},
    {RecordScreen::kDeaths, [](const Character& c) -> double { return c.deaths; }, IsOccupied,
     [](const Character& c) { return std::to_string(c.deaths); }},
    {RecordScreen::kLevel, [](const Character& c) -> double { return c.level; }, HasLevel, nullptr},
    {RecordScreen::kMaxHp, [](const Character& c) -> double { return c.maxHp; }, IsOccupied,
     [](const Character& c) { return std::to_string(c.maxHp); }},
    {RecordScreen::kCriticalKills, [](const Character& c) -> double { return c.criticalKills; },
     HasLevel, [](const Character& c) { return std::to_string(c.criticalKills); }},
};

const RosterRanking* FindRosterRanking(int screen) {
    for (const RosterRanking& ranking : kRosterRankings) {
        if (ranking.screen == screen)
            return &ranking;
    }
    return nullptr;
}

// A damaged record may hold a float that is not a number; it ranks last instead of breaking the
// ordering the sort relies on.
double SortKey(double key) {
    return std::isnan(key) ? -std::numeric_limits<double>::infinity() : key;
}

std::string RosterRankingLine(const Character& character, const RosterRanking& ranking) {
    std::string line =
        FormatPicture(std::to_string(character.level), kLevelPicture) + ":" +
        NameColumn(character.name, kRankedNamePicture) +
        FormatPicture(ClassAbbreviation(character.alignment, character.classBit), kClassPicture);
    if (ranking.value)
        line += FormatPicture(ranking.value(character), kCountPicture);
    return ToFullWidth(line);
}

// Ranks pointers to the records, so the roster keeps its order.
Records RosterRecords(const Game& game, const RosterRanking& ranking) {
    std::vector<const Character*> ranked;
    for (int slot = 1; slot < kRosterSlots; ++slot)
        ranked.push_back(&game.roster()[slot]);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&ranking](const Character* a, const Character* b) {
                         return SortKey(ranking.key(*a)) > SortKey(ranking.key(*b));
                     });
    Records records;
    for (const Character* character : ranked) {
        if (ranking.listed(*character))
            records.lines.push_back(RosterRankingLine(*character, ranking));
    }
    return records;
}

// ---- Collection tallies ----

struct Tallied {
    int number;
    std::int32_t tally;
};

// Numbers 1.. of the tally that the database has a record for (a damaged database may hold fewer),
// most often met first.
template <typename Record, std::size_t kTallySize>
std::vector<Tallied> RankByTally(const RecordTable<Record>& table,
                                 const std::array<std::int32_t, kTallySize>& tallies) {
    std::vector<Tallied> ranked;
    for (int number = 1; number < static_cast<int>(kTallySize); ++number) {
        if (table.Contains(number))
            ranked.push_back({number, tallies[number]});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Tallied& a, const Tallied& b) { return a.tally > b.tally; });
    return ranked;
}

// The lines of everything met at least once, most often first, under a caption with the sum of
// all the tallies. `nameColumns` gives the columns before the tally.
template <typename Describe>
Records TallyRanking(const std::vector<Tallied>& ranked, std::string_view caption,
                     Describe nameColumns) {
    Records records;
    long long total = 0;
    for (const Tallied& entry : ranked) {
        total += entry.tally;
        if (entry.tally >= 1) {
            records.lines.push_back(
                ToFullWidth(nameColumns(entry.number) +
                            FormatPicture(std::to_string(entry.tally), kCountPicture)));
        }
    }
    records.caption = ToFullWidth(std::string(caption) + std::to_string(total));
    return records;
}

Records ItemsObtained(const Game& game) {
    const RecordTable<ItemDef>& items = game.database.items;
    return TallyRanking(RankByTally(items, game.save.itemsObtained),
                        "今までに獲得したアイテムの数　", [&items](int number) {
                            const ItemDef& item = *items.Find(number);
                            return NameColumn(item.name, kCollectedNamePicture) +
                                   FormatPicture(ItemKindName(item.kind), kRankedKindPicture);
                        });
}

Records MonstersDefeated(const Game& game) {
    const RecordTable<Character>& monsters = game.database.monsters;
    return TallyRanking(RankByTally(monsters, game.save.monsterKills),
                        "今までに倒したモンスターの数　", [&monsters](int number) {
                            return NameColumn(monsters.Find(number)->name, kCollectedNamePicture);
                        });
}

// ---- Complete lists ----

// Both names of something met at least once; question marks for what is still unknown.
std::string NameColumns(bool met, const std::string& name, const std::string& altName) {
    if (!met)
        return std::string(kUnknownName) + std::string(kUnknownName);
    return NameColumn(name, kCollectedNamePicture) + NameColumn(altName, kCollectedNamePicture);
}

// How far a complete list has come: what it lists and how much of that the party has met.
struct Progress {
    int listed = 0;
    int got = 0;

    void Count(bool met) {
        ++listed;
        got += met ? 1 : 0;
    }
    std::string Caption(std::string_view afterListed, std::string_view afterGot) const {
        return ToFullWidth("全" + std::to_string(listed) + std::string(afterListed) +
                           std::to_string(got) + std::string(afterGot) +
                           std::to_string(listed - got));
    }
};

std::string ListLine(std::string_view firstColumn, bool met, const std::string& name,
                     const std::string& altName, std::string_view kindColumn, std::int32_t tally) {
    return ToFullWidth(FormatPicture(firstColumn, kNumberPicture) +
                       NameColumns(met, name, altName) + std::string(kindColumn) +
                       FormatPicture(std::to_string(tally), kCountPicture));
}

// Unused item numbers are passed over like the monsters' (items are numbered by kind, with room
// between the kinds), so the list covers every item rather than ending at the first gap.
Records ItemList(const Game& game) {
    Records records;
    Progress progress;
    for (int number = 1; number < kItemTallySize; ++number) {
        const ItemDef* item = game.database.items.Find(number);
        if (item == nullptr || item->number < 1)
            continue;
        if (item->kind == kUncollectedKind)
            continue;
        const std::int32_t tally = game.save.itemsObtained[number];
        const bool got = tally >= 1;
        progress.Count(got);
        records.lines.push_back(
            ListLine(std::to_string(progress.listed), got, item->name, item->altName,
                     FormatPicture(ItemKindName(item->kind), kListedKindPicture), tally));
    }
    records.caption = progress.Caption("種中  ", "種ＧＥＴ   　　　残り");
    return records;
}

Records MonsterList(const Game& game) {
    Records records;
    Progress progress;
    for (int number = 1; number < kMonsterTallySize; ++number) {
        const Character* monster = game.database.monsters.Find(number);
        if (monster == nullptr || monster->slot <= 0)
            continue;
        const std::int32_t tally = game.save.monsterKills[number];
        const bool got = tally >= 1;
        progress.Count(got);
        records.lines.push_back(
            ListLine(std::to_string(number), got, monster->name, monster->altName, "", tally));
    }
    records.caption = progress.Caption("種中", "種倒打 　　　  残り");
    return records;
}

}  // namespace

Records BuildRecords(const Game& game, int screen) {
    if (const RosterRanking* ranking = FindRosterRanking(screen))
        return RosterRecords(game, *ranking);
    switch (screen) {
        case RecordScreen::kItemsObtained:
            return ItemsObtained(game);
        case RecordScreen::kMonstersDefeated:
            return MonstersDefeated(game);
        case RecordScreen::kItemList:
            return ItemList(game);
        case RecordScreen::kMonsterList:
            return MonsterList(game);
        default:
            return {};
    }
}

}  // namespace zem

/*
 * Builds the help panel shown beside the battle command menu for one party member. The caption is
 * the member's name, and the lines give class and level, three stats, the spell points left in
 * both schools, and each equipped item. CommandHelp calls the two local helpers in a fixed
 * sequence, so the lines always come out in that order.
 */
#include "battle/command_help.h"

#include "core/code_tables.h"

namespace zem {
namespace {

constexpr int kMageSchool = 0;
constexpr int kPriestSchool = 1;
constexpr int kLastSpellLevel = 9;

// The points left at levels 1..9 of `school`, as "W:4/2/0/...".
std::string SpellPointsLine(const Character& member, int school, const char* heading) {
    std::string line = heading;
    // Levels are joined by slashes with none before the first, so nine numbers give eight
    // separators, as in "W:4/2/0/0/0/0/0/0/0".
    for (int level = 1; level <= kLastSpellLevel; ++level) {
        if (level > 1)
            line += "/";
        line += std::to_string(member.spellPoints[SpellPointIndex(school, level)]);
    }
    return line;
}

std::string ItemNameAsSeen(const Game& game, const Character& member, int slot) {
    // An item number missing from the database gives an empty name, so its line reads just "E:".
    const ItemDef* item = game.database.items.Find(member.items[slot]);
    if (item == nullptr)
        return "";
    // When the slot carries the unidentified flag, the alternative name is shown, so the panel
    // does not reveal what an unidentified item is.
    return (member.itemFlags[slot] & ItemFlag::kUnidentified) != 0 ? item->altName : item->name;
}

}  // namespace

HelpPanel CommandHelp(const Game& game, const Character& member) {
    HelpPanel help{member.name, {}};
    help.lines.push_back(ClassAbbreviation(member.alignment, member.classBit) +
                         " LV:" + std::to_string(member.level));
    help.lines.push_back("STR:" + std::to_string(member.stats[Stat::kStrength]) +
                         " DEX:" + std::to_string(member.stats[Stat::kAgility]) +
                         " LUK:" + std::to_string(member.stats[Stat::kLuck]));
    help.lines.push_back(SpellPointsLine(member, kMageSchool, "W:"));
    help.lines.push_back(SpellPointsLine(member, kPriestSchool, "C:"));
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        // Slots count from 1 to kItemSlots. A slot counts as equipped when any position bit is
        // set, but an empty slot (item 0) is skipped even if it is flagged.
        const bool equipped = (member.itemFlags[slot] & ItemFlag::kPositionMask) != 0;
        if (equipped && member.items[slot] != 0)
            help.lines.push_back("E:" + ItemNameAsSeen(game, member, slot));
    }
    return help;
}

}  // namespace zem

#include "game/party_panel_rows.h"

#include "core/abilities.h"
#include "core/code_tables.h"
#include "core/full_width.h"

namespace zem {
namespace {

// What the HP is followed by: whether the member heals or loses HP as the party walks. Poison
// stops regeneration, so a poisoned member who would regenerate shows neither mark.
std::string_view HpMark(const Character& member) {
    const bool poisoned = (member.conditions & Condition::kPoisoned) != 0;
    const bool regenerates = member.regeneration > 0;
    if (poisoned)
        return regenerates ? " " : "-";
    if (regenerates)
        return "+";
    if (member.gold > 0 && HasAbility(member, Ability::kPaidRegeneration))
        return "+";
    return " ";
}

PartyPanelRow RowFor(const Character& member, int position, int slot) {
    const std::string_view condition = ConditionName(member.conditions);
    return {
        .line = ToFullWidth(std::to_string(position) + "：" + member.name),
        .classText = ClassAbbreviation(member.alignment, member.classBit),
        .acText = std::to_string(member.ac),
        .hpText = ToFullWidth(std::to_string(member.hp) + std::string(HpMark(member))),
        .stateText = condition.empty() ? std::to_string(member.maxHp) : std::string(condition),
        .rosterSlot = slot,
    };
}

}  // namespace

std::vector<PartyPanelRow> PartyPanelRows(const Game& game) {
    std::vector<PartyPanelRow> rows;
    int position = 0;
    for (const int slot : game.party.Members()) {
        ++position;
        if (slot < 1 || slot >= kRosterSlots)
            continue;
        rows.push_back(RowFor(game.roster()[slot], position, slot));
    }
    return rows;
}

}  // namespace zem

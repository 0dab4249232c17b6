#include "battle/spell_outcome.h"

namespace zem {
namespace {

// Every fighter: the party in marching order, then the monster slots group by group.
std::vector<Combatant> Everyone(const Game& game) {
    std::vector<Combatant> everyone = PartyMembers(game);
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (int slot = 1; slot < kMonsterGroupSlots; ++slot)
            everyone.push_back(Combatant::Monster(group, slot));
    }
    return everyone;
}

}  // namespace

FallWatch::FallWatch(Game& game) : game_(game) {
    for (const Combatant who : Everyone(game)) {
        const Character* record = Find(game, who);
        if (record != nullptr && !IsOutOfFight(*record))
            standing_.push_back(who);
    }
}

void FallWatch::Settle(SpellOutcome& outcome) const {
    for (const Combatant who : standing_) {
        const Character* record = Find(game_, who);
        if (record != nullptr && IsOutOfFight(*record))
            outcome.fallen.push_back(who);
    }
    outcome.battleOver = outcome.partyEscaped || !MonstersRemain(game_);
}

}  // namespace zem

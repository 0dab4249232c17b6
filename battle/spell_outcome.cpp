#include "battle/spell_outcome.h"

namespace zem {
namespace {

// Every fighter: the party in marching order, then the monster slots group by group.
std::vector<Fighter> Everyone(Game& game) {
    std::vector<Fighter> everyone = PartyFighters(game);
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (int slot = 1; slot < kMonsterGroupSlots; ++slot)
            everyone.push_back(MonsterFighter(game, group, slot));
    }
    return everyone;
}

}  // namespace

FallWatch::FallWatch(Game& game) : game_(game) {
    for (const Fighter& who : Everyone(game)) {
        if (!IsGone(*who))
            standing_.push_back(who);
    }
}

void FallWatch::Settle(SpellOutcome& outcome) const {
    for (const Fighter& who : standing_) {
        if (IsGone(*who))
            outcome.fallen.push_back(who);
    }
    outcome.battleOver = outcome.partyEscaped || !AnyMonsterAlive(game_.battle);
}

}  // namespace zem

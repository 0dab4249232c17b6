/*
 * Both casts return a default outcome: nothing went off and the party stays.
 */
#include "battle/battle_spells.h"

namespace zem {

SpellOutcome NoBattleSpells::CastPartySpell(Battle&, int) {
    return {};
}

SpellOutcome NoBattleSpells::CastMonsterSpell(Battle&, const Fighter&, int, int) {
    return {};
}

}  // namespace zem

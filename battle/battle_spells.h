#pragma once

#include "battle/fighters.h"

namespace zem {

struct Battle;

// What a spell did to the battle as a whole; its texts are said through the battle.
struct SpellOutcome {
    // The spell went off (false when it failed, was silenced or did nothing at all).
    bool cast = false;
    // The party escapes inside the spell: the round stops and leaves the battle, without
    // rewards.
    bool partyLeft = false;
};

// The one door from the round to the spells. A party member's turn with a spell or an item, and a
// monster's turn with a spell from its action table, go through it; everything a spell does (its
// checks, costs, victims and effects) is behind it.
class BattleSpells {
  public:
    virtual ~BattleSpells() = default;

    // The party member at `position` carries out its spell or item command (action 2, 1024 or 4,
    // with its spell number, used item and target as the command input left them).
    virtual SpellOutcome CastPartySpell(Battle& battle, int position) = 0;

    // `monster` casts a spell of `school` (0 mage, 1 priest, 2 the third school) and `level`.
    virtual SpellOutcome CastMonsterSpell(Battle& battle, const Fighter& monster, int school,
                                          int level) = 0;
};

// Spells before they are taught to the battle: whatever is cast, nothing happens.
class NoBattleSpells final : public BattleSpells {
  public:
    SpellOutcome CastPartySpell(Battle& battle, int position) override;
    SpellOutcome CastMonsterSpell(Battle& battle, const Fighter& monster, int school,
                                  int level) override;
};

}  // namespace zem

#pragma once

namespace zem {

struct Battle;

// How a party member's turn left the battle.
enum class TurnEnd {
    kGoesOn,
    kPartyLeft,     // a spell took the party out of the battle
    kMonstersGone,  // a spell or an item left no monster alive
};

// The member at `position` carries out its command, if it still can act: a confused or charmed
// member fights its friends instead; fighting strikes the first living monster of the target
// group (with extra attacks and the off hand); spells and items go to the spells; the special
// commands to the special actions. Afterwards its initiative is spent and its command becomes
// last round's.
TurnEnd TakePartyTurn(Battle& battle, int position);

}  // namespace zem

#pragma once

#include <string>

#include "game/game.h"
#include "maze/trap_effects.h"

// The pieces every family of trap effects is made of: who is hit, the luck and resistance rolls,
// and the common notices.
namespace zem::trap {

// Dead, ashes or lost.
inline constexpr std::int32_t kGone = Condition::kDead | Condition::kAshes | Condition::kLost;

// Neither dead, ashes nor lost.
inline bool Living(const Character& member) {
    return (member.conditions & kGone) == 0;
}

// The member at party position `position`, or none.
Character* MemberAt(Game& game, int position);
// A member drawn from the whole party.
Character* RandomMember(Game& game);
// A member who is neither gone nor hidden, drawn up to 51 times; none when every draw missed.
Character* RandomAbleMember(Game& game);

// 1d(luck) > `above`: the member's luck turns the trap aside.
bool LuckSaves(Game& game, const Character& member, int above);
// Whether a resistance roll against `a` and `b` lets the member avoid the trap.
bool Resists(Game& game, std::int32_t a, std::int32_t b);

void Say(Game& game, const std::string& text);
// "<name>は\n罠を回避した"
void SayAvoided(Game& game, const Character& member);
// "しかし何もおこらなかった"
void SayNothingHappens(Game& game);

// The families of effects; each returns false for a number it does not know.
bool FireHarmTrap(Game& game, int effect, int openerPosition);
bool FireCharacterTrap(Game& game, int effect);
bool FirePartyTrap(Game& game, int effect, TrapAftermath& aftermath);

}  // namespace zem::trap

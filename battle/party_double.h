#pragma once

#include <cstdint>

namespace zem {

struct Battle;

// The floor event whose battle sets a double of a party member against the party. Its battle
// reads no encounter row (the event's number lies past the table): group 1 holds the one double
// and the other groups stay empty.
inline constexpr std::int16_t kDoubleEventCode = 1221;

// Group `group` becomes the double of a random party member, at full health and free of its
// conditions, with the swings of its class and level, an action table of its class's special
// attack and of the spell levels it commands, and the dice, reach and effects of its main-hand
// weapon. Returns the number of monsters in the group (1).
int RaiseDouble(Battle& battle, int group);

}  // namespace zem

#pragma once

#include <cstdint>

#include "game/game.h"

namespace zem {

// Spell schools of the spell tables.
namespace SpellSchool {
inline constexpr int kMage = 0;
inline constexpr int kPriest = 1;
inline constexpr int kAlchemy = 2;
}  // namespace SpellSchool

// The character rises one level: hit points, swings, the six values, the spells of its class and a
// ninja's bare armour class, each told to the player as the rules say.
void RiseLevel(Game& game, Character& character);

// Tries every spell of `school` up to spell level `highestLevel` (at most 9): each success raises
// that level's maximum spell points (up to 9) and teaches the spell if it was unknown. Returns the
// number of spells newly learnt.
int LearnSpells(Character& character, int school, int highestLevel, Random& random);

}  // namespace zem

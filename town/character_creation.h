#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/game.h"

namespace zem {

// The making of a new adventurer at the training grounds: bonus points, the races' starting values,
// the classes a set of values qualifies for, and the new roster record. The screens only collect
// the player's choices.

using StatValues = std::array<std::int16_t, 6>;  // indexed by Stat

// The bonus points a 6d10 roll of `roll` gives: 5 up to 19, rising to 18 at 50, then roll - 32.
int BonusPoints(int roll);

struct BonusRoll {
    int points = 0;
    bool honours = false;  // a roll above 50: the character is marked as exceptional
};

// Rolls 6d10 for the bonus points.
BonusRoll RollBonusPoints(Random& random);

// The races offered at creation, in the order of the list.
const std::vector<std::int32_t>& CreationRaces();

// A race's starting values with the sex bonus (a man +1 strength and vitality, a woman +1 agility
// and luck): the floors of the allocation. All zero for a race not offered at creation.
StatValues StartingValues(std::int32_t race, std::int16_t sex);

// The classes `values`, `alignment` (1 law, 2 neutral, 4 chaos) and `sex` (1 man, 2 woman) qualify
// for, as the creation list orders them.
std::vector<std::int32_t> CreationClasses(const StatValues& values, std::int16_t alignment,
                                          std::int16_t sex);
// The same classes, as the class-change list orders them.
std::vector<std::int32_t> ClassChangeClasses(const StatValues& values, std::int16_t alignment,
                                             std::int16_t sex);

// The values a character retraining as `classBit` is given in place of the ones it had; 0 where the
// class asks nothing.
StatValues ValuesImposedByClass(std::int32_t classBit);

// Spell schools of the starting spells.
namespace SpellSchool {
inline constexpr int kMage = 0;
inline constexpr int kPriest = 1;
}  // namespace SpellSchool

// The schools whose first spells class `classBit` learns on taking it up (mage for 魔導士 and 賢者,
// priest for 僧侶), -1 for none.
int StartingSpellSchool(std::int32_t classBit);

// Each of spells 1..3 of level 1 of `school` becomes known on a 1d10 above 5, the three rolls
// repeated until one succeeds.
void RollStartingSpells(Character& character, int school, Random& random);

// How many of spells 1..4 of `level` in `school` the character knows.
int KnownSpells(const Character& character, int school, int level);

// The player's choices for a new character.
struct Creation {
    std::string name;
    std::int32_t race = 0;
    std::int16_t alignment = 0;
    std::int16_t sex = 0;
    std::int32_t classBit = 0;
    StatValues values{};
    int bonus = 0;  // points rolled
    bool honours = false;
};

// Makes the character in the first free roster slot and saves; returns that slot. Returns 0, with
// nothing changed, when the roster is full or the choices are not ones the screens could offer
// (empty name, race not offered, alignment or sex unknown, class not qualified for). Values are
// kept between the race's floors and limits.
int MakeCharacter(Game& game, const Creation& creation);

}  // namespace zem

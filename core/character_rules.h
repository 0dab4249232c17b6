#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/character.h"
#include "core/random.h"

namespace zem {

// The rules that change a character outside any one screen: attribute limits, experience, hit
// points, level drain, healing, damage, death and conditions with their messages, and resistance.

// The highest value attribute `stat` (a Stat index) may reach by growth for the race and sex; the
// raised limit of wishes and attribute potions is 5 higher. 0 for an unknown race or attribute.
std::int16_t StatLimit(std::int32_t race, int stat, bool raised, std::int16_t sex);

// One attribute at a level-up: with chance `decreaseChance` it falls by one (when above 0),
// otherwise a draw above 0.7 raises it by one up to its limit. Returns "" or the line that says so.
std::string ChangeStatAtLevelUp(Character& character, int stat, double decreaseChance,
                                Random& random);

// The experience a character of level `level` needs for the next level.
std::int64_t ExperienceForLevel(std::int64_t level, std::int32_t classBit, std::int32_t race);

// The class's hit-point die.
int HitPointDie(std::int32_t classBit);

// The hit points rolled for a level: `level` dice of the class plus the vitality bonus.
std::int32_t RollHitPoints(std::int32_t level, std::int32_t classBit, std::int16_t vitality,
                           Random& random);

// Swings per round for a class at a level, capped by the class; `raisedCap`
// (Ability::kRaisedSwingCap) allows a few more.
int Swings(std::int32_t classBit, std::int32_t level, bool raisedCap);

// Sets the character's swings per round from its class, level and abilities.
void RecountSwings(Character& character);

// Takes `levels` levels away, with their hit points and perhaps some attributes.
void DrainLevels(Character& character, int levels, Random& random);

// Healing and harm; each returns the message to show ("" when silent).
std::string Heal(Character& character, std::int32_t amount, bool silent);
std::string Damage(Character& character, std::int32_t amount, bool silent);
std::string Kill(Character& character, bool withMessage);

// Sets one condition bit and returns its message after the name ("は\n眠らされた"), "" for a bit
// without one.
std::string AddCondition(std::int32_t& conditions, std::int32_t bit);
// Clears the bits of `mask`; the message is "回復した".
std::string ClearConditions(std::int32_t& conditions, std::int32_t mask);

// The condition an attack effect (resistance index 15..33) inflicts, 0 for none.
std::int32_t ConditionForEffect(int effect);

// Outcomes of a resistance roll.
namespace Resistance {
inline constexpr int kNotResisted = 0;
inline constexpr int kResisted = 1;
inline constexpr int kReflected = 2;
inline constexpr int kImmune = 4;
inline constexpr int kSecondResisted = 8;
}  // namespace Resistance

// Rolls against the resistances `a` and `b`.
int ResistRoll(std::int32_t a, std::int32_t b, Random& random);

}  // namespace zem

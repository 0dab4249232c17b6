#pragma once

#include "core/character.h"

// Entries of Character::abilities that the rules read; a non-zero entry means the character has
// the ability. One list, so that a number has one name wherever it is tested.
namespace zem::Ability {

// Encounters: monsters keep away from the party, or come twice or three times as often.
inline constexpr int kNoEncounters = 14;
inline constexpr int kDoubleEncounters = 59;
inline constexpr int kTripleEncounters = 43;

// Spell amounts: the target's IQ softens spells cast on it; the caster's class and level
// multiply them, in general or by the spell's kind; extra dice for the caster's class and level.
inline constexpr int kMindWard = 20;
inline constexpr int kSpellMastery = 22;
inline constexpr int kFireMastery = 74;
inline constexpr int kColdMastery = 75;
inline constexpr int kWindMastery = 76;
inline constexpr int kExtraDice = 70;
inline constexpr int kArchmage = 80;

// Skills that make the character immune to fear and to freezing.
inline constexpr int kFearless = 36;
inline constexpr int kFrostWard = 54;

// The status window's crafts: identify, appraise, alchemy (which also learns spells from items).
inline constexpr int kIdentifyItems = 42;
inline constexpr int kAppraise = 49;
inline constexpr int kAlchemy = 60;

// Items whose spell only works for a character who can play instruments or invoke amulets.
inline constexpr int kInvokesAmulets = 44;
inline constexpr int kPlaysInstruments = 47;

// Ageing at the inn: no birthdays, and no death of old age.
inline constexpr int kAgeless = 67;
inline constexpr int kUndying = 68;

// Raises the class's cap on swings per round.
inline constexpr int kRaisedSwingCap = 83;

// Regenerates one more hit point a step for one gold piece.
inline constexpr int kPaidRegeneration = 89;
// Regenerates twice as many hit points a step.
inline constexpr int kDoubleRegeneration = 66;

// Spells in battle: speaking through silence, striking back at a monster's spell, turning a magic
// attack back on its caster, sealing the monsters' spells, curing the whole party at once.
inline constexpr int kVoiceThroughSilence = 27;
inline constexpr int kSpellCounter = 31;
inline constexpr int kMagicMirror = 35;
inline constexpr int kSpellSeal = 50;
inline constexpr int kPartyCure = 87;

// Party magic for as long as the party walks the maze.
inline constexpr int kLevitation = 90;
inline constexpr int kIdentifyMagic = 91;
inline constexpr int kCompass = 92;

}  // namespace zem::Ability

namespace zem {

inline bool HasAbility(const Character& character, int ability) {
    return character.abilities[ability] != 0;
}

}  // namespace zem

#pragma once

#include "core/character.h"

// Entries of Character::abilities that the rules read; a non-zero entry means the character has
// the ability. One list, so that a number has one name wherever it is tested.
namespace zem::Ability {

// Battle commands besides fighting: hiding, stealing (also while hidden), searching a monster's
// pocket, seeing through a monster, throwing coins, dispelling (two abilities grant it), and
// chain casting, which turns a spell into a chained one.
inline constexpr int kHides = 4;
inline constexpr int kStealsWhileHidden = 5;
inline constexpr int kSearchesPockets = 7;
inline constexpr int kSteals = 9;
inline constexpr int kSeesThrough = 41;
inline constexpr int kThrowsCoins = 39;
inline constexpr int kDispels = 26;
inline constexpr int kDispelsToo = 28;
inline constexpr int kChainCasting = 19;

// Opening locked doors in the maze.
inline constexpr int kPicksLocks = 3;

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

// Battle openings: no back attacks, a chance to strike first, smaller monster groups, monsters
// weakened by a member's prayers (below 20 piety), and an alignment that meetings never shift.
inline constexpr int kNoBackAttacks = 15;
inline constexpr int kFirstStrike = 17;
inline constexpr int kSmallerGroups = 71;
inline constexpr int kWeakensMonsters = 72;
inline constexpr int kSteadfastAlignment = 98;

// Initiative: always acts at the head of the round.
inline constexpr int kAlwaysFirst = 86;

// The party member's attacks: extra attacks with agility, an attack after stealing, the sure hit
// of a lucky low roll, hitting while blind, power strikes that nothing reflects or absorbs, the
// fury of the badly wounded, berserk strength (which also makes its bearer easier to hurt), life
// drain, fighting unhindered by poison.
inline constexpr int kExtraAttacks = 55;
inline constexpr int kAttacksAfterStealing = 6;
inline constexpr int kSureEscape = 8;
inline constexpr int kStealsDeftly = 10;
inline constexpr int kFierceBreath = 85;
inline constexpr int kLuckyStrike = 33;
inline constexpr int kBlindFighting = 38;
inline constexpr int kPowerStrike = 53;
inline constexpr int kDesperateFury = 57;
inline constexpr int kBerserk = 96;
inline constexpr int kLifeDrain = 58;
inline constexpr int kFightsPoisoned = 63;

// Killing blows: the critical hit of the trained (and of the bare-handed master), a critical hit
// that pierces the victim's ward against death, and taking the experience of the slain for
// oneself.
inline constexpr int kCriticalHits = 13;
inline constexpr int kPiercingCriticals = 25;
inline constexpr int kBareHandedKill = 84;
inline constexpr int kTakesExperience = 88;

// Defence: no extra harm while asleep, a hide that softens blows by the attacker's vitality,
// catching blows and two wards against decapitation (magic that hurts is turned back by
// kMagicMirror).
inline constexpr int kLightSleeper = 62;
inline constexpr int kHardenedHide = 32;
inline constexpr int kBlocking = 37;
inline constexpr int kNeckGuard = 16;
inline constexpr int kNoNeck = 56;

// The party in the monsters' round: drawing the monsters' blows, covering a badly wounded friend,
// striking back, avenging a fallen friend, coming back from Valhalla.
inline constexpr int kDrawsAttacks = 99;
inline constexpr int kCover = 34;
inline constexpr int kCounterattack = 30;
inline constexpr int kRevenge = 40;
inline constexpr int kValhalla = 94;

// The end of a round: waking at once, and waking the whole party.
inline constexpr int kWakesAtOnce = 64;
inline constexpr int kWakesParty = 61;

// Victory: one member takes everything, a member who takes no experience, healing and curing the
// party, recovering strength, rising a level on the spot, finding double gold, finding more items
// in a chest.
inline constexpr int kTakesAllRewards = 100;
inline constexpr int kNoExperience = 65;
inline constexpr int kHealsAfterBattle = 23;
inline constexpr int kCuresAfterBattle = 24;
inline constexpr int kRecoversAfterBattle = 51;
inline constexpr int kRisesInBattle = 73;
inline constexpr int kDoubleGold = 82;
inline constexpr int kMoreTreasure = 93;

}  // namespace zem::Ability

namespace zem {

inline bool HasAbility(const Character& character, int ability) {
    return character.abilities[ability] != 0;
}

}  // namespace zem

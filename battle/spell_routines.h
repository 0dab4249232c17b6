#pragma once

// The effect routines of the spells, one per effect code or family of codes, and what they share.
// Only the spell effects use this header.

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle.h"
#include "battle/spell_effects.h"

namespace zem::spell_routines {

// Sleep, paralysis, fear, confusion, freeze, shock, charm, poison, silence, blindness and stoning:
// what a full cure lifts.
inline constexpr std::int32_t kCurableConditions = 9215;

// Shows `line` under the cast text.
void Tell(SpellWork& work, std::string_view line);
// Shows messages that already open with the cast text.
void Tell(SpellWork& work, const std::vector<std::string>& messages);

bool ByMonster(const SpellWork& work);

// The records a routine works on, each counted among the outcome's victims: the spell's victims;
// every party member; and the caster's own side for a helpful spell, which for a party member is
// its victims and for a monster the monster itself or, with `wholeGroup`, every living monster of
// its group.
std::vector<Fighter> Victims(SpellWork& work);
std::vector<Fighter> PartyMembersOf(SpellWork& work);
std::vector<Fighter> Allies(SpellWork& work, bool wholeGroup);
// The living monsters of group 1..4, counted among the victims; none for another group.
std::vector<Fighter> LivingGroup(SpellWork& work, int group);

// Angels are beyond the spells that would help them.
bool IsAngel(const Character& character);

// An angel shrugs off a helpful spell: says so and returns true.
bool Nullifies(SpellWork& work, const Character& subject);

// "<name>は\nＡＣが2上がった": the armour class changed by `change`.
std::string ArmourText(const Character& subject, int change);

// Every spell point back, school by school and level by level.
void RestoreSpellPoints(Character& character);

// Harm: on the victims.
void DamageFoes(SpellWork& work);        // 2
void ShiftFoesArmour(SpellWork& work);   // 4
void InflictCondition(SpellWork& work);  // 15, 17, 18, 21, 23, 24
void InflictLoss(SpellWork& work);       // 33
void Drain(SpellWork& work);             // 50
void Exorcise(SpellWork& work);          // 51
void Chaos(SpellWork& work);             // 55
void NearDeath(SpellWork& work);         // 63

// Care: on the caster's own side.
void Raise(SpellWork& work);              // 1
void ShiftAlliesArmour(SpellWork& work);  // 5
void HealOne(SpellWork& work);            // 7
void Revive(SpellWork& work);             // 9
void Cure(SpellWork& work);               // 10, 43, 60
void HealWounds(SpellWork& work);         // 52
void FullHeal(SpellWork& work);           // 53
void Guard(SpellWork& work);              // 61, 62, 67, 68, 69, 70
void RestoreMagic(SpellWork& work);       // 72
void CureStoning(SpellWork& work);        // 73
void FullHealAndCure(SpellWork& work);    // 74

// The field: shields, storms and the battle itself.
void Identify(SpellWork& work);       // 11
void MagicShield(SpellWork& work);    // 46
void BreathShield(SpellWork& work);   // 47
void CancelShields(SpellWork& work);  // 48
void Wish(SpellWork& work);           // 56
void Escape(SpellWork& work);         // 58
void Storm(SpellWork& work);          // 65

}  // namespace zem::spell_routines

#pragma once

#include <string>
#include <vector>

#include "battle/fighters.h"
#include "battle/problem_sink.h"
#include "battle/spell_outcome.h"

namespace zem {

// `spell` made fit to run: an element outside 0..33 becomes none, negative dice become 0 and an
// unknown target type aims at nobody, each described to `problems`.
SpellDef CheckedSpell(const SpellDef& spell, int entry, ProblemSink& problems);

// "<name>は\n<spell>の呪文を唱えた", which opens every message of the spell.
std::string CastText(const Character& caster, std::string_view spellName);

// A message of the spell: the cast text, a line break and `line`.
std::string AfterCast(const std::string& castText, std::string_view line);

// What follows the cast text when the spell does nothing, and when silence keeps it unheard.
inline constexpr std::string_view kNothingHappened = "しかし何もおこらなかった";
inline constexpr std::string_view kSpellUnheard = "しかし呪文は音にならなかった";

// One spell at work: who casts it, which spell, whom it is aimed at, and what it has done so far.
struct SpellWork {
    Battle& battle;
    const SpellDef& spell;
    Fighter caster;
    int targetGroup = 0;  // the monster group a party member aimed at; 0 for none
    std::vector<Fighter> victims;
    std::string castText;
    SpellOutcome& outcome;
};

// Runs the routine of the spell's effect code. A monster's spell works the other way round:
// harm goes to the party, healing and shields to the monsters. Every message opens with the cast
// text, which is shown alone when the effect has nothing to say; the outcome learns whom the
// effect worked on. An effect code that nothing in battle knows, or that monsters cannot cast, is
// described and does nothing.
void PerformSpell(SpellWork& work);

}  // namespace zem

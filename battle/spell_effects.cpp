/*
 * Runs a battle spell's effect by looking up its effect code in a fixed table, and holds the
 * helpers the effect routines share. The message helpers put the cast text before each line. The
 * victim helpers record every fighter they hand out in the outcome. PerformSpell runs the routine
 * through RunRoutine and shows the cast text alone when the routine added no message. CheckedSpell
 * is a separate step that clamps a spell definition's out-of-range element, dice and target type,
 * reporting each change to the problem sink.
 */
#include "battle/spell_effects.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "battle/spell_routines.h"
#include "battle/spell_targets.h"

namespace zem {
namespace spell_routines {

// Each call adds one separate message, made of the cast text, a line break and `line`, after all
// earlier messages.
void Tell(SpellWork& work, std::string_view line) {
    work.outcome.texts.push_back(AfterCast(work.castText, line));
}

// These messages are appended as they stand; the cast text is not added a second time.
void Tell(SpellWork& work, const std::vector<std::string>& messages) {
    work.outcome.texts.insert(work.outcome.texts.end(), messages.begin(), messages.end());
}

bool ByMonster(const SpellWork& work) {
    return work.caster.IsMonster();
}

namespace {

// Notes `fighters` among the outcome's victims and hands them on.
std::vector<Fighter> NoteVictims(SpellWork& work, std::vector<Fighter> fighters) {
    // Each call appends, so a routine that fetches a victim list twice records those fighters
    // twice in the outcome.
    work.outcome.victims.insert(work.outcome.victims.end(), fighters.begin(), fighters.end());
    return fighters;
}

}  // namespace

std::vector<Fighter> Victims(SpellWork& work) {
    return NoteVictims(work, work.victims);
}

std::vector<Fighter> PartyMembersOf(SpellWork& work) {
    return NoteVictims(work, PartyFighters(work.battle.game));
}

// For a party caster, a helpful spell's targets are the victims it was aimed at. For a monster
// they are its living group or the monster alone.
std::vector<Fighter> Allies(SpellWork& work, bool wholeGroup) {
    if (!ByMonster(work))
        return Victims(work);
    return wholeGroup ? LivingGroup(work, work.caster.group) : NoteVictims(work, {work.caster});
}

std::vector<Fighter> LivingGroup(SpellWork& work, int group) {
    return NoteVictims(work, LivingFighters(work.battle.game, group));
}

bool IsAngel(const Character& character) {
    constexpr std::int16_t kAngel = 256;
    // `race` is treated as a bit field: any record with bit 256 set counts as an angel, whatever
    // other bits it has.
    return (character.race & kAngel) != 0;
}

// Only the magnitude of `change` is printed and its sign picks the verb: -3 gives "ＡＣが3下がった",
// while 0 counts as raised.
std::string ArmourText(const Character& subject, int change) {
    return subject.name + "は\nＡＣが" + std::to_string(std::abs(change)) +
           (change >= 0 ? "上がった" : "下がった");
}

bool Nullifies(SpellWork& work, const Character& subject) {
    // A non-angel gets no message and false, so the caller goes on with the effect.
    if (!IsAngel(subject))
        return false;
    Tell(work, subject.name + "は\n呪文を無効化した");
    return true;
}

namespace {

// One table row: an effect code, the routine that carries it out, and whether a monster's cast may
// run it.
struct EffectRow {
    int code;
    void (*routine)(SpellWork&);
    bool monstersCast;
};

// Several codes share one routine; InflictCondition, for example, passes the spell's own effect
// code on, so the code still chooses what is inflicted.
constexpr EffectRow kEffects[] = {
    {1, Raise, false},
    {2, DamageFoes, true},
    {4, ShiftFoesArmour, true},
    {5, ShiftAlliesArmour, true},
    {7, HealOne, true},
    {9, Revive, false},
    {10, Cure, false},
    {11, Identify, false},
    {15, InflictCondition, true},
    {17, InflictCondition, true},
    {18, InflictCondition, true},
    {21, InflictCondition, false},
    {23, InflictCondition, true},
    {24, InflictCondition, false},
    {33, InflictLoss, true},
    {43, Cure, false},
    {46, MagicShield, true},
    {47, BreathShield, true},
    {48, CancelShields, true},
    {50, Drain, false},
    {51, Exorcise, false},
    {52, HealWounds, true},
    {53, FullHeal, true},
    {55, Chaos, false},
    {56, Wish, false},
    {58, Escape, false},
    {60, Cure, false},
    {61, Guard, false},
    {62, Guard, false},
    {63, NearDeath, false},
    {65, Storm, true},
    {67, Guard, false},
    {68, Guard, false},
    {69, Guard, false},
    {70, Guard, false},
    {72, RestoreMagic, false},
    {73, CureStoning, false},
    {74, FullHealAndCure, false},
};

// Linear search in table order; the first row with a matching code is used, and nullptr means the
// code has no row.
const EffectRow* FindEffect(int code) {
    const auto row = std::find_if(std::begin(kEffects), std::end(kEffects),
                                  [code](const EffectRow& r) { return r.code == code; });
    return row != std::end(kEffects) ? &*row : nullptr;
}

void RunRoutine(SpellWork& work) {
    const int code = work.spell.effect;
    const EffectRow* row = FindEffect(code);
    // An unknown code is reported before the monster check, so it never reaches the monstersCast
    // test.
    if (row == nullptr) {
        work.battle.problems.Report("effect code " + std::to_string(code) +
                                    " is not one that works in battle; the spell does nothing");
    } else if (ByMonster(work) && !row->monstersCast) {
        work.battle.problems.Report("effect code " + std::to_string(code) +
                                    " is not one that monsters cast; the spell does nothing");
    } else {
        row->routine(work);
    }
}

}  // namespace
}  // namespace spell_routines

// Works on a copy, so the stored definition is left as it was read. Each field that is out of
// range is reported and reset separately.
SpellDef CheckedSpell(const SpellDef& spell, int entry, ProblemSink& problems) {
    SpellDef checked = spell;
    const std::string what = "spell " + std::to_string(entry);
    if (checked.element < 0 || checked.element > Resist::kLoss) {
        problems.Report(what + " has element " + std::to_string(checked.element) +
                        ", outside 0..33; it counts as none");
        checked.element = 0;
    }
    // Index 0 holds the number of dice and index 1 the number of sides, as the report wording
    // shows.
    for (std::size_t i = 0; i < 2; ++i) {
        if (checked.dice[i] < 0) {
            problems.Report(what + " has " + std::to_string(checked.dice[i]) +
                            (i == 0 ? " dice" : " sides") + "; they count as 0");
            checked.dice[i] = 0;
        }
    }
    if (checked.targetType < 0 || checked.targetType > SpellTarget::kWholeParty) {
        problems.Report(what + " has target type " + std::to_string(checked.targetType) +
                        ", outside 0..5; it aims at nobody");
        checked.targetType = 0;
    }
    return checked;
}

std::string CastText(const Character& caster, std::string_view spellName) {
    return caster.name + "は\n" + std::string(spellName) + "の呪文を唱えた";
}

std::string AfterCast(const std::string& castText, std::string_view line) {
    return castText + "\n" + std::string(line);
}

void PerformSpell(SpellWork& work) {
    // The message count is taken before the routine runs so it can tell whether the routine said
    // anything. Escape, Storm and Identify add no text, so only the cast text is shown for them.
    const std::size_t shown = work.outcome.texts.size();
    spell_routines::RunRoutine(work);
    if (work.outcome.texts.size() == shown)
        work.outcome.texts.push_back(work.castText);
}

}  // namespace zem

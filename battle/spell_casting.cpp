/*
 * Carries out a party member's spell, or the spell an item holds, in battle. CastPartySpell checks
 * the caster, looks up the spell, passes it through CheckedSpell, requires the in-battle flag,
 * pays for it with a spell point or an alchemist's reagents, tests silence and then performs it.
 * UseItemSpell takes the same path, but instead of paying it requires the item still held and
 * rolls for the item's wearing out. Perform builds a SpellWork, runs PerformSpell and lets a
 * FallWatch settle the result into the SpellOutcome. Each early exit returns an outcome with a
 * line for the player, a reported problem, or both.
 */
#include "battle/spell_casting.h"

#include "battle/battle.h"
#include "battle/spell_effects.h"
#include "battle/spell_reagents.h"
#include "battle/spell_targets.h"
#include "core/abilities.h"
#include "core/item_slots.h"
#include "game/names.h"
#include "game/spell_lookup.h"

namespace zem {
namespace {

// Entry 100 cannot be typed in battle.
constexpr int kLastTypedSpell = 99;
// Item spells may reach entry 100, one entry past what can be typed.
constexpr int kLastItemSpell = 100;
// An item's spell field above this holds an alchemy spell, numbered from here.
constexpr int kHeldSpellBase = 2000;

constexpr int kMageSchool = 0;
constexpr int kPriestSchool = 1;
constexpr int kAlchemySchool = 2;
constexpr int kLastSpellLevel = 9;
// A caster with ability 27 still speaks through silence on a piety roll of this or more.
constexpr int kVoiceThroughSilenceRoll = 10;

// An alchemist casts from a high enough level with the ingredients of the spell's recipe in hand.
bool UseReagentsFor(Game& game, Character& caster, const SpellDef& spell) {
    // A spell of level 3 needs a caster of level 5 (2 * 3 - 1); a spell of level 1 needs level 1.
    if (caster.level < 2 * spell.level - 1)
        return false;
    const std::optional<std::vector<int>> reagents = ReagentsOf(game.database, spell.number);
    // A spell with no recipe cannot be cast, and UseReagents is called only when there is a
    // recipe.
    return reagents.has_value() && UseReagents(caster, *reagents);
}

// Pays for the spell; false when the caster cannot. A mage or priest spell needs a point left at
// its level: a forbidden level has none to give, and no count may go below zero.
bool PayForSpell(Game& game, Character& caster, int entry, const SpellDef& spell,
                 SpellOutcome& outcome, ProblemSink& problems) {
    if (spell.level < 1) {
        problems.Report("spell " + std::to_string(entry) + " has level " +
                        std::to_string(spell.level) + "; nobody can cast it");
        return false;
    }
    // Alchemy pays in reagents, never in points, so pointSpent stays false and the later silence
    // test does not apply.
    if (spell.school == kAlchemySchool) {
        outcome.reagentsUsed = UseReagentsFor(game, caster, spell);
        return outcome.reagentsUsed;
    }
    if (spell.school != kMageSchool && spell.school != kPriestSchool) {
        problems.Report("spell " + std::to_string(entry) + " has school " +
                        std::to_string(spell.school) + "; schools are 0..2, so nobody can cast it");
        return false;
    }
    // Levels above 9 have no point slot, so they are refused without a report.
    if (spell.level > kLastSpellLevel)
        return false;
    std::int16_t& points = caster.spellPoints[SpellPointIndex(spell.school, spell.level)];
    // A count of zero or less refuses the cast and stays as it is.
    if (points <= 0)
        return false;
    --points;
    outcome.pointSpent = true;
    return true;
}

// A silenced caster fails unless it has the ability and rolls at least 10 on a die of its faith: a
// faith of 15 passes on 10..15, 6 chances in 15, and a faith below 10 never passes.
bool IsSilenced(Game& game, const Character& caster) {
    if ((caster.conditions & Condition::kSilenced) == 0)
        return false;
    return !HasAbility(caster, Ability::kVoiceThroughSilence) ||
           game.random.Dice(1, caster.stats[Stat::kFaith], 0) < kVoiceThroughSilenceRoll;
}

void Perform(Battle& battle, const Fighter& caster, int entry, const SpellDef& spell, int target,
             SpellOutcome& outcome) {
    // Built before PerformSpell so that Settle, called after it, covers what the spell did.
    const FallWatch watch(battle.game);
    outcome.cast = true;
    SpellWork work{battle,
                   spell,
                   caster,
                   spell.targetType == SpellTarget::kOneMember ? 0 : target,
                   PartySpellVictims(battle, spell.targetType, target),
                   CastText(*caster, SpellName(battle.game, entry)),
                   outcome};
    PerformSpell(work);
    watch.Settle(outcome);
}

// The item is used up by its break chance; its successor, if any, takes its place.
void WearOut(Game& game, Character& user, int item, SpellOutcome& outcome, ProblemSink& problems) {
    const ItemDef& definition = *game.database.items.Find(item);
    // useBreakChance acts as a percentage: with 25, a roll of 1..24 uses the item up, 24 chances
    // in 100, and a chance of 1 or less never does.
    if (game.random.Dice(1, 100, 0) >= definition.useBreakChance)
        return;
    outcome.itemUsedUp = TakeItem(user, item);
    // A successor of 0 or less means the item just goes.
    if (definition.successor <= 0)
        return;
    const ItemDef* successor = game.database.items.Find(definition.successor);
    if (successor == nullptr) {
        problems.Report("item " + std::to_string(item) + " turns into item " +
                        std::to_string(definition.successor) + ", outside the item table");
        return;
    }
    // The successor is added as a single item of its own kind.
    AddItemToCharacter(user, definition.successor, successor->kind, 0, 1);
}

}  // namespace

int FindBattleSpell(const Game& game, std::string_view typed) {
    return FindSpellByName(game, typed, kLastTypedSpell);
}

int ItemSpellEntry(const GameDatabase& database, int item) {
    // An item number of 0 or less, an item the table lacks, or an item with no spell all give 0.
    const ItemDef* definition = item > 0 ? database.items.Find(item) : nullptr;
    if (definition == nullptr || definition->spell <= 0)
        return 0;
    // A spell field of 2005 looks up spell 5, and a field of 5 also looks up spell 5.
    const int number =
        definition->spell > kHeldSpellBase ? definition->spell - kHeldSpellBase : definition->spell;
    return FindSpellByNumber(database, number, kLastItemSpell);
}

SpellOutcome CastPartySpell(Battle& battle, int casterPosition, int spell, int target) {
    Game& game = battle.game;
    ProblemSink& problems = battle.problems;
    SpellOutcome outcome;
    const Fighter caster = PartyFighter(game, casterPosition);
    if (!caster) {
        problems.Report("nobody marches at party position " + std::to_string(casterPosition) +
                        " to cast a spell");
        return outcome;
    }
    // Spell 0 means no spell was chosen: it fails with the player's line but without a report.
    const SpellDef* definition = spell != 0 ? game.database.spells.Find(spell) : nullptr;
    if (definition == nullptr) {
        if (spell != 0) {
            problems.Report("spell " + std::to_string(spell) + " is outside the spell table (1.." +
                            std::to_string(game.database.spells.Size() - 1) + ")");
        }
        outcome.texts.push_back(caster->name + "は呪文に失敗した");
        return outcome;
    }
    const SpellDef checked = CheckedSpell(*definition, spell, problems);
    const std::string castText = CastText(*caster, SpellName(game, spell));
    // A spell without the in-battle flag costs nothing and does nothing.
    if ((checked.flags & SpellFlag::kInBattle) == 0) {
        outcome.texts.push_back(AfterCast(castText, kNothingHappened));
        return outcome;
    }
    if (!PayForSpell(game, *caster, spell, checked, outcome, problems)) {
        outcome.texts.push_back(caster->name + "は\n" + std::string(SpellName(game, spell)) +
                                "を発動できなかった");
        return outcome;
    }
    // Silence is tested after paying, so a silenced mage or priest still loses the point.
    if (outcome.pointSpent && IsSilenced(game, *caster)) {
        outcome.texts.push_back(AfterCast(castText, kSpellUnheard));
        return outcome;
    }
    Perform(battle, caster, spell, checked, target, outcome);
    return outcome;
}

SpellOutcome UseItemSpell(Battle& battle, int userPosition, int item, int target) {
    Game& game = battle.game;
    ProblemSink& problems = battle.problems;
    SpellOutcome outcome;
    const Fighter user = PartyFighter(game, userPosition);
    if (!user) {
        problems.Report("nobody marches at party position " + std::to_string(userPosition) +
                        " to use an item");
        return outcome;
    }
    const int spell = ItemSpellEntry(game.database, item);
    // An item with no spell in the table is reported, and the player is still told that nothing
    // happened.
    if (spell == 0) {
        problems.Report("item " + std::to_string(item) +
                        " carries no spell that the spell table holds");
        outcome.texts.push_back(std::string(kNothingHappened));
        return outcome;
    }
    const SpellDef checked = CheckedSpell(*game.database.spells.Find(spell), spell, problems);
    const std::string castText = CastText(*user, SpellName(game, spell));
    // An item taken from the user since it chose it (stolen, say) casts nothing.
    if ((checked.flags & SpellFlag::kInBattle) == 0 || FindItemSlot(*user, item) == 0) {
        outcome.texts.push_back(AfterCast(castText, kNothingHappened));
        return outcome;
    }
    // The item may wear out before the spell is performed, and the spell still goes off.
    WearOut(game, *user, item, outcome, problems);
    Perform(battle, user, spell, checked, target, outcome);
    return outcome;
}

}  // namespace zem

/*
 * Runs retraining at the training grounds and the checks made before its roster windows open. A
 * character may retrain only while MayChangeClass holds. ClassChangeChoices then lists the classes
 * its stats, alignment and sex allow, and ClassChangeLines turns them into a menu. ChooseNewClass
 * refuses the present class, asks for confirmation and reads the character's kWisdom stat for the
 * first spells. It then hands over to ChangeClass, which rewrites the roster record in place and
 * saves. StartCreation and the three May* checks only read the roster listing and tell the player
 * when there is nothing to do.
 */
#include "town/training_grounds.h"

#include <algorithm>

#include "core/code_tables.h"
#include "game/roster_rules.h"
#include "game/session.h"
#include "items/derived_values.h"
#include "town/character_creation.h"

namespace zem {
namespace {

// The spell levels whose points are rewritten for each school, first to last inclusive.
constexpr int kFirstSpellLevel = 1;
constexpr int kLastSpellLevel = 9;

// Builds the choice list afresh on every call, so ChangeClass also refuses a slot out of range, a
// character who may not retrain, or a class not open to it.
bool IsChoice(const Game& game, int rosterSlot, std::int32_t newClass) {
    const std::vector<std::int32_t> choices = ClassChangeChoices(game, rosterSlot);
    return std::find(choices.begin(), choices.end(), newClass) != choices.end();
}

// The race's starting values, raised to what the new class asks. Raised rather than replaced, so
// that a race that starts above a requirement (a hobbit's luck) keeps its own value.
void ResetValues(Character& character) {
    const StatValues start = StartingValues(character.race, character.sex);
    const StatValues imposed = ValuesImposedByClass(character.classBit);
    // Walks every stat the starting values hold; `imposed` and `character.stats` must have at
    // least as many entries. For example, a start of 10 against a requirement of 12 gives 12, and
    // a start of 15 against 12 stays 15.
    for (std::size_t stat = 0; stat < start.size(); ++stat)
        character.stats[stat] = std::max(start[stat], imposed[stat]);
}

// Current and maximum points are set together, so the character leaves with full points at that
// level.
void SetSpellPoints(Character& character, int school, int level, int points) {
    const int index = SpellPointIndex(school, level);
    character.spellPoints[index] = static_cast<std::int16_t>(points);
    character.maxSpellPoints[index] = static_cast<std::int16_t>(points);
}

// A new class keeps the spells its members knew, with one point for each.
void PointsForKnownSpells(Character& character) {
    // Both schools are rewritten whatever the new class: each level's points become the count
    // KnownSpells gives for it.
    for (const int school : {SpellSchool::kMage, SpellSchool::kPriest}) {
        for (int level = kFirstSpellLevel; level <= kLastSpellLevel; ++level)
            SetSpellPoints(character, school, level, KnownSpells(character, school, level));
    }
}

void GiveFirstSpells(Character& character, int spellIq, Random& random) {
    // A negative school means the class gets no first spells, and the points set from known spells
    // stand.
    const int school = StartingSpellSchool(character.classBit);
    if (school < 0)
        return;
    // Overwrites the level-1 points that PointsForKnownSpells just set for this school. The die
    // size is spellIq / 4 in integer division; for example, spellIq 18 gives 4.
    SetSpellPoints(character, school, kFirstSpellLevel, random.Dice(1, spellIq / 4, 1));
    RollStartingSpells(character, school, random);
}

// The roster slot of the character called exactly `name`, 0 for none.
int SlotNamed(const Game& game, const std::string& name) {
    // Only slots the kView listing shows are searched, and the first exact match wins.
    for (const int slot : RosterListing(game, RosterMode::kView)) {
        if (game.roster()[slot].name == name)
            return slot;
    }
    return 0;
}

void UnequipEverything(Character& character) {
    // Item slots run from 1 to kItemSlots inclusive. Only the position bits are cleared, so each
    // item keeps its slot and its other flags.
    for (int slot = 1; slot <= kItemSlots; ++slot)
        character.itemFlags[slot] =
            static_cast<std::int16_t>(character.itemFlags[slot] & ~ItemFlag::kPositionMask);
}

}  // namespace

bool MayChangeClass(const Character& character) {
    // Slot 0 marks an unused record and floor 0 is town. Any condition bit at all, a curse from
    // equipment included, blocks retraining.
    return character.slot > 0 && character.floor == 0 && character.conditions == 0;
}

std::vector<int> ClassChangeCandidates(const Game& game) {
    std::vector<int> slots;
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        if (MayChangeClass(game.roster()[slot]))
            slots.push_back(slot);
    }
    return slots;
}

std::vector<std::int32_t> ClassChangeChoices(const Game& game, int rosterSlot) {
    // The slot is range-checked before the roster is indexed, so callers may pass any slot.
    if (rosterSlot < 1 || rosterSlot >= kRosterSlots)
        return {};
    const Character& character = game.roster()[rosterSlot];
    if (!MayChangeClass(character))
        return {};
    return ClassChangeClasses(character.stats, character.alignment, character.sex);
}

std::string ClassChangeRefusal(const Character& character, std::int32_t newClass) {
    // Only the present class is refused; every other class passes with an empty string.
    return newClass == character.classBit ? kSameClassRefusal : "";
}

bool ChangeClass(Game& game, int rosterSlot, std::int32_t newClass, int spellIq) {
    if (!IsChoice(game, rosterSlot, newClass))
        return false;
    Character& character = game.roster()[rosterSlot];
    if (!ClassChangeRefusal(character, newClass).empty())
        return false;
    // The order matters. Level and stats are reset before the spell points are rebuilt, and the
    // first spells overwrite the known-spell points at level 1. Derived values are recomputed
    // last, from the character as it now stands.
    character.classBit = newClass;
    character.level = 1;
    // Age rises by a 1d5 roll, so 20 becomes 21 to 25; the sum is cast back to 16 bits.
    character.age = static_cast<std::int16_t>(character.age + game.random.Dice(1, 5, 0));
    character.experience = 0;
    ResetValues(character);
    PointsForKnownSpells(character);
    GiveFirstSpells(character, spellIq, game.random);
    character.abilities.fill(0);
    UnequipEverything(character);
    RecomputeDerivedValues(game.database, character);
    // Idle in town, so no party magic is in the armour class.
    character.ac = character.baseAC;
    // Saves before returning true, so the caller's notice follows a change already stored.
    SaveGame(game);
    return true;
}

bool ChooseNewClass(Game& game, int rosterSlot, std::int32_t newClass) {
    if (!IsChoice(game, rosterSlot, newClass))
        return false;
    const Character& character = game.roster()[rosterSlot];
    // The refusal is shown to the player here, while ChangeClass refuses the same case silently.
    if (const std::string refusal = ClassChangeRefusal(character, newClass); !refusal.empty()) {
        game.ui.Notice("", refusal);
        return false;
    }
    const std::string className(ClassName(newClass));
    // Declining returns false with nothing changed.
    if (!game.ui.Confirm("転職", character.name + "は\n" + className + "に転職しますか？"))
        return false;
    // The first spells of a new spell caster are rolled on the character's own IQ, as it stood
    // before the change, rather than on the last new character's.
    const int spellIq = character.stats[Stat::kWisdom];
    if (!ChangeClass(game, rosterSlot, newClass, spellIq))
        return false;
    game.ui.Notice("", className + "に転職しました");
    return true;
}

CreationStart StartCreation(Game& game) {
    // Slots 1 to kRosterSlots - 1 are the usable ones, so a listing of kRosterSlots - 1 characters
    // means the roster is full.
    if (RosterListing(game, RosterMode::kView).size() >= kRosterSlots - 1) {
        game.ui.Notice("", "これ以上作れませんよ");
        return {};
    }
    std::string name = game.ui.Input("名前", "名前を入力してください", "", kNameLength);
    // An empty name ends with kNothing.
    if (name.empty())
        return {};
    // An existing name opens that character instead of a second one; the result's name stays
    // empty.
    if (const int slot = SlotNamed(game, name); slot != 0)
        return {CreationStart::Next::kShowExisting, {}, slot};
    return {CreationStart::Next::kMakeCharacter, std::move(name), 0};
}

namespace {

const char* const kNobody = "キャラクターはいません";

}  // namespace

bool MayViewRoster(Game& game) {
    if (!RosterListing(game, RosterMode::kView).empty())
        return true;
    game.ui.Notice("キャラクターを見る", kNobody);
    return false;
}

bool MayPutRosterInOrder(Game& game) {
    // Ordering needs two listed characters at least.
    if (RosterListing(game, RosterMode::kRosterOrder).size() >= 2)
        return true;
    game.ui.Notice("並び替える", "並び替えるキャラクターがいません");
    return false;
}

bool MayStartClassChange(Game& game) {
    if (!ClassChangeCandidates(game).empty())
        return true;
    game.ui.Notice("職業を変える", kNobody);
    return false;
}

std::vector<SelectionLine> ClassChangeLines(Game& game, int rosterSlot) {
    std::vector<SelectionLine> lines;
    for (const std::int32_t classBit : ClassChangeChoices(game, rosterSlot))
        lines.push_back({std::string(ClassName(classBit)), classBit});
    // The stop line is added only after at least one class, so an empty result means there is
    // nothing to choose.
    if (lines.empty()) {
        game.ui.Notice("", "転職できる職業がありません");
        return lines;
    }
    lines.push_back({"止める", kStopClassChange});
    return lines;
}

}  // namespace zem

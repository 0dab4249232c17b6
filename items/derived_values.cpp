/*
 * Recomputes a character's derived values from its nature and equipment. The race and class
 * intrinsics are applied first, and each worn item's armour class and regeneration are then added
 * on top. Swings and skill resistances are recounted last.
 */
#include "items/derived_values.h"

#include "core/character_rules.h"
#include "core/intrinsics.h"
#include "game/skill_rules.h"

namespace zem {
namespace {

// A slot counts as worn only when it holds a positive item number and has a position bit set. An
// item number the database lacks also gives nullptr, so that slot adds nothing.
const ItemDef* EquippedItem(const GameDatabase& database, const Character& character, int slot) {
    if (character.items[slot] <= 0 || (character.itemFlags[slot] & ItemFlag::kPositionMask) == 0)
        return nullptr;
    return database.items.Find(character.items[slot]);
}

void AddEquipment(const GameDatabase& database, Character& character) {
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (const ItemDef* item = EquippedItem(database, character, slot)) {
            character.baseAC += item->armourClass;
            character.regeneration =
                static_cast<std::int16_t>(character.regeneration + item->regeneration);
        }
    }
}

}  // namespace

// The order matters: equipment bonuses are added after the intrinsics have been applied.
void RecomputeDerivedValues(const GameDatabase& database, Character& character) {
    ApplyRaceAndClassIntrinsics(character);
    AddEquipment(database, character);
    RecountSwings(character);
    ApplySkillResistances(character);
}

}  // namespace zem

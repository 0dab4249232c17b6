/*
 * Finds the ingredients of an alchemy spell in the recipe table and takes them from a caster on an
 * all-or-nothing basis. ReagentsOf returns the positive item numbers of the first recipe whose
 * result equals the spell's number. UseReagents removes one of each ingredient from a copy of the
 * caster and writes the item fields back only when every ingredient was found.
 */
#include "battle/spell_reagents.h"

#include "core/item_slots.h"

namespace zem {
namespace {

// Five ingredient columns, counting from kFirstIngredient.
constexpr int kLastIngredientColumn = AlchemyColumn::kFirstIngredient + 4;

}  // namespace

std::optional<std::vector<int>> ReagentsOf(const GameDatabase& database, int spellNumber) {
    const auto& recipes = database.alchemy;
    for (int row = 1; row < recipes.kRows; ++row) {
        if (recipes.At(row, AlchemyColumn::kResult) != spellNumber)
            continue;
        std::vector<int> ingredients;
        for (int column = AlchemyColumn::kFirstIngredient; column <= kLastIngredientColumn;
             ++column) {
            // Zero or negative cells count as empty, so a recipe with no ingredients yields an
            // empty list rather than nullopt.
            if (const int item = recipes.At(row, column); item > 0)
                ingredients.push_back(item);
        }
        return ingredients;
    }
    return std::nullopt;
}

bool UseReagents(Character& caster, const std::vector<int>& ingredients) {
    // Taken from a copy first, so that a missing ingredient leaves the caster's items as they were.
    Character taken = caster;
    for (const int item : ingredients) {
        if (!TakeItem(taken, item))
            return false;
    }
    // Only the three item fields are copied back; any other change made to the copy is dropped.
    caster.items = taken.items;
    caster.itemFlags = taken.itemFlags;
    caster.itemCounts = taken.itemCounts;
    return true;
}

}  // namespace zem

/*
 * Each mask is ANDed with the character's value, and any zero result forbids the item.
 */
#include "items/usability.h"

namespace zem {

bool CanUseItem(const ItemDef& item, const Character& character) {
    return (item.classMask & character.classBit) != 0 && (item.raceMask & character.race) != 0 &&
           (item.sexMask & character.sex) != 0 && (item.alignmentMask & character.alignment) != 0;
}

}  // namespace zem

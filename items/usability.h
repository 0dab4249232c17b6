#pragma once

#include "core/character.h"
#include "core/database_records.h"

namespace zem {

// Whether `character` may use `item`: the item's class, race, sex and alignment masks must each
// hold the character's value. The shop marks what a customer cannot use, and an item bought for
// such a customer carries ItemFlag::kCannotEquip so that the equip command passes it by.
bool CanUseItem(const ItemDef& item, const Character& character);

}  // namespace zem

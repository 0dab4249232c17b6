#pragma once

#include <string_view>

#include "game/game.h"

namespace zem {

// Who casts a camp spell: the character by name, or an item with a spell of its own.
namespace CastMode {
inline constexpr int kCharacter = -1;
inline constexpr int kItem = 0;
}  // namespace CastMode

// Casts `spellName` outside battle for the character in roster slot `casterSlot`.
void CastOutsideBattle(Game& game, int casterSlot, std::string_view spellName, int mode);

// "S)呪文を唱える": asks for a spell's name and casts it; an empty answer casts nothing.
void CastTypedSpell(Game& game, int casterSlot);

}  // namespace zem

#pragma once

#include <string>

#include "game/game.h"

namespace zem::testing {

// Puts a level-1 human fighter named `name` into roster slot `slot`, in town and in no party.
inline Character& PutCharacter(Game& game, int slot, const std::string& name,
                               std::int16_t alignment = 2) {
    Character& character = game.roster()[slot];
    character = Character{};
    character.slot = slot;
    character.name = name;
    character.alignment = alignment;
    character.classBit = 1;
    character.race = 1;
    character.level = 1;
    return character;
}

}  // namespace zem::testing

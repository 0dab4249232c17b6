#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// What a chest opened without mishap gave.
struct ChestTreasure {
    std::vector<std::string> texts;
    std::int32_t gold = 0;  // paid to the one who opened it
    int mazeMusic = 0;
    // The battle came from a floor event, which may start its next battle now.
    bool eventMayContinue = false;
};

// The chest the monsters left (MainMode::kChest) is opened safely by the member at
// `openerPosition`: it takes 25 times the chest's gold value, and one to three items (four with
// ability 93) of a level up to the chest's go, unidentified, to the first members with room.
// Then the maze is back (MainMode 0) and the game is saved.
ChestTreasure TakeChestTreasure(Game& game, int openerPosition);

}  // namespace zem

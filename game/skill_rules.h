#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// One skill the skill window offers, and whether it is chosen.
struct SkillChoice {
    int skill = 0;
    std::string name;
    bool chosen = false;
};

// The skills a character may take: those its class reaches at its level, then those its equipped
// items grant; the ones it has are chosen.
std::vector<SkillChoice> SkillChoices(const Game& game, const Character& character);

// How many skills a character may hold at once: two and what the maze has granted.
int SkillCapacity(const Game& game);

// What the window says when too many skills are chosen.
std::string SkillCapacityRefusal(int capacity);

// The resistances two skills bring (fearlessness, the frost ward), put back on top of whatever the
// character's nature and equipment gave.
void ApplySkillResistances(Character& character);

// Gives the character exactly the chosen skills, with the resistances two of them bring, and
// refreshes the floor's encounter rate, which some skills change.
void ApplySkillChoices(Game& game, Character& character, const std::vector<SkillChoice>& choices);

}  // namespace zem

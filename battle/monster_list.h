#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// The monster list: one line per group that still holds a living monster.

// Puts `group` on the list: its monsters take the template's name, or its unidentified name while
// the group is not identified; sleep and confusion wear off with a chance of 1/2 each and charm
// with 1/4.
void ListGroup(Game& game, int group);

// Lists again every group that still holds a living monster; the others leave the list.
void RefreshMonsterList(Game& game);

// Whether the list shows no group at all: the monsters are beaten.
bool MonsterListIsEmpty(const Game& game);

// How many monsters of `group` are alive, and how many of them can be aimed at as active (not
// asleep, paralysed or stoned).
int LivingMonsters(const BattleState& battle, int group);
int ActiveMonsters(const BattleState& battle, int group);

// One line of the list as the screen shows it: a blank, the group number, the name padded to 17
// characters, a blank and the number of living monsters in brackets, all in full width.
struct MonsterListLine {
    int group = 0;
    std::string text;
};
std::vector<MonsterListLine> MonsterListLines(const Game& game);

}  // namespace zem

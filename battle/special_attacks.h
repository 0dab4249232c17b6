#pragma once

#include "battle/fighters.h"

namespace zem {

// A monster's named special attack, action code 29..141 of its action table (breaths, storms,
// summons, flight...). They come with the monsters' special attacks; until then the monster's
// turn passes and nothing happens.
void MonsterSpecialAttack(Battle& battle, const Fighter& monster, int code);

}  // namespace zem

#pragma once

#include "battle/fighters.h"

namespace zem {

// A monster's named special attack, action code 29..141 of its action table (breaths, storms,
// summons, flight...): its text, its victims, the damage and what follows. A member with the
// spell seal may stop the six great spells before they are cast. Codes 70, 89 and 139, and codes
// outside 29..141, do nothing.
void MonsterSpecialAttack(Battle& battle, const Fighter& monster, int code);

}  // namespace zem

#include "battle/special_attacks.h"

namespace zem {

void MonsterSpecialAttack(Battle&, const Fighter&, int) {}

}  // namespace zem

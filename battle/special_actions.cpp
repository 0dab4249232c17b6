#include "battle/special_actions.h"

namespace zem {

void CarryOutSpecialAction(Battle&, int) {}

}  // namespace zem

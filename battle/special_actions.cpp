#include "battle/special_actions.h"

namespace zem {

void CarryOutSpecialAction(Battle&, int) {}

RoundResult TryToRun(Battle&) {
    return {};
}

}  // namespace zem

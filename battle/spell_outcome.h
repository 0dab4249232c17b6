#pragma once

#include <string>
#include <vector>

#include "battle/fighters.h"

namespace zem {

// What one spell in battle did, for the round to show and to act on.
struct SpellOutcome {
    // The messages, in the order they are shown.
    std::vector<std::string> texts;
    // The spell was spoken and its effect ran: not a failed name, a refusal, silence or a seal.
    bool cast = false;
    // What it cost: one spell point, the reagents of its recipe, the item that carried it.
    bool pointSpent = false;
    bool reagentsUsed = false;
    bool itemUsedUp = false;
    // Whom the effect worked on, in order, and who left the fight while it worked (killed,
    // turned to ashes or lost, or fled).
    std::vector<Fighter> victims;
    std::vector<Fighter> fallen;
    bool partyEscaped = false;
    // The party left, or no monster is left standing: the round stops here.
    bool battleOver = false;
};

// Notes who stands in the fight when it is made; Settle() then tells the outcome who left the
// fight since, and whether the battle is over.
class FallWatch {
  public:
    explicit FallWatch(Game& game);
    void Settle(SpellOutcome& outcome) const;

  private:
    Game& game_;
    std::vector<Fighter> standing_;
};

}  // namespace zem

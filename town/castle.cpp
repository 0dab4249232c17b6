/*
 * Decides whether the castle's inn, shop and temple may be entered, showing the player a notice
 * whenever entry is refused.
 */
#include "town/castle.h"

#include "town/temple_patients.h"

namespace zem {

bool RequireParty(Game& game) {
    if (game.party.count > 0)
        return true;
    game.ui.Notice("", "パーティーを組んでいません");
    return false;
}

bool EnterInn(Game& game) {
    return RequireParty(game);
}

bool EnterShop(Game& game) {
    return RequireParty(game);
}

bool EnterTemple(Game& game) {
    if (!RequireParty(game))
        return false;
    // Checked only once a party exists, so the missing-party notice always takes precedence.
    if (TemplePatients(game).empty()) {
        game.ui.Notice("", "寺院の中にはだれもいません");
        return false;
    }
    return true;
}

}  // namespace zem

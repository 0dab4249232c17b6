#pragma once

#include "game/game.h"
#include "ui/play_observer.h"

class QLabel;

namespace zem {

class PartyPanel;

// What the town's places work with besides their own panels: the game, the main window's party
// list (which picks guests, customers and payers) and guide label, and the observer.
struct TownPlace {
    Game& game;
    PartyPanel& party;
    QLabel& guide;
    PlayObserver& observer;
};

}  // namespace zem

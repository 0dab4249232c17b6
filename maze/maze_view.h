#pragma once

#include "core/canvas.h"
#include "game/game.h"

namespace zem {

// The first-person picture is this many drawing units wide and high; whoever shows it stretches
// it over its surface.
inline constexpr double kMazePictureUnits = 220;

enum class ViewStyle {
    kWireFrame,   // white outlines on black
    kSolidFaces,  // walls painted grey, lighter the nearer they are
};

// Draws what the party sees from its square of the current floor: the corridor up to three
// squares ahead and two to each side, or only a message when the party stands in the dark.
void DrawMazeView(const Game& game, Canvas& canvas, ViewStyle style);

}  // namespace zem

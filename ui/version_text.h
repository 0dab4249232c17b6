#pragma once

#include <QString>

#include "game/game.h"

namespace zem {

// "1.1.6": major, minor and revision joined by dots.
QString VersionNumberText(const ProgramVersion& version);

}  // namespace zem

#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// One line of the command menu: the letter that picks it and its text ("F)戦　う").
struct CommandLine {
    char letter = 0;
    std::string text;

    friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// The commands `member`, marching at party position `position`, may give, in the menu's order.
std::vector<CommandLine> CommandMenu(const Game& game, const Character& member, int position);

// The menu once every member has a command: start the round, back, or start over.
std::vector<CommandLine> PastLastMemberMenu();

}  // namespace zem

#pragma once

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "battle/problem_sink.h"
#include "game/game.h"

namespace zem {

// What the rules of a fight work with: the game, where problems with the data are described, and
// the texts of the step being resolved, in the order the player is to read them. The battle scene
// keeps one for the whole fight; each step hands its texts over in its result.
struct Battle {
    Game& game;
    ProblemSink& problems;
    std::vector<std::string> texts = {};

    void Say(std::string text) { texts.push_back(std::move(text)); }
    void Say(std::vector<std::string> more) {
        texts.insert(texts.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    // The texts said so far, leaving none behind.
    std::vector<std::string> TakeTexts() { return std::exchange(texts, {}); }
};

}  // namespace zem

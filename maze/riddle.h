#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace zem {

// One of the dark man's riddles: what he asks, the answers he takes, and the prize for the right
// one.
struct Riddle {
    std::string_view question;
    std::vector<std::string_view> answers;
    int prize = 0;
    // The answer may also be written in hiragana.
    bool takesHiragana = false;
};

// The riddles, numbered 1..10 by their place.
const std::vector<Riddle>& Riddles();

// Whether `typed` answers `riddle`: typed exactly, or once it is turned to full width and its kana
// to katakana (or, when the riddle takes it, to hiragana).
bool AnswersRiddle(const Riddle& riddle, std::string_view typed);

// Kana of one script turned to the other; everything else stays as it is.
std::string ToKatakana(std::string_view text);
std::string ToHiragana(std::string_view text);

// The gold the party pays: each member in marching order gives what it has until `amount` is
// covered. Nobody's purse goes below nothing.
void TakePartyGold(Game& game, std::int32_t amount);

// The riddle of a trapped chest: a random riddle, the answer, the final question; a prize for the
// right answer, a fee for a wrong or a withdrawn one.
void AskRiddle(Game& game);

}  // namespace zem

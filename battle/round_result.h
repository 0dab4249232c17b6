#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zem {

// Pieces the battle scene plays; the rules only name them.
inline constexpr int kMonstersAppearMusic = 19;
inline constexpr int kVictoryMusic = 16;

// How a round left the battle.
enum class RoundOutcome {
    kNextInput,  // the fight goes on: the party gives its next commands from member 1
    kVictory,    // no monster is left; the victory has been claimed
    kFled,       // the party escaped in the middle of the round; the battle has been left
    kWiped,      // every member is down: the scene tells it with PartyWipedOut after the texts
};

// Somebody who fell in a round: a monster of group 1..4 in slot 1..9, or (group 0) the party
// member at that position.
struct Fallen {
    int group = 0;
    int place = 0;
    std::string name;
    friend bool operator==(const Fallen&, const Fallen&) = default;
};

// What a won battle brought.
struct VictoryResult {
    std::int32_t experience = 0;  // what each sharer received
    std::int32_t gold = 0;
    std::vector<std::string> texts;
    int music = kVictoryMusic;
    // The monsters left a chest (MainMode::kChest; its level and record are in the battle
    // state). Without one the maze music plays again and the battle is over.
    bool chest = false;
    int mazeMusic = 0;
    // The battle came from a floor event, which may start its next battle now.
    bool eventMayContinue = false;
};

// One round as the player is to read it.
struct RoundResult {
    int round = 0;
    std::vector<std::string> texts;
    std::vector<Fallen> fallen;
    RoundOutcome outcome = RoundOutcome::kNextInput;
    std::optional<VictoryResult> victory;  // with kVictory
};

}  // namespace zem

#pragma once

#include <cstdint>

#include "game/game.h"

namespace zem {

// What a party member does in a round, as the command input records it in `Character::action`.
namespace ActionCode {
inline constexpr std::int16_t kNone = 0;
inline constexpr std::int16_t kFight = 1;  // also the surprise attack of a hidden member
inline constexpr std::int16_t kSpell = 2;
inline constexpr std::int16_t kItem = 4;
inline constexpr std::int16_t kDefend = 8;
inline constexpr std::int16_t kDispel = 16;
inline constexpr std::int16_t kHide = 32;
inline constexpr std::int16_t kBreath = 64;
inline constexpr std::int16_t kSteal = 128;
inline constexpr std::int16_t kSearch = 512;
inline constexpr std::int16_t kChainSpell = 1024;
inline constexpr std::int16_t kSeeThrough = 2048;
inline constexpr std::int16_t kThrowCoins = 4096;
}  // namespace ActionCode

// One member's command for the next round: what the command input produces and the round reads.
struct PartyCommand {
    std::int16_t action = ActionCode::kNone;
    // The monster group 1..4 it is aimed at; for a spell or an item on a party member, that
    // member's party position 1..6.
    std::int16_t target = 0;
    std::int16_t spell = 0;  // spell number 1..99 (for an item, the spell the item carries)
    std::int16_t item = 0;   // the item number used

    friend bool operator==(const PartyCommand&, const PartyCommand&) = default;
};

// Records `command` on the member, where the round reads it.
void GiveCommand(Character& member, const PartyCommand& command);
// The command the member holds.
PartyCommand CommandOf(const Character& member);

// The first group the monster list shows, 0 when it shows none.
int FirstListedGroup(const Game& game);

// "O)ノーマルオート": every member who can act fights the first group on the monster list when it
// can reach it (hidden members by surprise), and defends otherwise; a fly always defends.
void GiveNormalAutoCommands(Game& game);

// "L)リピートオート": every member who can act does again what it did last round; a spell is cast
// again, item use, stealing, searching and seeing through turn into defending, and a member that
// fought (or did nothing yet) takes the normal auto command.
void GiveRepeatAutoCommands(Game& game);

}  // namespace zem

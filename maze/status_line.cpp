/*
 * Builds the maze message line from the fixed command-key text, then appends a mark for each party
 * magic bit that is set and, with the compass bit, a facing mark on a new line. Before it reads
 * the bits it ORs in the magic of each ability the party has, so every call can change
 * game.maze.magicFlags.
 */
#include "maze/status_line.h"

#include <array>
#include <string_view>

#include "core/abilities.h"

namespace zem {
namespace {

struct AbilityMagic {
    int ability;
    std::int32_t magic;
};

// Abilities that give the party a spell's effect; once given it lasts until the party leaves.
constexpr std::array<AbilityMagic, 3> kAbilityMagic{{
    {Ability::kLevitation, PartyMagic::kLevitation},
    {Ability::kIdentifyMagic, PartyMagic::kIdentify},
    {Ability::kCompass, PartyMagic::kCompass},
}};

struct MagicMark {
    std::int32_t magic;
    std::string_view text;
};

// Protection and great protection share one entry, so either bit, or both, adds the mark once;
// marks are appended in this table's order.
constexpr std::array<MagicMark, 3> kMagicMarks{{
    {PartyMagic::kIdentify, "【識別】"},
    {PartyMagic::kLevitation, "【浮遊】"},
    {PartyMagic::kProtection | PartyMagic::kGreatProtection, "【保護】"},
}};

constexpr std::array<std::string_view, 4> kFacingMarks{"≪Ｎ≫", "≪Ｅ≫", "≪Ｓ≫", "≪Ｗ≫"};

constexpr std::string_view kCommandKeys =
    "Ｅ)再編成　Ｉ）調べる　Ｓ）仲間を探す Ｕ）アイテムを使う\n"
    "Ｆ）何かを探す　Ｗ）ウィンドウ　Ｑ）冒険の中断　\n";

}  // namespace

std::string BuildMazeStatusLine(Game& game) {
    MazeState& maze = game.maze;
    for (const AbilityMagic& entry : kAbilityMagic) {
        if (PartyHasAbility(game.roster(), game.party, entry.ability) != 0)
            maze.magicFlags |= entry.magic;
    }

    std::string line(kCommandKeys);
    for (const MagicMark& mark : kMagicMarks) {
        if (maze.magicFlags & mark.magic)
            line += mark.text;
    }
    if (maze.magicFlags & PartyMagic::kCompass) {
        line += '\n';
        // The newline is added with the compass even when the facing is outside 0 to 3, and then
        // no mark follows it.
        if (maze.facing >= 0 && maze.facing < static_cast<int>(kFacingMarks.size()))
            line += kFacingMarks[maze.facing];
    }
    return line;
}

}  // namespace zem

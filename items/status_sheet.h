#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// What the status window shows: its command list, the item list, the character's figures and the
// spell book. The window only displays these; every change goes through the status commands.

// Where the status window was opened; any value other than town and maze only lets one look.
namespace StatusContext {
inline constexpr int kView = 0;
inline constexpr int kTown = 2;
inline constexpr int kMaze = 3;
}  // namespace StatusContext

enum class StatusCommand {
    kCastSpell,
    kEquip,
    kGive,
    kUse,
    kGatherGold,
    kDrop,
    kIdentify,
    kAppraise,
    kAlchemy,
    kSkills,
    kNext,
    kPrevious,
    kReadSpellBook,
    kLeave,
};

struct StatusCommandLine {
    std::string text;  // "E)装備"
    StatusCommand command;

    friend bool operator==(const StatusCommandLine&, const StatusCommandLine&) = default;
};

// The commands the window offers for `character` in `context`, in display order.
std::vector<StatusCommandLine> BuildCommandList(const Character& character, int context);

// Closes the gaps in the character's slots, then one line per item: " 1:* 銀の剣", the slot number
// right-aligned in two places, the slot's marker, the shown name and, for stacking kinds, " × 3".
// Each line answers its slot when the player picks it.
std::vector<SelectionLine> ItemChoiceLines(const Game& game, Character& character);
// The texts of those lines, as the window's item list shows them.
std::vector<std::string> ShowItemList(const Game& game, Character& character);

// The character's figures, ready to show.
struct StatusSheet {
    struct StatLine {
        std::string label;  // "力"
        std::string value;
    };
    struct SpellPointRow {
        std::string school;                  // "Ｗｉｚａｒｄ  "
        std::array<std::string, 9> byLevel;  // levels 1..9 as "current/max"
    };

    std::string name;       // followed by "  ≪γ≫" once the character has seen the ending
    std::string className;  // alignment and class, "Ｌ－Ｆｉｇ"
    std::string race;
    std::string sex;
    std::string age;
    std::string level;
    std::string experience;
    std::string gold;
    std::string hp;  // "hp/maxHp"
    std::string ac;
    std::array<StatLine, 6> stats;
    std::string condition;  // "正常" when nothing ails the character
    std::array<SpellPointRow, 3> spellPoints;
    std::string marks;
    std::string deaths;
    std::string walked;
};

// Brings the armour class in effect up to date with the party's protection magic, then describes
// the character.
StatusSheet DescribeCharacter(const Game& game, Character& character);

// The spells the character knows, school by school and level by level.
std::string SpellBookText(const Game& game, const Character& character);

}  // namespace zem

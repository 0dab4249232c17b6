#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// What the roster window is opened for.
namespace RosterMode {
inline constexpr int kAddToParty = 1;
inline constexpr int kInTower = 2;
inline constexpr int kLocate = 3;
inline constexpr int kClassChange = 4;
inline constexpr int kDelete = 5;
inline constexpr int kRename = 6;
inline constexpr int kView = 7;
inline constexpr int kRosterOrder = 10;
}  // namespace RosterMode

// One line of the roster window: its text and the roster slot it answers (0 for the way back).
struct RosterLine {
    std::string text;
    int slot = 0;
};

inline constexpr const char* kRosterBackLine = "Ｒ）戻る";

// The alignments a new member may have: 2 and every member's alignment ORed together.
int AllowedAlignments(const Game& game);

// The roster slots listed in `mode`, in slot order.
std::vector<int> RosterListing(const Game& game, int mode);

// The notice shown instead of the window when `mode` has nobody to list, or "".
std::string EmptyRosterNotice(int mode);

// The lines of the window: a line per listed character and the way back last.
std::vector<RosterLine> RosterLines(const Game& game, int mode);

// The text of one character's line, numbered `number`.
std::string RosterLineText(const Character& character, int number);

// The state of a roster window while it is open.
struct RosterSession {
    int mode = 0;
    // Reordering: the slot picked first, waiting for its new place (0 while none is).
    int movingSlot = 0;
};

enum class RosterOutcome { kStayOpen, kClose };

// The player chose the line answering `slot` (0 for the way back). Carries out the mode's action
// through the player seam and says whether the window closes. Viewing (mode 7) only selects the
// character: the window opens the status window itself.
RosterOutcome ChooseRosterLine(Game& game, RosterSession& session, int slot);

// Lifts the character in slot `from` out, shifts the characters between towards the gap, puts the
// lifted one into slot `to`, and renumbers every occupied slot.
void MoveRosterSlot(Roster& roster, int from, int to);

// Text drawn at a fixed spot of the preview panel.
struct PlacedText {
    int x = 0;
    int y = 0;
    std::string text;
};

// The preview of the highlighted character: level, class, race and sex, the running totals, the six
// attributes, and the belongings.
std::vector<PlacedText> RosterPreview(const Game& game, const Character& character);

}  // namespace zem

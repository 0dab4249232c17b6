#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// Retraining at the training grounds: a character idle in town starts again at level 1 in another
// class it qualifies for.

inline constexpr const char* kSameClassRefusal = "同じ職業にはなれませんよ";

// True for a character that may retrain: in a used slot, idle in town and without any condition.
bool MayChangeClass(const Character& character);

// The roster slots of the characters that may retrain, in slot order.
std::vector<int> ClassChangeCandidates(const Game& game);

// The classes the character in `rosterSlot` may choose, its present one included, in list order;
// empty for a slot that holds nobody who may retrain.
std::vector<std::int32_t> ClassChangeChoices(const Game& game, int rosterSlot);

// What the grounds say when the character is offered `newClass`: kSameClassRefusal for its present
// class, "" when the change may go ahead.
std::string ClassChangeRefusal(const Character& character, std::int32_t newClass);

// The character in `rosterSlot` becomes a level-1 `newClass` with no experience and 1d5 years
// older: its values go back to the race's starting values raised to what the class asks, its spell
// points follow the spells it knows, a 魔導士, 賢者 or 僧侶 learns first spells with points on a
// 1d⌊spellIq/4⌋ die, its abilities are cleared and its items unequipped; then the game is saved.
// `spellIq` is the IQ the screens choose for that die. False, with nothing changed, when the
// character may not retrain, the change is refused or the class is not one of its choices.
bool ChangeClass(Game& game, int rosterSlot, std::int32_t newClass, int spellIq);

// The player chose `newClass` from the class-change list of the character in `rosterSlot`: the
// present class is refused, the change is asked for and, on yes, made with the character's own IQ
// for the first spells and announced. True when the class changed.
bool ChooseNewClass(Game& game, int rosterSlot, std::int32_t newClass);

// Whether the roster window may open to look at characters, to put them in order (two at least)
// or to choose who retrains; otherwise the player is told there is nobody for it.
bool MayViewRoster(Game& game);
bool MayPutRosterInOrder(Game& game);
bool MayStartClassChange(Game& game);

// The value of the last line of the class-change list, "止める".
inline constexpr int kStopClassChange = 0;

// The class-change list for the character in `rosterSlot`: a line per class it may take, valued
// by the class bit, and "止める". Empty, with the player told so, when no class is open to it.
std::vector<SelectionLine> ClassChangeLines(Game& game, int rosterSlot);

// What asking for a new character's name came to. The screen opens what it says.
struct CreationStart {
    enum class Next {
        kNothing,        // the roster is full or the player gave no name
        kMakeCharacter,  // make a character called `name`
        kShowExisting,   // the character in `rosterSlot` already has that name
    };
    Next next = Next::kNothing;
    std::string name;
    int rosterSlot = 0;
};

// Starts making a character: a full roster is told so; otherwise the player names the newcomer, at
// most kNameLength characters. A name already in the roster (compared exactly) leads to that
// character rather than to a second one.
CreationStart StartCreation(Game& game);

}  // namespace zem

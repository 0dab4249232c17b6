#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/command_help.h"
#include "battle/command_menu.h"
#include "battle/usable_items.h"
#include "game/game.h"

namespace zem {

inline constexpr const char* kSpellPrompt = "呪文を入力して下さい";
inline constexpr const char* kNoUsableItemNotice = "使えるアイテムをもっていません";
inline constexpr const char* kOutOfReachNotice = "そこに攻撃は届かない";

// What the command input is waiting for, and so which panel the battle scene shows.
enum class InputStep {
    kCommandList,    // a command line (the member's menu, or the one past the last member)
    kMonsterTarget,  // a line of the monster list
    kMemberTarget,   // a party member from the party list
    kSpellName,      // the typed name of a spell, under the prompt
    kItemList,       // a line of the usable items
    kReorder,        // the party order panel, then ReorderDone()
    kFinished,       // every command is given: the scene resolves the round
};

// What the battle scene does after an act of the player.
enum class InputNext {
    kStay,         // redraw from the session
    kNotice,       // show InputAnswer::notice, then redraw
    kStartRound,   // every command is given: call FightRound
    kRun,          // the party tries to run; no round is entered for it
    kOpenStatus,   // open the status window of the member at InputAnswer::position
    kOpenReorder,  // open the party order panel, then call ReorderDone()
};

struct InputAnswer {
    InputNext next = InputNext::kStay;
    std::string notice = {};
    int position = 0;  // the party position kOpenStatus is about

    friend bool operator==(const InputAnswer&, const InputAnswer&) = default;
};

// How a key moves the cursor of the monster list.
enum class CursorMove { kUp, kDown, kLeft, kRight, kPageUp, kPageDown, kHome, kEnd };

// The player's commands before a round, one member after the other in marching order, skipping
// those who cannot act. Made when the input starts (and again after every round); the battle
// scene draws what it exposes and hands it the player's keys and clicks. Line indexes count
// from 0. Commands are written into the members as they are chosen, and
// `game.battle.currentInputMember` follows the member being asked.
class CommandInput {
  public:
    explicit CommandInput(Game& game);

    // What the scene draws.
    InputStep Step() const { return step_; }
    // The party position being asked, or the party size + 1 once everybody has a command.
    int Position() const { return position_; }
    // "<name>はどうしますか？", or empty past the last member and when nobody can act.
    std::string Caption() const;
    const std::vector<CommandLine>& Lines() const { return lines_; }
    int CommandCursor() const { return commandCursor_; }
    // The help panel for the member being asked; empty when the option hides it or past the last
    // member.
    HelpPanel Help() const;
    // The state label of party position 1..6: its condition, or the command chosen; "" outside.
    std::string_view StateLabel(int position) const;
    // The monster list's cursor (kMonsterTarget).
    int MonsterCursor() const { return monsterCursor_; }
    // The usable items (kItemList).
    const std::vector<ItemLine>& Items() const { return items_; }

    // The player's acts. Each answers what the scene does next; an act that does not belong to
    // the current step, or names a line that is not there, changes nothing.
    InputAnswer ChooseLine(int line);      // Enter or a click on a command line
    InputAnswer PressLetter(char letter);  // a command letter: selects its line and chooses it
    // Escape or Backspace (only Escape while a spell name is typed, where Backspace edits): back
    // to the previous able member from the command list, back to the command list from a target,
    // the spell name or the items.
    InputAnswer Back();
    void MoveMonsterCursor(CursorMove move);
    InputAnswer ChooseMonster();             // Enter on the monster list
    InputAnswer ClickMonster(int line);      // a click on a line of the monster list
    InputAnswer ChooseMember(int position);  // a party member chosen as the target
    InputAnswer EnterSpellName(std::string_view typed);
    InputAnswer ChooseItem(int line);
    // The party order panel closed, reordered or not: the input starts again from the first
    // member.
    void ReorderDone();

  private:
    void Restart();
    bool PastLastMember() const;
    void BuildForward();
    void BuildBackward();
    void BuildMenu();
    InputAnswer Choose(char letter);
    InputAnswer StartSpell();
    InputAnswer OpenItems();
    void AimAtMonsters(char command);
    InputAnswer AimBySpellTarget(int targetType);
    InputAnswer NextMember();
    InputAnswer StartAutoRound();
    InputAnswer StartRound();
    // The member being asked; only while one is.
    Character& Member() const;
    void SetLabel(std::string label);

    Game& game_;
    InputStep step_ = InputStep::kCommandList;
    int position_ = 1;
    std::vector<CommandLine> lines_;
    int commandCursor_ = 0;
    int monsterCursor_ = 0;
    // The letter of the command a target is chosen for: reach limits the keyboard for fighting
    // only, and the mouse for every blow.
    char targetCommand_ = 0;
    std::vector<ItemLine> items_;
    std::array<std::string, kMaxPartySize + 1> labels_{};
};

}  // namespace zem

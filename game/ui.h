#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zem {

struct Character;

// One line of a selection box and the value choosing it answers.
struct SelectionLine {
    std::string text;
    int value = 0;
};

// A character's belongings as the wide selection box previews them beside the highlighted line.
struct BelongingsPreview {
    std::string caption;             // "<name>の\n持ち物"
    std::vector<std::string> lines;  // "1:* 剣", one per filled slot
};

// What a selection box shows. A wide box carries one preview per line.
struct SelectionRequest {
    std::string prompt;
    std::vector<SelectionLine> lines;
    bool wide = false;
    std::vector<BelongingsPreview> previews;
};

// The maximum length of an Input that takes a line of any length.
inline constexpr int kNoLengthLimit = 0;

// How the rules talk to the player. The Qt front end answers with modal windows; tests answer from
// a script. Every call blocks until the player has answered.
class Ui {
  public:
    virtual ~Ui() = default;

    // A notice the player reads and dismisses.
    virtual void Notice(std::string_view title, std::string_view text) = 0;
    // A yes-or-no question; true for yes.
    virtual bool Confirm(std::string_view title, std::string_view text) = 0;
    // A line of text typed by the player, starting from `initial`; "" when the player backs out.
    // Unless `maxLength` is kNoLengthLimit, the player cannot type more than `maxLength`
    // characters.
    virtual std::string Input(std::string_view title, std::string_view text,
                              std::string_view initial, int maxLength) = 0;
    // The value of the chosen line, or -1 when the player backs out. The first line starts
    // selected.
    virtual int Select(const SelectionRequest& request) = 0;
    // The skill window for `character`: the player picks the skills it holds, and the choice takes
    // effect when the window closes.
    virtual void ChooseSkills(Character& character) = 0;
};

}  // namespace zem

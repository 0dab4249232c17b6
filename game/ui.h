#pragma once

#include <string>
#include <string_view>

namespace zem {

// How the rules talk to the player. The Qt front end answers with modal windows; tests answer from
// a script. Every call blocks until the player has answered.
class Ui {
  public:
    virtual ~Ui() = default;

    // A notice the player reads and dismisses.
    virtual void Notice(std::string_view title, std::string_view text) = 0;
    // A yes-or-no question; true for yes.
    virtual bool Confirm(std::string_view title, std::string_view text) = 0;
    // A line of text typed by the player, starting from `initial`.
    virtual std::string Input(std::string_view title, std::string_view text,
                              std::string_view initial) = 0;
};

}  // namespace zem

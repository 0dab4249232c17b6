#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "game/ui.h"

namespace zem {

// Passes the game's dialogs on to the player while someone is there to answer them. While nobody
// is (a scripted run before its key replay starts, a game ending on a termination signal), no
// dialog opens: a notice is written to `problems`, a question is written there too and gets the
// answer of a player who backs out, and the dialog is counted as unanswered.
class UnattendedUi final : public Ui {
  public:
    UnattendedUi(Ui& player, std::ostream& problems) : player_(player), problems_(problems) {}

    void SetAttended(bool attended) { attended_ = attended; }
    // Whether a dialog has gone unanswered.
    bool LeftUnanswered() const { return unanswered_ > 0; }

    void Notice(std::string_view title, std::string_view text) override;
    bool Confirm(std::string_view title, std::string_view text) override;
    std::string Input(std::string_view title, std::string_view text, std::string_view initial,
                      int maxLength) override;
    int Select(const SelectionRequest& request) override;
    void ChooseSkills(Character& character) override;

  private:
    void Unanswered(std::string_view title, std::string_view text);

    Ui& player_;
    std::ostream& problems_;
    bool attended_ = true;
    int unanswered_ = 0;
};

}  // namespace zem

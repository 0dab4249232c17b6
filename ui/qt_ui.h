#pragma once

#include "game/ui.h"

namespace zem {

// The player's side of the rules' questions as plain modal Qt message boxes and a line-edit
// dialog, until the game has dialogs of its own.
class QtUi final : public Ui {
  public:
    void Notice(std::string_view title, std::string_view text) override;
    bool Confirm(std::string_view title, std::string_view text) override;
    // A cancelled dialog gives "".
    std::string Input(std::string_view title, std::string_view text,
                      std::string_view initial) override;
    int Select(const SelectionRequest& request) override;
};

}  // namespace zem

/*
 * Forwards each dialog to `player_` while `attended_` is true. Otherwise it writes the dialog to
 * `problems_`, counts it and returns a backing-out answer: nothing for Notice and ChooseSkills,
 * false, an empty string, or -1. The count is never reset, so LeftUnanswered still reports dialogs
 * from before a SetAttended(true).
 */
#include "app/unattended_ui.h"

namespace zem {

void UnattendedUi::Unanswered(std::string_view title, std::string_view text) {
    ++unanswered_;
    // Flushed, so the line is already written even if the run ends soon after.
    problems_ << "zem: " << title << ": " << text << '\n' << std::flush;
}

void UnattendedUi::Notice(std::string_view title, std::string_view text) {
    if (attended_)
        player_.Notice(title, text);
    else
        Unanswered(title, text);
}

bool UnattendedUi::Confirm(std::string_view title, std::string_view text) {
    if (attended_)
        return player_.Confirm(title, text);
    Unanswered(title, text);
    return false;
}

std::string UnattendedUi::Input(std::string_view title, std::string_view text,
                                std::string_view initial, int maxLength) {
    if (attended_)
        return player_.Input(title, text, initial, maxLength);
    Unanswered(title, text);
    return "";
}

int UnattendedUi::Select(const SelectionRequest& request) {
    if (attended_)
        return player_.Select(request);
    Unanswered("selection", request.prompt);
    // -1 stands for no choice made.
    return -1;
}

void UnattendedUi::ChooseSkills(Character& character) {
    if (attended_)
        player_.ChooseSkills(character);
    else
        Unanswered("skills", "the skill window");
}

}  // namespace zem

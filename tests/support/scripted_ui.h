#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/ui.h"

namespace zem::testing {

// Answers the rules' questions from a script and records every call as a line, so a test states
// exactly what the player saw. A question without a scripted answer, or an answer of the wrong
// kind, fails the test; so does an answer left over when the object is destroyed.
class ScriptedUi final : public Ui {
  public:
    ~ScriptedUi() override;

    void AnswerConfirm(bool yes);
    void AnswerInput(std::string text);
    void AnswerSelect(int value);

    // "NOTICE title|text", "CONFIRM title|text -> yes", "INPUT title|text -> answer",
    // "SELECT prompt|line1|line2 -> value", "SKILLS name", as the game's transcript writes them.
    const std::vector<std::string>& Calls() const { return calls_; }

    void Notice(std::string_view title, std::string_view text) override;
    bool Confirm(std::string_view title, std::string_view text) override;
    // An answer longer than `maxLength` fails the test: the player could not have typed it.
    std::string Input(std::string_view title, std::string_view text, std::string_view initial,
                      int maxLength) override;
    int Select(const SelectionRequest& request) override;
    // Recorded as "SKILLS name"; the character's skills stay as they are.
    void ChooseSkills(Character& character) override;

    // The requests of every Select call, for tests that check previews.
    const std::vector<SelectionRequest>& Selections() const { return selections_; }
    // The maximum length of every Input call, in order.
    const std::vector<int>& InputLimits() const { return inputLimits_; }

  private:
    struct Answer {
        enum class Kind { kConfirm, kInput, kSelect } kind;
        std::string value;
    };
    std::string Take(Answer::Kind kind, const std::string& call);

    std::deque<Answer> answers_;
    std::vector<std::string> calls_;
    std::vector<SelectionRequest> selections_;
    std::vector<int> inputLimits_;
};

}  // namespace zem::testing

/*
 * Serves scripted answers from a queue in the order the Answer methods pushed them, and writes
 * every Ui call as one line in calls_. Take is the single path for questions: it checks the kind
 * of the front answer, records the call with that answer and consumes it. A missing or mismatched
 * answer adds a test failure and yields an empty string instead. The destructor fails the test if
 * any answers were never used.
 */
#include "tests/support/scripted_ui.h"

#include <gtest/gtest.h>

#include "core/character.h"
#include "core/utf8.h"

namespace zem::testing {
namespace {

// Code points are counted so that the length limit applies to typed characters rather than bytes.
int CharacterCount(std::string_view text) {
    int count = 0;
    for (std::size_t position = 0; position < text.size(); ++count)
        NextCodePoint(text, position);
    return count;
}

}  // namespace

ScriptedUi::~ScriptedUi() {
    // EXPECT reports the failure without stopping, which is what a destructor may do.
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answers were never asked for";
}

void ScriptedUi::AnswerConfirm(bool yes) {
    // A confirm answer is stored as the text "yes" or "no", so answers of every kind share one
    // queue of strings.
    answers_.push_back({Answer::Kind::kConfirm, yes ? "yes" : "no"});
}

void ScriptedUi::AnswerInput(std::string text) {
    answers_.push_back({Answer::Kind::kInput, std::move(text)});
}

void ScriptedUi::AnswerSelect(int value) {
    answers_.push_back({Answer::Kind::kSelect, std::to_string(value)});
}

std::string ScriptedUi::Take(Answer::Kind kind, const std::string& call) {
    // An answer of the wrong kind stays in the queue, so a later question of its own kind can
    // still take it.
    if (answers_.empty() || answers_.front().kind != kind) {
        ADD_FAILURE() << "unexpected question: " << call;
        // The "?" keeps an unanswered question visible in the transcript.
        calls_.push_back(call + " -> ?");
        return {};
    }
    std::string value = std::move(answers_.front().value);
    answers_.pop_front();
    calls_.push_back(call + " -> " + value);
    return value;
}

void ScriptedUi::Notice(std::string_view title, std::string_view text) {
    calls_.push_back("NOTICE " + std::string(title) + "|" + std::string(text));
}

bool ScriptedUi::Confirm(std::string_view title, std::string_view text) {
    return Take(Answer::Kind::kConfirm,
                "CONFIRM " + std::string(title) + "|" + std::string(text)) == "yes";
}

std::string ScriptedUi::Input(std::string_view title, std::string_view text, std::string_view,
                              int maxLength) {
    // The limit is recorded even when the question ends up unanswered.
    inputLimits_.push_back(maxLength);
    std::string answer =
        Take(Answer::Kind::kInput, "INPUT " + std::string(title) + "|" + std::string(text));
    // kNoLengthLimit skips the check, and an unanswered question's empty string always passes it.
    if (maxLength != kNoLengthLimit && CharacterCount(answer) > maxLength)
        ADD_FAILURE() << "the answer \"" << answer
                      << "\" is longer than the box takes: " << maxLength;
    return answer;
}

}  // namespace zem::testing

namespace zem::testing {

int ScriptedUi::Select(const SelectionRequest& request) {
    selections_.push_back(request);
    std::string call = "SELECT " + request.prompt;
    for (const SelectionLine& line : request.lines)
        call += "|" + line.text;
    const std::string answer = Take(Answer::Kind::kSelect, call);
    // An unanswered selection yields -1 through the empty string. A scripted value is parsed back
    // with std::stoi.
    return answer.empty() ? -1 : std::stoi(answer);
}

void ScriptedUi::ChooseSkills(Character& character) {
    // Only the call is recorded; the character is not touched.
    calls_.push_back("SKILLS " + character.name);
}

}  // namespace zem::testing

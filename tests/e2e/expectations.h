#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem::e2e {

// A value the save must hold, as `zemdata dump-save` shows it.
struct SaveValue {
    int line = 0;
    std::string path;  // as written: "gameState[19]", "roster[0].name"
    nlohmann::json::json_pointer pointer;
    nlohmann::json value;
};

// What a scenario expects of one run of the game. An expectations file holds one expectation a
// line; "#" starts a comment line and blank lines are skipped:
//   exit: 3                  the run's exit code (0 when no line says)
//   stuck-after: 2           the game's --stuck-after, for a scenario that is meant to get stuck
//                            (the game's own 10 seconds when no line says)
//   stderr: TEXT             standard error contains TEXT
//   save: PATH = JSON        the save holds JSON at PATH: names and [index] parts, joined by dots
//   any other line           a transcript line, matched whole; the transcript holds these lines in
//                            this order, with any others between them
struct Expectations {
    int exitCode = 0;
    std::optional<int> stuckAfterSeconds;
    std::vector<std::string> errors;
    std::vector<std::string> transcript;
    std::vector<SaveValue> save;
};

// Nothing, with `error` naming the line, when a line cannot be read.
std::optional<Expectations> ParseExpectations(std::string_view text, std::string& error);

// What is wrong, one problem a line; "" when nothing is.
std::string CheckTranscript(const std::vector<std::string>& expected,
                            const std::vector<std::string>& transcript);
std::string CheckErrors(const std::vector<std::string>& expected, std::string_view error);
std::string CheckSave(const std::vector<SaveValue>& expected, const nlohmann::json& save);

}  // namespace zem::e2e

/*
 * Turns an expectations file into an Expectations value and checks one run's transcript lines,
 * standard error and dumped save against it. ParseExpectations sorts each line by its leading
 * prefix; "save:" lines go through ReadSaveValue, which turns the dotted path into a JSON pointer
 * with PointerOf, parses the value as JSON and keeps the line number for later reports. Parsing
 * stops at the first bad line. The three Check functions are independent and each returns its
 * problems one a line, "" when there are none, so a caller can simply join their results.
 */
#include "tests/e2e/expectations.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zem::e2e {
namespace {

using Json = nlohmann::json;

// `first` rejects a leading digit, so "9a" fails while "c2" passes.
bool IsNameCharacter(char c, bool first) {
    return c == '_' || std::isalpha(static_cast<unsigned char>(c)) ||
           (!first && std::isdigit(static_cast<unsigned char>(c)));
}

// "roster[0].name" as the JSON pointer "/roster/0/name"; nothing when it is not such a path.
std::optional<Json::json_pointer> PointerOf(std::string_view path) {
    std::string pointer;
    // True only until the first name is read and never set back, so a path cannot start with an
    // index or be empty, and every later name must follow a dot.
    bool expectName = true;
    while (!path.empty()) {
        if (path.front() == '[') {
            const std::size_t close = path.find(']');
            // Without a closing ']' the digits come out empty and the path is refused, as with
            // "a[1"; "[x]" fails the digit test.
            const std::string_view digits =
                path.substr(1, close == std::string_view::npos ? 0 : close - 1);
            if (expectName || digits.empty() ||
                digits.find_first_not_of("0123456789") != std::string_view::npos)
                return std::nullopt;
            pointer += "/" + std::string(digits);
            // Drops the whole bracketed index: "[12].items" leaves ".items".
            path.remove_prefix(close + 1);
            continue;
        }
        if (!expectName) {
            if (path.front() != '.')
                return std::nullopt;
            path.remove_prefix(1);
        }
        std::size_t length = 0;
        // Takes the longest run of name characters; whatever stops it must be '.', '[' or the end,
        // or the next pass returns nothing, as with "a-b".
        while (length < path.size() && IsNameCharacter(path[length], length == 0))
            ++length;
        // Catches "a..b", "a." (nothing after the dot) and a leading digit.
        if (length == 0)
            return std::nullopt;
        pointer += "/" + std::string(path.substr(0, length));
        path.remove_prefix(length);
        expectName = false;
    }
    // Reached with `expectName` still set only when the path is empty, as in "save:  = 1".
    if (expectName)
        return std::nullopt;
    // Names hold only letters, digits and '_', so no part needs JSON-pointer escaping:
    // "a_b.c2[1][2]" becomes "/a_b/c2/1/2".
    return Json::json_pointer(pointer);
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // The last non-blank character exists here because the first one did.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The rest of `line` after `prefix`, trimmed; nothing when `line` does not start with it.
std::optional<std::string_view> After(std::string_view line, std::string_view prefix) {
    // substr stops at the end of a shorter line, which then just compares unequal; a line counts
    // only when the prefix is at its very start.
    if (line.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    return Trimmed(line.substr(prefix.size()));
}

std::optional<SaveValue> ReadSaveValue(std::string_view text, int line, std::string& error) {
    // Splits at the first '=', so the JSON value may itself contain '='.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        error = "save: needs PATH = VALUE";
        return std::nullopt;
    }
    SaveValue expected;
    expected.line = line;
    expected.path = Trimmed(text.substr(0, equals));
    const std::optional<Json::json_pointer> pointer = PointerOf(expected.path);
    if (!pointer) {
        error = "'" + expected.path + "' is not a path like gameState[19] or roster[0].name";
        return std::nullopt;
    }
    expected.pointer = *pointer;
    // Parsing with exceptions off; an empty value, as in "save: a = ", is discarded and refused.
    expected.value = Json::parse(Trimmed(text.substr(equals + 1)), nullptr, false);
    if (expected.value.is_discarded()) {
        // Messages carry no line number; ParseExpectations puts "line N: " in front.
        error = "the value of " + expected.path + " is not JSON";
        return std::nullopt;
    }
    return expected;
}

std::optional<int> ReadWholeNumber(std::string_view text) {
    int code = 0;
    // Accepts a leading minus but no plus or spaces; the end check refuses trailing text like
    // "3x", and a number too large for int sets `failure`.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (text.empty() || failure != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return code;
}

}  // namespace

std::optional<Expectations> ParseExpectations(std::string_view text, std::string& error) {
    Expectations expectations;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no newline runs to the end of the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        // Lets files saved with CRLF endings match transcript lines whole.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Blank and comment lines are counted too, so the number is the line in the file.
        const std::string where = "line " + std::to_string(lineNumber) + ": ";

        // Only a '#' in the first column starts a comment; an indented one falls through to the
        // transcript.
        if (Trimmed(line).empty() || line.front() == '#')
            continue;
        // A repeated "exit:" line overrides the earlier one.
        if (const auto code = After(line, "exit:")) {
            const std::optional<int> exitCode = ReadWholeNumber(*code);
            if (!exitCode) {
                error = where + "exit: needs a whole number";
                return std::nullopt;
            }
            expectations.exitCode = *exitCode;
        } else if (const auto seconds = After(line, "stuck-after:")) {
            expectations.stuckAfterSeconds = ReadWholeNumber(*seconds);
            // Zero and negative values are refused, as in "stuck-after: 0".
            if (!expectations.stuckAfterSeconds || *expectations.stuckAfterSeconds < 1) {
                error = where + "stuck-after: needs a whole number of seconds";
                return std::nullopt;
            }
        } else if (const auto said = After(line, "stderr:")) {
            // The text is trimmed, so leading or trailing spaces cannot be required of standard
            // error.
            expectations.errors.emplace_back(*said);
        } else if (const auto value = After(line, "save:")) {
            std::optional<SaveValue> expected = ReadSaveValue(*value, lineNumber, error);
            if (!expected) {
                error = where + error;
                return std::nullopt;
            }
            expectations.save.push_back(std::move(*expected));
        } else {
            // Kept whole: a transcript line may end in a space ("INPUT t|x -> ").
            expectations.transcript.emplace_back(line);
        }
    }
    return expectations;
}

std::string CheckTranscript(const std::vector<std::string>& expected,
                            const std::vector<std::string>& transcript) {
    auto next = transcript.begin();
    // Each expected line is matched at its earliest place after the previous match; taking the
    // earliest never spoils a later match.
    for (const std::string& line : expected) {
        const auto found = std::find(next, transcript.end(), line);
        if (found == transcript.end()) {
            // Looks only before `next` to tell a line out of order, or expected twice but present
            // once, from one that is missing; only this first failure is reported.
            const bool earlier = std::find(transcript.begin(), next, line) != next;
            return "transcript: no line '" + line + "'" +
                   (earlier ? " after the lines expected before it\n" : "\n");
        }
        next = found + 1;
    }
    return "";
}

std::string CheckErrors(const std::vector<std::string>& expected, std::string_view error) {
    std::string problems;
    for (const std::string& text : expected) {
        // Substring search anywhere in standard error; every missing text is reported.
        if (error.find(text) == std::string_view::npos)
            problems += "stderr: does not say '" + text + "'\n";
    }
    return problems;
}

std::string CheckSave(const std::vector<SaveValue>& expected, const nlohmann::json& save) {
    std::string problems;
    for (const SaveValue& value : expected) {
        const std::string where =
            "save: " + value.path + " (line " + std::to_string(value.line) + ")";
        // Checked first because `at` throws on a missing pointer, for example a name on an array
        // such as "gameState.x"; the comparison is JSON equality, so 5 and "5" differ.
        if (!save.contains(value.pointer))
            problems += where + " is not in the save\n";
        else if (save.at(value.pointer) != value.value)
            problems += where + " is " + save.at(value.pointer).dump() + ", not " +
                        value.value.dump() + "\n";
    }
    return problems;
}

}  // namespace zem::e2e

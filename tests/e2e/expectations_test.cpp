/*
 * Table-driven unit tests for parsing expectations files and for the three checkers, each given
 * hand-made input rather than a real run. The parser tests cover every line kind, the defaults,
 * the accepted save-path shapes and the message for each kind of bad line. The checker tests fix
 * one transcript, one standard error text and one save, and vary the expectations against them.
 */
#include <gtest/gtest.h>

#include "tests/e2e/expectations.h"

namespace zem::e2e {
namespace {

using Json = nlohmann::json;

TEST(ParseExpectationsTest, ReadsEveryKindOfLine) {
    std::string error;
    // Mixes a comment, a blank line, a CRLF ending, a trailing space and a "save:" with no spaces,
    // so trimming, line counting and prefix matching are all exercised.
    const auto expected = ParseExpectations(
        "# the town\n"
        "\n"
        "SCENE title\r\n"
        "exit: 3\n"
        "stuck-after: 2\n"
        "stderr: zem: key 'Enter' (line 7)\n"
        "INPUT 名前|名前は？ -> \n"
        "save: gameState[19] = 2\n"
        "save:roster[0].name=\"ZEM\"\n",
        error);
    ASSERT_TRUE(expected.has_value()) << error;
    EXPECT_EQ(expected->exitCode, 3);
    EXPECT_EQ(expected->stuckAfterSeconds, 2);
    EXPECT_EQ(expected->errors, std::vector<std::string>{"zem: key 'Enter' (line 7)"});
    // The INPUT line keeps its trailing space and its non-ASCII text, since transcript lines are
    // kept whole.
    EXPECT_EQ(expected->transcript,
              (std::vector<std::string>{"SCENE title", "INPUT 名前|名前は？ -> "}));
    ASSERT_EQ(expected->save.size(), 2u);
    EXPECT_EQ(expected->save[0].path, "gameState[19]");
    EXPECT_EQ(expected->save[0].pointer.to_string(), "/gameState/19");
    EXPECT_EQ(expected->save[0].value, Json(2));
    EXPECT_EQ(expected->save[0].line, 8);
    EXPECT_EQ(expected->save[1].pointer.to_string(), "/roster/0/name");
    EXPECT_EQ(expected->save[1].value, Json("ZEM"));
}

TEST(ParseExpectationsTest, ARunIsExpectedToSucceedUnlessSaidOtherwise) {
    std::string error;
    const auto expected = ParseExpectations("SCENE town\n", error);
    ASSERT_TRUE(expected.has_value()) << error;
    EXPECT_EQ(expected->exitCode, 0);
    // No "stuck-after:" line leaves the option unset, so the game's own limit applies.
    EXPECT_EQ(expected->stuckAfterSeconds, std::nullopt);
}

TEST(ParseExpectationsTest, SavePathsAreNamesAndIndexes) {
    struct Row {
        const char* path;
        const char* pointer;
    };
    // One row per path shape: a bare name, an index, nesting, and chained indexes after a name
    // with '_' and a digit.
    const Row rows[] = {
        {"gameState", "/gameState"},
        {"gameState[0]", "/gameState/0"},
        {"roster[12].items[3]", "/roster/12/items/3"},
        {"a_b.c2[1][2]", "/a_b/c2/1/2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        std::string error;
        const auto expected = ParseExpectations(std::string("save: ") + row.path + " = 0", error);
        ASSERT_TRUE(expected.has_value()) << error;
        EXPECT_EQ(expected->save.at(0).pointer.to_string(), row.pointer);
    }
}

TEST(ParseExpectationsTest, AMistakeNamesItsLine) {
    struct Row {
        std::string text;
        std::string error;
    };
    // Each row puts its mistake on a known line, in one case after two blank lines, to show the
    // reported number counts them.
    const Row rows[] = {
        {"SCENE title\nexit: three\n", "line 2: exit: needs a whole number"},
        {"exit: 3x\n", "line 1: exit: needs a whole number"},
        {"stuck-after: 0\n", "line 1: stuck-after: needs a whole number of seconds"},
        {"stuck-after: soon\n", "line 1: stuck-after: needs a whole number of seconds"},
        {"save: gameState[19]\n", "line 1: save: needs PATH = VALUE"},
        {"\n\nsave: gameState[x] = 1\n", "line 3: 'gameState[x]' is not a path"},
        {"save: [0] = 1\n", "line 1: '[0]' is not a path"},
        {"save: a..b = 1\n", "line 1: 'a..b' is not a path"},
        {"save: a. = 1\n", "line 1: 'a.' is not a path"},
        {"save: a[1 = 1\n", "line 1: 'a[1' is not a path"},
        {"save: 9a = 1\n", "line 1: '9a' is not a path"},
        {"save:  = 1\n", "line 1: '' is not a path"},
        {"save: a = {bad\n", "line 1: the value of a is not JSON"},
        {"save: a = \n", "line 1: the value of a is not JSON"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string error;
        EXPECT_FALSE(ParseExpectations(row.text, error).has_value());
        // rfind at 0 checks only that the message starts with the expected text, so the tail after
        // "is not a path" may change.
        EXPECT_EQ(error.rfind(row.error, 0), 0u) << error;
    }
}

TEST(CheckTranscriptTest, TheExpectedLinesComeInOrderWithOthersBetween) {
    const std::vector<std::string> transcript = {"SCENE title", "BGM 1", "SCENE town",
                                                 "BGM 2",       "SAVE",  "BGM 0"};
    struct Row {
        const char* name;
        std::vector<std::string> expected;
        std::string problems;
    };
    // "TwiceButThereOnce" shows each match moves past the line it used, so one SAVE cannot satisfy
    // two expected SAVE lines; "OnlyPartOfALine" shows matching is whole-line, unlike standard
    // error.
    const Row rows[] = {
        {"Nothing", {}, ""},
        {"All", transcript, ""},
        {"SomeWithOthersBetween", {"SCENE title", "SAVE"}, ""},
        {"Missing", {"SCENE title", "NOTICE x|y"}, "transcript: no line 'NOTICE x|y'\n"},
        {"OutOfOrder",
         {"SCENE town", "BGM 1"},
         "transcript: no line 'BGM 1' after the lines expected before it\n"},
        {"TwiceButThereOnce",
         {"SAVE", "SAVE"},
         "transcript: no line 'SAVE' after the lines expected before it\n"},
        {"OnlyPartOfALine", {"SCENE"}, "transcript: no line 'SCENE'\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CheckTranscript(row.expected, transcript), row.problems);
    }
}

TEST(CheckErrorsTest, EachExpectedTextIsSaidSomewhere) {
    const std::string said = "zem: key 'Enter' (line 7) could not be delivered: reason\nother\n";
    EXPECT_EQ(CheckErrors({}, said), "");
    EXPECT_EQ(CheckErrors({"(line 7) could not", "other"}, said), "");
    // Both missing texts are reported, in expected order, while the one found is not.
    EXPECT_EQ(CheckErrors({"(line 8)", "other", "zem: bad"}, said),
              "stderr: does not say '(line 8)'\nstderr: does not say 'zem: bad'\n");
}

TEST(CheckSaveTest, EachValueIsAtItsPath) {
    // Parsed once and shared, so each row differs only in its expectations.
    const Json save = Json::parse(R"({"gameState": [0, 5, 2], "roster": [{"name": "ZEM"}]})");
    struct Row {
        const char* name;
        std::string expectations;
        std::string problems;
    };
    const Row rows[] = {
        {"Equal", "save: gameState[2] = 2\nsave: roster[0].name = \"ZEM\"", ""},
        {"WholeArray", "save: gameState = [0, 5, 2]", ""},
        {"Different", "save: gameState[1] = 4", "save: gameState[1] (line 1) is 5, not 4\n"},
        {"NumberIsNotText", "\nsave: gameState[1] = \"5\"",
         "save: gameState[1] (line 2) is 5, not \"5\"\n"},
        {"PastTheEnd", "save: gameState[3] = 0",
         "save: gameState[3] (line 1) is not in the save\n"},
        {"NoSuchName", "save: roster[0].age = 1",
         "save: roster[0].age (line 1) is not in the save\n"},
        {"NameOnAnArray", "save: gameState.x = 1",
         "save: gameState.x (line 1) is not in the save\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        const auto expected = ParseExpectations(row.expectations, error);
        ASSERT_TRUE(expected.has_value()) << error;
        EXPECT_EQ(CheckSave(expected->save, save), row.problems);
    }
}

}  // namespace
}  // namespace zem::e2e

/*
 * Tests MessageTable, a table from numbers to texts read from lines of a number, a tab and an
 * escaped text. It covers parsing with comments, blank lines, CRLF endings and bad lines, escapes
 * in both directions, carriage returns that must survive the file, and a missing file.
 */
#include <gtest/gtest.h>

#include "data/message_table.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::TempFolder;

TEST(MessageTable, ParsesNumberedTextsWithEscapes) {
    std::string problems;
    const MessageTable table = MessageTable::Parse(
        "# the ending\n"
        "200\tおめでとうございます\\n勇者よ\r\n"
        "\n"
        "1060\tパーティーは全滅した\n"
        "7\ta \\\\ b\n"
        "oops\tno number\n"
        "12 missing tab\n",
        problems);
    // The \r before the line end is dropped, and the \n escape in the text becomes a newline.
    EXPECT_EQ(table.Text(200), "おめでとうございます\n勇者よ");
    EXPECT_EQ(table.Text(1060), "パーティーは全滅した");
    EXPECT_EQ(table.Text(7), "a \\ b");
    // The last line lacks a tab, so 12 is never stored and Text gives an empty string; problems
    // counts lines from 1, with comment and blank lines included.
    EXPECT_EQ(table.Text(12), "");
    EXPECT_EQ(problems,
              "line 6: expected a number, a tab and a text\nline 7: expected a number, a tab and a "
              "text\n");

    std::string none;
    EXPECT_EQ(MessageTable::Parse(table.Serialize(), none).All(), table.All());
    EXPECT_EQ(none, "");
}

TEST(MessageTable, KeepsCarriageReturnsThroughTheFile) {
    MessageTable table;
    table.Set(3, "ends in a carriage return\r");
    table.Set(4, "\r\nstarts a line\r\n");
    // Carriage returns inside a text are written as \r escapes, so the trimming of line ends on
    // reading cannot take them.
    EXPECT_EQ(table.Serialize(), "3\tends in a carriage return\\r\n4\t\\r\\nstarts a line\\r\\n\n");

    std::string problems;
    EXPECT_EQ(MessageTable::Parse(table.Serialize(), problems).All(), table.All());
    EXPECT_EQ(problems, "");
}

TEST(MessageTable, ReadsEveryEscapeAndKeepsALoneBackslash) {
    struct Case {
        std::string_view stored;
        std::string_view text;
    };
    // An unknown escape gives the letter after it, and a backslash at the very end stays as it is.
    const Case cases[] = {
        {"plain", "plain"}, {"\\n\\r\\t\\\\", "\n\r\t\\"}, {"a\\\\nb", "a\\nb"},
        {"\\q", "q"},       {"ends in \\", "ends in \\"},  {"\\", "\\"},
    };
    for (const Case& c : cases) {
        std::string problems;
        EXPECT_EQ(MessageTable::Parse("5\t" + std::string(c.stored), problems).Text(5), c.text)
            << c.stored;
        EXPECT_EQ(problems, "");
    }
}

TEST(MessageTable, AMissingFileIsAnEmptyTable) {
    TempFolder folder;
    std::string problems;
    // A missing file gives an empty table and no problem.
    EXPECT_TRUE(MessageTable::Load(folder / "none.txt", problems).All().empty());
    EXPECT_EQ(problems, "");
}

}  // namespace
}  // namespace zem

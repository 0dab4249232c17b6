/*
 * Checks the key-script reader from both directions. ParseKeyScript turns script text into
 * ScriptKey values carrying the written spelling, the Qt key, any text to type and the line it
 * came from, and ReadKeyScript does the same from a file. ScriptSpelling goes back from a pressed
 * key and its text to the spelling a script accepts, and the last test checks that parsing then
 * spelling returns each written key unchanged. Several tests are row tables run in a loop, with
 * SCOPED_TRACE naming the row so a failure points at its case.
 */
#include <gtest/gtest.h>

#include "app/key_script.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::TempFolder;

// "Enter@3" style summaries: the key as written, typed text in brackets, and the line.
std::vector<std::string> Summary(const std::vector<ScriptKey>& keys) {
    std::vector<std::string> lines;
    for (const ScriptKey& key : keys) {
        lines.push_back(key.written.toStdString() + "@" + std::to_string(key.line) + " [" +
                        key.text.toStdString() + "]");
    }
    return lines;
}

// Blank, whitespace-only and comment lines give no key but still count, so lines stay 1-based
// positions in the file. Windows line ends are dropped. A comment after a named key is cut off,
// but text: keeps everything after its colon, including '#' and leading spaces.
TEST(ParseKeyScriptTest, ReadsKeysWithTheirLines) {
    struct Row {
        const char* name;
        std::string script;
        std::vector<std::string> keys;
    };
    const Row rows[] = {
        {"Empty", "", {}},
        {"CommentsAndBlankLines", "# start\n\n   \n\t# more\n", {}},
        {"OneNamedKey", "Enter\n", {"Enter@1 [\r]"}},
        {"NoFinalLineBreak", "Space", {"Space@1 [ ]"}},
        {"WindowsLineEnds", "Esc\r\nBack\r\n", {"Esc@1 [\x1b]", "Back@2 [\b]"}},
        {"SpacesAndCommentsAroundAKey", "  Up   # first\n\tDown\t\n", {"Up@1 []", "Down@2 []"}},
        {"LettersKeepTheirCase", "e\nE\n7\n", {"e@1 [e]", "E@2 [E]", "7@3 [7]"}},
        {"TextIsTypedAsItIs", "text:名前 # と #\n", {"text:名前 # と #@1 [名前 # と #]"}},
        {"TextKeepsLeadingSpaces", "  text:  a\n", {"text:  a@1 [  a]"}},
        {"EveryNamedKey",
         "Up\nDown\nLeft\nRight\nEnter\nEsc\nBack\nSpace\nCtrl\nPgUp\nPgDn\nHome\nEnd\n",
         {"Up@1 []", "Down@2 []", "Left@3 []", "Right@4 []", "Enter@5 [\r]", "Esc@6 [\x1b]",
          "Back@7 [\b]", "Space@8 [ ]", "Ctrl@9 []", "PgUp@10 []", "PgDn@11 []", "Home@12 []",
          "End@13 []"}},
    };
    // Each row is parsed on its own with a fresh error string.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        const auto keys = ParseKeyScript(row.script, error);
        // ASSERT ends this row before *keys is read when parsing fails, and prints the parser's
        // message.
        ASSERT_TRUE(keys.has_value()) << error;
        EXPECT_EQ(Summary(*keys), row.keys);
    }
}

// One key per script. Single letters map to Qt's letter codes whatever their case, so "a" gives
// Qt::Key_A. Only text: keys carry Qt::Key_unknown.
TEST(ParseKeyScriptTest, MapsKeysToTheKeyboardsKeys) {
    struct Row {
        const char* written;
        int key;
    };
    const Row rows[] = {
        {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},
        {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},
        {"Enter", Qt::Key_Return},
        {"Esc", Qt::Key_Escape},
        {"Back", Qt::Key_Backspace},
        {"Space", Qt::Key_Space},
        {"Ctrl", Qt::Key_Control},
        {"PgUp", Qt::Key_PageUp},
        {"PgDn", Qt::Key_PageDown},
        {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},
        {"a", Qt::Key_A},
        {"Z", Qt::Key_Z},
        {"0", Qt::Key_0},
        {"9", Qt::Key_9},
        {"text:x", Qt::Key_unknown},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.written);
        std::string error;
        const auto keys = ParseKeyScript(row.written, error);
        ASSERT_TRUE(keys.has_value()) << error;
        // Checking the size first keeps front() off an empty vector.
        ASSERT_EQ(keys->size(), 1u);
        EXPECT_EQ(keys->front().key, row.key);
        // TypesText is expected true exactly for the text: row, the only one whose key is
        // Qt::Key_unknown.
        EXPECT_EQ(keys->front().TypesText(), row.key == Qt::Key_unknown);
    }
}

TEST(ParseKeyScriptTest, AMistakeNamesItsLine) {
    struct Row {
        const char* name;
        std::string script;
        std::string error;
    };
    const Row rows[] = {
        {"UnknownName", "Enter\n\nEntr\n", "line 3: unknown key 'Entr'"},
        {"NamesAreExact", "enter\n", "line 1: unknown key 'enter'"},
        {"TwoKeysOnALine", "Up Down\n", "line 1: unknown key 'Up Down'"},
        {"TwoLetters", "# x\nab\n", "line 2: unknown key 'ab'"},
        {"NotALetterOrDigit", "Up\n-\n", "line 2: unknown key '-'"},
        {"AJapaneseLetter", "あ\n", "line 1: unknown key 'あ'"},
        {"NothingToType", "Up\ntext:\n", "line 2: text: has nothing to type"},
        {"NotUtf8", "Up\ntext:\xff\xfe\n", "line 2: not UTF-8 text"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_FALSE(ParseKeyScript(row.script, error).has_value());
        // rfind with position 0 only matches at the start, so this is a starts-with check and the
        // parser may add more after the expected text.
        EXPECT_EQ(error.rfind(row.error, 0), 0u) << error;
    }
}

// A readable file parses like text. A parse mistake is prefixed with the path and ": ". Files that
// cannot be read get their own prefix.
TEST(ReadKeyScriptTest, ReadsAFileAndNamesItInMistakes) {
    TempFolder folder;
    std::string error;
    const auto keys = ReadKeyScript(folder.Write("good.keys", "Space\ntext:ゲーム\n"), error);
    ASSERT_TRUE(keys.has_value()) << error;
    EXPECT_EQ(Summary(*keys), (std::vector<std::string>{"Space@1 [ ]", "text:ゲーム@2 [ゲーム]"}));

    const std::filesystem::path bad = folder.Write("bad.keys", "Space\nF1\n");
    EXPECT_FALSE(ReadKeyScript(bad, error).has_value());
    EXPECT_EQ(error.rfind(bad.string() + ": line 2: unknown key 'F1'", 0), 0u) << error;

    // The folder itself is a directory, so reading it fails the same way as a path that does not
    // exist.
    for (const std::filesystem::path& unreadable : {folder / "missing.keys", folder.Path()}) {
        EXPECT_FALSE(ReadKeyScript(unreadable, error).has_value());
        EXPECT_EQ(error.rfind("cannot read the key script " + unreadable.string() + ": ", 0), 0u)
            << error;
    }
}

TEST(ScriptKeyTest, DescribesItselfForMessages) {
    std::string error;
    const auto keys = ParseKeyScript("\n\nEnter\ntext:名前\n", error);
    ASSERT_TRUE(keys.has_value()) << error;
    EXPECT_EQ((*keys)[0].Described(), "key 'Enter' (line 3)");
    EXPECT_EQ((*keys)[1].Described(), "key 'text:名前' (line 4)");
}

// Return and keypad Enter both spell Enter. A letter takes its case from the typed text, but with
// Control held the text is a control character and the upper-case name is used. Other printable
// text becomes text:<text>. F1 and Tab give no spelling at all.
TEST(ScriptSpellingTest, WritesPressedKeysAsAScriptReadsThem) {
    struct Row {
        const char* name;
        int key;
        QString text;
        std::optional<QString> spelling;
    };
    const Row rows[] = {
        {"Return", Qt::Key_Return, "\r", "Enter"},
        {"KeypadEnter", Qt::Key_Enter, "\r", "Enter"},
        {"Escape", Qt::Key_Escape, "\x1b", "Esc"},
        {"Control", Qt::Key_Control, "", "Ctrl"},
        {"PageDown", Qt::Key_PageDown, "", "PgDn"},
        {"SmallLetter", Qt::Key_G, "g", "g"},
        {"CapitalLetter", Qt::Key_G, "G", "G"},
        {"LetterWithControl", Qt::Key_G, "\x07", "G"},
        {"Digit", Qt::Key_5, "5", "5"},
        {"Punctuation", Qt::Key_Minus, "-", "text:-"},
        {"JapaneseFromTheKeyboard", Qt::Key_unknown, "ア", "text:ア"},
        {"FunctionKey", Qt::Key_F1, "", std::nullopt},
        {"Tab", Qt::Key_Tab, "\t", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ScriptSpelling(row.key, row.text), row.spelling);
    }
}

// Whatever a log writes, a script reads back as the same key.
TEST(ScriptSpellingTest, EveryScriptKeyIsSpelledAsItIsWritten) {
    std::string error;
    const auto keys = ParseKeyScript(
        "Up\nDown\nLeft\nRight\nEnter\nEsc\nBack\nSpace\nCtrl\nPgUp\nPgDn\nHome\nEnd\na\nQ\n0\n8\n",
        error);
    ASSERT_TRUE(keys.has_value()) << error;
    for (const ScriptKey& key : *keys) {
        SCOPED_TRACE(key.written.toStdString());
        // The script holds only named keys, letters and digits, so each written form is expected
        // back unchanged.
        EXPECT_EQ(ScriptSpelling(key.key, key.text), key.written);
    }
}

}  // namespace
}  // namespace zem

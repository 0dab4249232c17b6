/*
 * Tests KeyRecorder, which writes the keys reaching the application into a TranscriptFile log, one
 * key per line after two comment lines that tell how to replay it. The fixture shows a window with
 * a focused line edit. Tests then send real key events, input-method events, or a parsed script
 * played through KeyReplay, and compare the recorded lines with the expected script names.
 */
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app/key_recorder.h"
#include "app/key_replay.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::ReadLines;
using testing::TempFolder;

// This is only an upper bound for the replay below; only a hung replay gets near it.
constexpr int kPatienceMs = 60'000;

// The lines after the log's opening comment.
std::vector<std::string> Recorded(const std::filesystem::path& file) {
    std::vector<std::string> lines = ReadLines(file);
    // The min keeps a log shorter than two lines from being erased past its end.
    lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
    return lines;
}

class KeyRecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        log = TranscriptFile::Create(logPath, problems, error);
        ASSERT_NE(log, nullptr) << error;
        // The box needs the focus so that typed and composed text reaches a widget.
        box->setFocus();
        window.show();
    }

    TempFolder folder;
    std::filesystem::path logPath = folder / "keys.log";
    std::ostringstream problems;
    std::unique_ptr<TranscriptFile> log;
    QWidget window;
    // The window owns the box through the Qt parent, so the box is deleted along with it.
    QLineEdit* box = new QLineEdit(&window);
};

TEST_F(KeyRecorderTest, TheLogSaysHowToPlayItAgain) {
    KeyRecorder recorder(*log, 42);
    const std::vector<std::string> lines = ReadLines(logPath);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("# ", 0), 0u);
    // The seed given to the recorder reappears in the replay command line.
    EXPECT_EQ(lines[1], "#   zem --seed 42 --keys THIS-FILE");
}

TEST_F(KeyRecorderTest, KeysFromTheKeyboardAreWrittenOnceEach) {
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        bool repeat;
    };
    struct Row {
        const char* name;
        std::vector<Press> presses;
        std::vector<std::string> lines;
    };
    // A modifier pressed alone before a letter is not written, and a held Ctrl is written once. A
    // held arrow is written on each repeat. Punctuation is written as text, and a key with no
    // script name becomes a comment line.
    const Row rows[] = {
        {"Enter", {{Qt::Key_Return, {}, "\r", false}}, {"Enter"}},
        {"SmallLetter", {{Qt::Key_G, {}, "g", false}}, {"g"}},
        {"ShiftedLetter",
         {{Qt::Key_Shift, Qt::ShiftModifier, "", false},
          {Qt::Key_G, Qt::ShiftModifier, "G", false}},
         {"G"}},
        {"HeldArrow",
         {{Qt::Key_Down, {}, "", false}, {Qt::Key_Down, {}, "", true}},
         {"Down", "Down"}},
        {"HeldCtrl",
         {{Qt::Key_Control, Qt::ControlModifier, "", false},
          {Qt::Key_Control, Qt::ControlModifier, "", true}},
         {"Ctrl"}},
        {"Punctuation", {{Qt::Key_Period, {}, ".", false}}, {"text:."}},
        {"FunctionKey", {{Qt::Key_F5, {}, "", false}}, {"# F5 (no key script name)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        // A fresh log for each row means Recorded sees only that row's keys, and the row's
        // recorder ends with the iteration.
        log = TranscriptFile::Create(logPath, problems, error);
        ASSERT_NE(log, nullptr) << error;
        KeyRecorder recorder(*log, 1);
        for (const Press& press : row.presses) {
            // Each press is followed by its release, and only the press carries the repeat flag.
            QTest::simulateEvent(window.windowHandle(), true, press.key, press.modifiers,
                                 press.text, press.repeat);
            QTest::simulateEvent(window.windowHandle(), false, press.key, press.modifiers,
                                 press.text, false);
        }
        EXPECT_EQ(Recorded(logPath), row.lines);
    }
}

TEST_F(KeyRecorderTest, TextFromAnInputMethodIsWrittenAsText) {
    KeyRecorder recorder(*log, 1);
    // Text still being composed is not written; only the committed string is.
    QInputMethodEvent composing("なま", {});
    QCoreApplication::sendEvent(box, &composing);
    QInputMethodEvent finished;
    finished.setCommitString("名前");
    QCoreApplication::sendEvent(box, &finished);
    EXPECT_EQ(box->text(), "名前");
    EXPECT_EQ(Recorded(logPath), std::vector<std::string>{"text:名前"});
}

// A log of a replayed script is that script again.
TEST_F(KeyRecorderTest, AReplayedScriptIsRecordedAsItWasWritten) {
    const std::string script =
        "Up\nDown\nLeft\nRight\nEnter\nEsc\nBack\nSpace\nCtrl\nPgUp\nPgDn\nHome\nEnd\n"
        "a\nQ\n0\ntext:名前 #1\n";
    std::string error;
    auto keys = ParseKeyScript(script, error);
    ASSERT_TRUE(keys.has_value()) << error;
    KeyRecorder recorder(*log, 1);
    KeyReplay replay(*keys, nullptr, problems);
    replay.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return replay.Finished() || replay.Failed(); }, kPatienceMs));
    ASSERT_TRUE(replay.Finished()) << problems.str();

    // The expected lines are the parsed keys' own written forms, one per key, in script order.
    std::vector<std::string> written;
    for (const ScriptKey& key : *keys)
        written.push_back(key.written.toStdString());
    EXPECT_EQ(Recorded(logPath), written);
}

}  // namespace
}  // namespace zem

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <sstream>

#include "app/key_replay.h"

namespace zem {
namespace {

using namespace std::chrono_literals;

// Far longer than any replay here needs; only a hung one gets near it.
constexpr int kPatienceMs = 60'000;
// How long a stuck key waits before the replay gives up, in the tests that want it to.
constexpr std::chrono::milliseconds kShortPatience = 200ms;

std::vector<ScriptKey> Keys(const std::string& script) {
    std::string error;
    auto keys = ParseKeyScript(script, error);
    EXPECT_TRUE(keys.has_value()) << error;
    return keys.value_or(std::vector<ScriptKey>{});
}

// A window with a text box. Down opens another such window as a modal dialog over it and waits
// for it; Enter in the text box closes a dialog, and so does Escape. Every dialog that closes adds
// its text to `closed`.
class TypingWindow final : public QDialog {
  public:
    explicit TypingWindow(std::vector<std::string>& closed, QWidget* parent = nullptr)
        : QDialog(parent), closed_(closed), box_(new QLineEdit(this)) {
        (new QVBoxLayout(this))->addWidget(box_);
        box_->setFocus();
        connect(box_, &QLineEdit::returnPressed, this, &QDialog::accept);
    }

    std::string Text() const { return box_->text().toStdString(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Down) {
            QDialog::keyPressEvent(event);
            return;
        }
        TypingWindow dialog(closed_, this);
        dialog.setWindowTitle("dialog");
        dialog.exec();
        closed_.push_back(dialog.Text());
    }

  private:
    std::vector<std::string>& closed_;
    QLineEdit* box_;
};

class KeyReplayTest : public ::testing::Test {
  protected:
    // Plays `script` to its end, or until it fails.
    void Play(KeyReplay& replay) {
        replay.Start();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return replay.Finished() || replay.Failed(); }, kPatienceMs));
    }

    // Notes how the run ended, and ends the dialogs' event loops as the application's end does, so
    // that a replay stuck inside a dialog fails its test instead of hanging it.
    KeyReplay::EndRun Recorded() {
        return [this](int exitCode) {
            endings.push_back(exitCode);
            while (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        };
    }

    std::ostringstream problems;
    std::vector<int> endings;
};

TEST_F(KeyReplayTest, KeysGoToTheFocusedWidgetAlsoInsideDialogs) {
    struct Row {
        const char* name;
        std::string script;
        std::string window;                // the text typed into the first window
        std::vector<std::string> dialogs;  // the texts of the dialogs, as they closed
    };
    const Row rows[] = {
        {"LettersDigitsAndText", "a\nB\n7\nSpace\ntext:名前\nBack\n", "aB7 名", {}},
        {"ADialogOpenedByAKey", "text:top\nDown\ntext:inner\nEnter\ntext:!\n", "top!", {"inner"}},
        {"ADialogClosedWithEscape", "Down\ntext:x\nEsc\ny\n", "y", {"x"}},
        {"ADialogInADialog",
         "Down\ntext:a\nDown\ntext:b\nEnter\ntext:c\nEnter\ntext:d\n",
         "d",
         {"b", "ac"}},
        {"DialogsOneAfterTheOther", "Down\n1\nEnter\nDown\n2\nEnter\n3\n", "3", {"1", "2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> closed;
        TypingWindow window(closed);
        window.show();
        KeyReplay replay(Keys(row.script), nullptr, problems, KeyReplay::kPatience, Recorded());
        Play(replay);
        EXPECT_TRUE(replay.Finished());
        EXPECT_EQ(problems.str(), "");
        EXPECT_EQ(window.Text(), row.window);
        EXPECT_EQ(closed, row.dialogs);
        EXPECT_TRUE(window.isVisible());  // left to the player
        EXPECT_EQ(endings, std::vector<int>{});
        EXPECT_EQ(replay.Conclude(5), 5);
    }
}

// While the game moves on by itself (texts shown at their pace) no key goes and the script does
// not end; a game that never stops moving on is stuck like any key that cannot go.
TEST_F(KeyReplayTest, KeysWaitWhileTheGameMovesOnByItself) {
    std::vector<std::string> closed;
    TypingWindow window(closed);
    window.show();
    int asked = 0;
    KeyReplay replay(Keys("a\n"), nullptr, problems, KeyReplay::kPatience, Recorded());
    replay.WaitWhile([&asked] { return ++asked <= 3; });
    Play(replay);
    EXPECT_TRUE(replay.Finished()) << problems.str();
    EXPECT_EQ(window.Text(), "a");
    // Three times it waited; the fourth time the key went, the fifth the script ended.
    EXPECT_EQ(asked, 5);

    KeyReplay stuck(Keys("b\n"), nullptr, problems, kShortPatience, Recorded());
    stuck.WaitWhile([] { return true; });
    Play(stuck);
    EXPECT_TRUE(stuck.Failed());
    EXPECT_NE(problems.str().find("the game is still moving on by itself"), std::string::npos)
        << problems.str();
    EXPECT_EQ(window.Text(), "a");
}

TEST_F(KeyReplayTest, EveryKeyIsPressedAndReleased) {
    QWidget window;
    auto* button = new QPushButton("OK", &window);
    button->setFocus();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    window.show();
    // A button is clicked when Space is let go.
    KeyReplay replay(Keys("Space\nSpace\n"), nullptr, problems, KeyReplay::kPatience, Recorded());
    Play(replay);
    EXPECT_TRUE(replay.Finished()) << problems.str();
    EXPECT_EQ(clicks, 2);
}

// Handles W by giving the event loop a hundred turns, as a long piece of work that repaints on its
// way does; notes every key that arrives meanwhile.
class BusyWindow final : public QWidget {
  public:
    std::vector<std::string> keys;
    std::vector<std::string> keysWhileBusy;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        (busy_ ? keysWhileBusy : keys).push_back(event->text().toStdString());
        if (event->key() != Qt::Key_W || busy_)
            return;
        busy_ = true;
        for (int turn = 0; turn < 100; ++turn)
            QCoreApplication::processEvents();
        busy_ = false;
    }

  private:
    bool busy_ = false;
};

TEST_F(KeyReplayTest, AKeyWaitsUntilTheKeyBeforeItIsHandled) {
    BusyWindow window;
    window.show();
    KeyReplay replay(Keys("w\nx\nw\ny\n"), nullptr, problems, KeyReplay::kPatience, Recorded());
    Play(replay);
    EXPECT_TRUE(replay.Finished()) << problems.str();
    EXPECT_EQ(window.keys, (std::vector<std::string>{"w", "x", "w", "y"}));
    EXPECT_EQ(window.keysWhileBusy, std::vector<std::string>{});
}

// Counts how often it was asked to close.
class ClosingWindow final : public QWidget {
  public:
    int closes = 0;

  protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        QWidget::closeEvent(event);
    }
};

TEST_F(KeyReplayTest, AtTheEndTheWindowIsClosedAndTheRunEnds) {
    ClosingWindow window;
    window.show();
    KeyReplay replay(Keys("a\n"), &window, problems, KeyReplay::kPatience, Recorded());
    Play(replay);
    EXPECT_TRUE(replay.Finished()) << problems.str();
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(endings, std::vector<int>{0});
    EXPECT_EQ(replay.Conclude(0), 0);
}

TEST_F(KeyReplayTest, AScriptThatEndsInADialogIsStuck) {
    std::vector<std::string> closed;
    TypingWindow window(closed);
    window.show();
    KeyReplay replay(Keys("Down\ntext:left open\n"), &window, problems, kShortPatience, Recorded());
    Play(replay);
    EXPECT_TRUE(replay.Failed());
    EXPECT_EQ(problems.str(), "zem: the key script ended with the dialog 'dialog' still open\n");
    EXPECT_EQ(endings, std::vector<int>{kScriptStuck});
    EXPECT_TRUE(window.isVisible());  // not closed: a stuck script does not save
    EXPECT_EQ(replay.Conclude(0), kScriptStuck);
}

TEST_F(KeyReplayTest, AKeyWithNowhereToGoIsStuckAndNamesItsLine) {
    struct Row {
        const char* name;
        bool textBox;
        bool windowShown;
        std::string script;
        std::string said;
    };
    const Row rows[] = {
        {"TextWithoutATextBox", false, true, "Space\n# type\ntext:名前\nEnter\n",
         "zem: key 'text:名前' (line 3) could not be delivered: no text box has the focus\n"},
        {"NoWindowOpen", true, false, "\nEnter\n",
         "zem: key 'Enter' (line 2) could not be delivered: no window is open\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        problems.str("");
        endings.clear();
        QWidget window;
        QWidget* focused =
            row.textBox ? static_cast<QWidget*>(new QLineEdit(&window)) : new QPushButton(&window);
        focused->setFocus();
        if (row.windowShown)
            window.show();
        KeyReplay replay(Keys(row.script), nullptr, problems, kShortPatience, Recorded());
        Play(replay);
        EXPECT_TRUE(replay.Failed());
        EXPECT_EQ(problems.str(), row.said);
        EXPECT_EQ(endings, std::vector<int>{kScriptStuck});
        EXPECT_EQ(replay.Conclude(0), kScriptStuck);
        EXPECT_EQ(problems.str(), row.said);  // said once
    }
}

TEST_F(KeyReplayTest, KeysLeftWhenTheGameHasEndedAreNamed) {
    KeyReplay replay(Keys("# none played\nEnter\nEsc\n"), nullptr, problems);
    EXPECT_EQ(replay.Conclude(0), kScriptStuck);
    EXPECT_EQ(problems.str(),
              "zem: key 'Enter' (line 2) could not be delivered: the game had already ended\n");
}

}  // namespace
}  // namespace zem

/*
 * Exercises QtUi's modal dialogs by answering them from the event loop with WhenTheDialogShows.
 * The tests cover notices, yes/no questions, line input with a length limit, selection boxes,
 * which window owns each dialog, and Control-key saves made from inside an open dialog. Each
 * answer must be registered before the blocking call (Notice, Confirm, Input or Select), because
 * it runs from a zero timer once that call's dialog is up. The fixture attaches the UI to a Game
 * and a recording observer before each test. A QtUi that was never attached throws
 * std::logic_error on its first question.
 */
#include "ui/qt_ui.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "ui/widgets/ct_panel.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::TempFolder;
using testing::WhenTheDialogShows;

// When the label is absent, placeholder text naming it is returned instead. The failure then shows
// in the comparison rather than as a null dereference.
QString LabelText(const QWidget& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QString("(no label %1)").arg(name);
}

// This works in the same way for the caption of the "fraInpBox" frame.
QString FrameCaption(const QWidget& dialog) {
    const auto* frame = dialog.findChild<CtlPanel*>("fraInpBox");
    return frame != nullptr ? frame->Caption() : "(no frame)";
}

class QtUiTest : public ::testing::Test {
  protected:
    void SetUp() override { ui.Attach(game, observer); }

    QtUi ui;
    RecordingPlayObserver observer;
    RecordingMusic music;
    // Game takes ui and music by reference in its initializer, so both must be declared above it.
    Game game{ui, music, 1};
};

TEST_F(QtUiTest, ANoticeShowsItsTitleAndTextUntilDismissed) {
    QString title;
    QString text;
    WhenTheDialogShows([&](QWidget& dialog, QWidget& focus) {
        title = FrameCaption(dialog);
        text = LabelText(dialog, "lblMsg");
        QTest::keyClick(&focus, Qt::Key_Space);
    });
    ui.Notice("セーブ", "セーブできませんでした");
    EXPECT_EQ(title, "セーブ");
    EXPECT_EQ(text, "セーブできませんでした");
}

struct ConfirmCase {
    const char* name;
    Qt::Key key;
    bool expected;
    friend void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.name; }
};

class QtUiConfirmTest : public QtUiTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(QtUiConfirmTest, AnswersWithTheKeyPressed) {
    QString text;
    bool yesShown = false;
    WhenTheDialogShows([&](QWidget& dialog, QWidget& focus) {
        text = LabelText(dialog, "lblMsg");
        yesShown = dialog.findChild<QLabel*>("lblYes")->isVisible();
        QTest::keyClick(&focus, GetParam().key);
    });
    // The question is asked with an empty title. Y and Return answer true, while N and Escape
    // answer false.
    EXPECT_EQ(ui.Confirm("", "よろしいですか？"), GetParam().expected);
    EXPECT_EQ(text, "よろしいですか？");
    EXPECT_TRUE(yesShown);
}

INSTANTIATE_TEST_SUITE_P(Keys, QtUiConfirmTest,
                         ::testing::Values(ConfirmCase{"Yes", Qt::Key_Y, true},
                                           ConfirmCase{"Enter", Qt::Key_Return, true},
                                           ConfirmCase{"No", Qt::Key_N, false},
                                           ConfirmCase{"Escape", Qt::Key_Escape, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InputCase {
    const char* name;
    const char* typed;  // typed over the offered text; nullptr keeps it
    Qt::Key closing;
    std::string expected;
    friend void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }
};

class QtUiInputTest : public QtUiTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(QtUiInputTest, GivesTheLineThePlayerAccepted) {
    const InputCase& c = GetParam();
    QString offered;
    WhenTheDialogShows([&](QWidget&, QWidget& focus) {
        auto* line = qobject_cast<QLineEdit*>(&focus);
        ASSERT_NE(line, nullptr);
        offered = line->text();
        if (c.typed != nullptr)
            QTest::keyClicks(line, QString::fromUtf8(c.typed));
        QTest::keyClick(line, c.closing);
    });
    // Escape gives an empty string even though text was typed. Return gives whatever the line
    // holds, and without typing that is the offered "ななし".
    EXPECT_EQ(ui.Input("名前", "名前を入れてください", "ななし", kNoLengthLimit), c.expected);
    EXPECT_EQ(offered, "ななし");
}

INSTANTIATE_TEST_SUITE_P(Answers, QtUiInputTest,
                         ::testing::Values(InputCase{"Typed", "Gilgamesh", Qt::Key_Return,
                                                     "Gilgamesh"},
                                           InputCase{"Kept", nullptr, Qt::Key_Return, "ななし"},
                                           InputCase{"Cancelled", "Gilgamesh", Qt::Key_Escape, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtUiTest, AnInputTakesNoMoreThanItsMaximumLength) {
    WhenTheDialogShows([](QWidget&, QWidget& focus) {
        QTest::keyClicks(&focus, "Gilgamesh");
        QTest::keyClick(&focus, Qt::Key_Return);
    });
    // With a maximum length of 3, only "Gil" is kept and the remaining keys are ignored.
    EXPECT_EQ(ui.Input("名前", "名前を入れてください", "", 3), "Gil");
}

// Which windows are up when a dialog is asked for, and where it must stand.
struct OwnerCase {
    const char* name;
    bool mainShown;
    bool statusShown;
    bool battle;
    const char* expectedOwner;  // nullptr: on its own
    // This is the object name of the dialog that shows: "dlgInpBox2" in battle and "dlgInpBox"
    // otherwise.
    const char* expectedCopy;
    friend void PrintTo(const OwnerCase& c, std::ostream* out) { *out << c.name; }
};

class QtUiOwnerTest : public QtUiTest, public ::testing::WithParamInterface<OwnerCase> {
  protected:
    void SetUp() override {
        QtUiTest::SetUp();
        mainWindow.setObjectName("frmMain");
        statusWindow.setObjectName("dfrmStatus");
        mainWindow.setVisible(GetParam().mainShown);
        statusWindow.setVisible(GetParam().statusShown);
        // The battle test reads the test parameter each time it is called, so it answers with this
        // case's `battle` flag.
        ui.SetOwners({&mainWindow, &statusWindow, [this] { return GetParam().battle; }});
    }

    static QString OwnerName(const QWidget& dialog) {
        // A dialog shown without a parent gives an empty owner name.
        return dialog.parentWidget() != nullptr ? dialog.parentWidget()->objectName() : "";
    }

    QWidget mainWindow;
    QWidget statusWindow;
};

TEST_P(QtUiOwnerTest, MessagesStandOverTheWindowTheScreenCallsFor) {
    const OwnerCase& c = GetParam();
    QString owner;
    QString copy;
    WhenTheDialogShows([&](QWidget& dialog, QWidget& focus) {
        owner = OwnerName(dialog);
        copy = dialog.objectName();
        QTest::keyClick(&focus, Qt::Key_Return);
    });
    ui.Notice("", "");
    // In battle, a notice stands over the main window even when the status window is showing.
    // Otherwise it stands over the status window if that is shown, then over the main window, and
    // with neither shown it stands on its own.
    EXPECT_EQ(owner, c.expectedOwner != nullptr ? c.expectedOwner : "");
    EXPECT_EQ(copy, c.expectedCopy);
    // OrdinaryOwner is given no battle test, so it applies only the status-then-main rule.
    EXPECT_EQ(OrdinaryOwner({&mainWindow, &statusWindow, {}}), c.statusShown ? &statusWindow
                                                               : c.mainShown ? &mainWindow
                                                                             : nullptr);
}

TEST_P(QtUiOwnerTest, TheSelectionBoxStandsOverTheOrdinaryOwner) {
    const OwnerCase& c = GetParam();
    QString owner = "(no box)";
    WhenTheDialogShows([&](QWidget& dialog, QWidget& focus) {
        owner = OwnerName(dialog);
        QTest::keyClick(&focus, Qt::Key_Escape);
    });
    EXPECT_EQ(ui.Select({"誰が？", {{"ALICE", 3}, {"BOB", 5}}, false, {}}), -1);
    // The selection box ignores battle. In "BattleBeatsStatus" the box stands over "dfrmStatus",
    // while the notice in the test above stands over "frmMain".
    EXPECT_EQ(owner, c.statusShown ? "dfrmStatus" : c.mainShown ? "frmMain" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, QtUiOwnerTest,
    ::testing::Values(OwnerCase{"NoWindows", false, false, false, nullptr, "dlgInpBox"},
                      OwnerCase{"MainShowing", true, false, false, "frmMain", "dlgInpBox"},
                      OwnerCase{"StatusOverMain", true, true, false, "dfrmStatus", "dlgInpBox"},
                      OwnerCase{"StatusAlone", false, true, false, "dfrmStatus", "dlgInpBox"},
                      OwnerCase{"Battle", true, false, true, "frmMain", "dlgInpBox2"},
                      OwnerCase{"BattleBeatsStatus", true, true, true, "frmMain", "dlgInpBox2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtUiTest, WithoutTheBattleTestTheOrdinaryCopyShows) {
    QWidget mainWindow;
    mainWindow.show();
    // An empty battle test is treated as not being in battle, so the ordinary copy of the dialog
    // is used.
    ui.SetOwners({&mainWindow, nullptr, {}});
    QString copy;
    WhenTheDialogShows([&](QWidget& dialog, QWidget& focus) {
        copy = dialog.objectName();
        QTest::keyClick(&focus, Qt::Key_Return);
    });
    ui.Notice("", "");
    EXPECT_EQ(copy, "dlgInpBox");
}

TEST_F(QtUiTest, AFailedSaveFromAnOpenQuestionIsToldInASecondDialog) {
    TempFolder folder;
    // A folder that is not there cannot take the save file.
    ASSERT_EQ(game.saveFile.Open(folder / "gone" / "ZEM1.DAT", game.save), "");
    QString failure;
    bool questionStillOpen = false;
    WhenTheDialogShows([&](QWidget& question, QWidget& focus) {
        // The second answer is registered while the question is open. Its timer then fires inside
        // the failure notice's own dialog loop, which Control starts before the question is
        // answered.
        WhenTheDialogShows([&](QWidget& notice, QWidget& noticeFocus) {
            EXPECT_NE(&notice, &question);
            failure = FrameCaption(notice);
            QTest::keyClick(&noticeFocus, Qt::Key_Return);
        });
        // Control asks for a save from inside the question. The save fails, its notice is
        // answered, and the question is still open for Y.
        QTest::keyClick(&focus, Qt::Key_Control);
        questionStillOpen = question.isVisible();
        QTest::keyClick(&focus, Qt::Key_Y);
    });
    EXPECT_TRUE(ui.Confirm("", "よろしいですか？"));
    EXPECT_EQ(failure, "セーブ");
    EXPECT_TRUE(questionStillOpen);
    // A failed save does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

TEST_F(QtUiTest, ASaveWithControlInsideANoticeIsReported) {
    TempFolder folder;
    ASSERT_EQ(game.saveFile.Open(folder / "ZEM1.DAT", game.save), "");
    WhenTheDialogShows([&](QWidget&, QWidget& focus) {
        // Control saves the game, and the observer records "SAVE". Return then dismisses the
        // notice.
        QTest::keyClick(&focus, Qt::Key_Control);
        QTest::keyClick(&focus, Qt::Key_Return);
    });
    ui.Notice("酒場", "まだ準備中です");
    EXPECT_EQ(observer.reports, (std::vector<std::string>{"SAVE"}));
    EXPECT_TRUE(std::filesystem::exists(folder / "ZEM1.DAT"));
}

TEST(QtUiWithoutGameTest, RefusesToAskBeforeItIsAttached) {
    QtUi ui;
    // This QtUi was never attached to a game, so its first question throws std::logic_error.
    EXPECT_THROW(ui.Notice("", ""), std::logic_error);
}

}  // namespace
}  // namespace zem

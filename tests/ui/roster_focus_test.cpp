#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "ui/qt_ui.h"
#include "ui/windows/roster_window.h"

namespace zem {
namespace {

using testing::WhenTheDialogShows;

// The roster window over a stand-in for the main window, with the player's real dialogs.
class RosterFocusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.saveFile.Open(folder / "ZEM1.DAT", game.save);
        ui.Attach(game, observer);
        ui.SetOwners({&mainWindow, nullptr, {}});
        menu->setObjectName("lstProvingGrounds");
        menu->addItem("N)名 前 を 変 え る");
        mainWindow.resize(400, 300);
        mainWindow.show();
        mainWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
        menu->setFocus();
        testing::PutCharacter(game, 1, "アン");
    }

    testing::TempFolder folder;
    QtUi ui;
    testing::RecordingMusic music;
    testing::RecordingPlayObserver observer;
    Game game{ui, music, 1};
    QWidget mainWindow;
    QListWidget* menu = new QListWidget(&mainWindow);
};

TEST_F(RosterFocusTest, AfterRenamingTheKeyboardIsBackWhereItWas) {
    // The name is asked for in a dialog of its own, which shows while the roster window is still
    // handling its key; a timer of its own answers it.
    QTimer nameAnswer;
    nameAnswer.setInterval(10);
    QObject::connect(&nameAnswer, &QTimer::timeout, [&nameAnswer] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog->objectName() != "dlgInpBox" ||
            QApplication::activeWindow() != dialog)
            return;
        nameAnswer.stop();
        QInputMethodEvent typing;
        typing.setCommitString("カイ");
        QCoreApplication::sendEvent(QApplication::focusWidget(), &typing);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    nameAnswer.start();
    // A dialog over the active window passes for active at once, so the key waits until the
    // roster window really has the keyboard.
    WhenTheDialogShows([](QWidget& roster, QWidget&) {
        ASSERT_TRUE(QTest::qWaitFor([&roster] { return QApplication::activeWindow() == &roster; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(ShowRosterWindow(&mainWindow, game, RosterMode::kRename), 1);
    EXPECT_EQ(game.roster()[1].name, "カイ");

    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
        << "no window has the keyboard";
    EXPECT_EQ(QApplication::activeWindow(), &mainWindow);
    EXPECT_EQ(QApplication::focusWidget(), menu);
}

TEST_F(RosterFocusTest, BackingOutGivesTheKeyboardBackToo) {
    WhenTheDialogShows([](QWidget& roster, QWidget&) {
        ASSERT_TRUE(QTest::qWaitFor([&roster] { return QApplication::activeWindow() == &roster; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(ShowRosterWindow(&mainWindow, game, RosterMode::kRename), 0);

    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }))
        << "no window has the keyboard";
    EXPECT_EQ(QApplication::focusWidget(), menu);
}
}  // namespace
}  // namespace zem

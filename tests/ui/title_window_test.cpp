/*
 * Tests the title window, which shows the version and "Loading..." until FinishLoading hands it
 * the main window. After that, any key or click opens the main window, closes the title and
 * switches the music to silence and then town. Before loading has finished, input and closing do
 * nothing. Closing the title without entering also closes the main window, which the fixture sees
 * through a QPointer that becomes null when the widget is deleted.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>

#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/scripted_ui.h"
#include "ui/title_window.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::ScriptedUi;

QString LabelText(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(name);
    // Returns a text that names the missing label instead of dereferencing null, so a failed
    // expectation shows which label was not found.
    return label != nullptr ? label->text() : QString("(no label %1)").arg(name);
}

class TitleWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Stands in for the main window; it is deleted when closed, so a test can tell.
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        title.show();
    }
    // If the window was deleted on close, the QPointer is already null and deleting null does
    // nothing.
    void TearDown() override { delete mainWindow; }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
    RecordingPlayObserver observer;
    TitleWindow title{game, observer};
    QPointer<QWidget> mainWindow = new QWidget;
};

// Showing reports the title scene once, and entering afterwards adds no further report.
TEST_F(TitleWindowTest, ShowingItShowsTheTitleScene) {
    EXPECT_EQ(observer.reports, std::vector<std::string>{"SCENE title"});
    title.FinishLoading(*mainWindow);
    QTest::keyClick(&title, Qt::Key_Space);
    EXPECT_EQ(observer.reports, std::vector<std::string>{"SCENE title"});
}

TEST_F(TitleWindowTest, ShowsTheVersionAndLoadingUntilStartUpHasFinished) {
    EXPECT_EQ(title.objectName(), "frmTitle");
    EXPECT_EQ(LabelText(title, "Label1"), "Ver.1.1.6");
    EXPECT_EQ(LabelText(title, "lbl"), "Loading...");

    title.FinishLoading(*mainWindow);
    EXPECT_EQ(LabelText(title, "Label1"), "Ver.1.1.6");
    EXPECT_NE(LabelText(title, "lbl"), "Loading...");
    EXPECT_FALSE(LabelText(title, "lbl").isEmpty());
}

// Before FinishLoading, a key, a click and close() are all ignored: the title stays visible, the
// main window stays hidden and no music scene is set.
TEST_F(TitleWindowTest, WhileLoadingKeysAndClosingAreNotTakenUp) {
    QTest::keyClick(&title, Qt::Key_A);
    QTest::mouseClick(&title, Qt::LeftButton);
    title.close();
    EXPECT_TRUE(title.isVisible());
    EXPECT_FALSE(mainWindow->isVisible());
    EXPECT_TRUE(music.scenes.empty());
}

struct Entry {
    const char* name;
    std::function<void(QWidget&)> press;
    friend void PrintTo(const Entry& c, std::ostream* out) { *out << c.name; }
};

class TitleWindowEntryTest : public TitleWindowTest, public ::testing::WithParamInterface<Entry> {};

// The second press goes to a closed title and must not switch the music again, so the count stays
// at two.
TEST_P(TitleWindowEntryTest, AKeyOrAClickOpensTheMainWindowAndClosesTheTitle) {
    title.FinishLoading(*mainWindow);
    GetParam().press(title);
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_FALSE(title.isVisible());
    EXPECT_EQ(music.scenes, (std::vector<int>{MusicScene::kSilence, MusicScene::kTown}));

    GetParam().press(title);  // the title is gone: nothing happens twice
    EXPECT_EQ(music.scenes.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TitleWindowEntryTest,
    ::testing::Values(Entry{"Letter", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Z); }},
                      Entry{"Space", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Space); }},
                      Entry{"Escape", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
                      Entry{"Click", [](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }},
                      Entry{"RightClickOnTheCaption",
                            [](QWidget& w) {
                                // A right click on the caption label counts as entering too.
                                QTest::mouseClick(w.findChild<QLabel*>("lbl"), Qt::RightButton);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleWindowTest, ClosingTheTitleWithoutEnteringClosesTheMainWindowToo) {
    title.FinishLoading(*mainWindow);
    title.close();
    // Closing with WA_DeleteOnClose schedules a deferred delete, and flushing those events
    // performs it so the QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(title.isVisible());
    EXPECT_TRUE(mainWindow.isNull());
    EXPECT_TRUE(music.scenes.empty());
}

// Once the player has entered, closing the title must leave the main window alive and visible.
TEST_F(TitleWindowTest, ClosingTheTitleAfterEnteringLeavesTheMainWindowOpen) {
    title.FinishLoading(*mainWindow);
    QTest::keyClick(&title, Qt::Key_Return);
    title.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(mainWindow.isNull());
    EXPECT_TRUE(mainWindow->isVisible());
}

}  // namespace
}  // namespace zem

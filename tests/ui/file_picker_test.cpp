/*
 * Tests PickFile, which opens a modal QFileDialog named frmFileOpen for music or picture files and
 * returns the chosen path. PickFile blocks while the dialog is open, so every check and every key
 * press happens in the callback given to WhenTheDialogShows, which receives the dialog and its
 * focused widget. A temporary folder holds the file to pick, and RecordingMusic counts the loop
 * checks made by the dialog's tmrMusic timer.
 */
#include "ui/windows/file_picker.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "tests/support/recording_music.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::TempFolder;
using testing::WhenTheDialogShows;

class FilePickerTest : public ::testing::Test {
  protected:
    // The folder needs a real a.mid so that typing its name and pressing Return can select it.
    FilePickerTest() { folder.Write("a.mid", "x"); }

    TempFolder folder;
    RecordingMusic music;
};

TEST_F(FilePickerTest, MusicIsPickedAmongMidiFilesAndTheMusicLoopsMeanwhile) {
    std::string picked;
    WhenTheDialogShows([&](QWidget& dialog, QWidget& focus) {
        auto& picker = static_cast<QFileDialog&>(dialog);
        EXPECT_EQ(picker.objectName(), "frmFileOpen");
        EXPECT_EQ(picker.windowTitle(), "ファイル読み込み");
        EXPECT_EQ(picker.directory().absolutePath().toStdString(), folder.Path().string());
        EXPECT_EQ(picker.nameFilters(), QStringList{"MIDI (*.mid)"});
        auto* check = picker.findChild<QTimer*>("tmrMusic");
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->interval(), 500);
        // Sending a QTimerEvent with the timer's own id stands in for one 500 ms tick, so the loop
        // check can be counted without waiting.
        QTimerEvent elapsed(check->timerId());
        QApplication::sendEvent(check, &elapsed);
        EXPECT_EQ(music.loopChecks, 1);
        QTest::keyClicks(&focus, "a.mid");
        QTest::keyClick(&focus, Qt::Key_Return);
    });
    // old.mid does not exist; only its folder sets where the dialog opens, and the full path of
    // the typed file comes back.
    picked = PickFile(nullptr, music, PickedFile::kMusic, (folder / "old.mid").string());
    EXPECT_EQ(picked, (folder / "a.mid").string());
}

TEST_F(FilePickerTest, PicturesArePickedAmongBitmapsJpegsAndGifs) {
    WhenTheDialogShows([&](QWidget& dialog, QWidget& focus) {
        EXPECT_EQ(static_cast<QFileDialog&>(dialog).nameFilters(),
                  QStringList{"画像 (*.bmp *.jpg *.gif)"});
        QTest::keyClick(&focus, Qt::Key_Escape);
    });
    // Escape cancels the dialog, and a cancelled pick returns an empty string.
    EXPECT_EQ(PickFile(nullptr, music, PickedFile::kPicture, (folder / "x.bmp").string()), "");
}

}  // namespace
}  // namespace zem

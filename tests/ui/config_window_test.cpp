/*
 * Tests the settings dialog that edits the music piece for each of nineteen scenes, three maze
 * options and a picture for each monster met. Edits stay in the dialog until OK, which writes them
 * to the settings store in a fixed order and puts them into the game and the music player; Cancel,
 * Escape and closing drop them. File choosing goes through an injected picker, replaced here by a
 * queue of answers that logs every request. The store is an in-memory one whose written list shows
 * each change. A store that cannot be written makes OK tell the user but still apply the choices.
 */
#include "ui/windows/config_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "config/ini_file_store.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;
using testing::RecordingMusic;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::WhenTheDialogShows;

class ConfigWindowTest : public ::testing::Test {
  protected:
    // Two monsters count as met and only the goblin has a stored picture; written is cleared so
    // tests see only what the dialog stores.
    ConfigWindowTest() {
        music.files[MusicScene::kTitle] = "/曲/title.mid";
        music.files[MusicScene::kTown] = "/曲/town.mid";
        game.options.battleHelpWindow = true;
        Meet(3, "スライム");
        Meet(9, "ゴブリン");
        settings.Write("画像", "ゴブリン", "/絵/goblin.bmp");
        settings.written.clear();
    }

    void Meet(int number, const std::string& name) {
        game.database.monsters.Find(number)->name = name;
        // A nonzero kill count is what puts a monster in the dialog's list.
        game.save.monsterKills[static_cast<std::size_t>(number)] = 1;
    }

    // The picker answers each request with the next of `picks`, "" once they run out.
    FilePicker Picker() {
        // The lambda captures this, so the fixture must outlive any window holding the picker.
        // Each request is logged with the path the dialog offered as current.
        return [this](QWidget*, PickedFile kind, const std::string& current) {
            requests.push_back({kind, current});
            if (picks.empty())
                return std::string();
            std::string next = picks.front();
            // Taking from the front gives the answers in the order the test listed them.
            picks.erase(picks.begin());
            return next;
        };
    }

    template <typename Widget>
    static Widget& Child(QWidget& window, const char* name) {
        auto* child = window.findChild<Widget*>(name);
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
    MemorySettingsStore settings;
    std::vector<std::string> picks;
    std::vector<std::pair<PickedFile, std::string>> requests;
};

TEST_F(ConfigWindowTest, TheWindowOpensOnTheFirstSceneTheOptionsAndTheMonstersMet) {
    ConfigWindow window(nullptr, game, settings, Picker());
    EXPECT_EQ(window.objectName(), "frmConfig");
    EXPECT_EQ(window.windowTitle(), "設定");
    auto& cboBGM = Child<QComboBox>(window, "cboBGM");
    // Nineteen scenes, with the first selected. Each item's data is its row plus one, so row 0 is
    // scene 1.
    ASSERT_EQ(cboBGM.count(), 19);
    EXPECT_EQ(cboBGM.currentIndex(), 0);
    EXPECT_EQ(cboBGM.itemText(0), "タイトル");
    EXPECT_EQ(cboBGM.itemText(1), "城下町");
    EXPECT_EQ(cboBGM.itemText(9), "迷宮1");
    for (int index = 0; index < cboBGM.count(); ++index)
        EXPECT_EQ(cboBGM.itemData(index).toInt(), index + 1);
    EXPECT_EQ(Child<QLineEdit>(window, "txtFile").text(), "/曲/title.mid");
    EXPECT_TRUE(Child<QLineEdit>(window, "txtFile").isReadOnly());
    EXPECT_FALSE(Child<QCheckBox>(window, "chkDraw").isChecked());
    EXPECT_FALSE(Child<QCheckBox>(window, "chkFindMessage").isChecked());
    EXPECT_TRUE(Child<QCheckBox>(window, "chkBattleHelp").isChecked());
    auto& lst = Child<ListEx>(window, "lst");
    // Only the two met monsters are listed, in monster-number order: 3 before 9.
    ASSERT_EQ(lst.ListCount(), 2);
    EXPECT_EQ(lst.List(0), "スライム");
    EXPECT_EQ(lst.List(1), "ゴブリン");
    EXPECT_EQ(Child<QLineEdit>(window, "txtName").text(), "");
    auto& tmrMusic = Child<QTimer>(window, "tmrMusic");
    EXPECT_EQ(tmrMusic.interval(), 1000);
    EXPECT_TRUE(tmrMusic.isActive());
    // Sending a timer event by hand fires tmrMusic once without waiting its second, and the test
    // expects exactly one loop check.
    QTimerEvent elapsed(tmrMusic.timerId());
    QApplication::sendEvent(&tmrMusic, &elapsed);
    EXPECT_EQ(music.loopChecks, 1);
}

TEST_F(ConfigWindowTest, ASceneShowsItsPieceAndTheBrowseButtonSetsIt) {
    ConfigWindow window(nullptr, game, settings, Picker());
    auto& cboBGM = Child<QComboBox>(window, "cboBGM");
    auto& txtFile = Child<QLineEdit>(window, "txtFile");
    // Row 1 is the town scene, and its field shows that scene's current file.
    cboBGM.setCurrentIndex(1);
    EXPECT_EQ(txtFile.text(), "/曲/town.mid");
    picks = {"/新/town.mid"};
    Child<QPushButton>(window, "cmdBGMFile").click();
    EXPECT_EQ(txtFile.text(), "/新/town.mid");
    // Cancelling the picker later leaves the piece picked before.
    Child<QPushButton>(window, "cmdBGMFile").click();
    EXPECT_EQ(txtFile.text(), "/新/town.mid");
    cboBGM.setCurrentIndex(0);
    EXPECT_EQ(txtFile.text(), "/曲/title.mid");
    cboBGM.setCurrentIndex(1);
    EXPECT_EQ(txtFile.text(), "/新/town.mid");
    // The picker is handed the field's current path each time: first the old one, then the one
    // picked before.
    EXPECT_EQ(requests,
              (std::vector<std::pair<PickedFile, std::string>>{
                  {PickedFile::kMusic, "/曲/town.mid"}, {PickedFile::kMusic, "/新/town.mid"}}));
    // Nothing takes effect before OK.
    EXPECT_EQ(music.files[MusicScene::kTown], "/曲/town.mid");
}

TEST_F(ConfigWindowTest, AMonsterShowsItsPictureWhichTypingOrBrowsingChanges) {
    ConfigWindow window(nullptr, game, settings, Picker());
    auto& lst = Child<ListEx>(window, "lst");
    auto& txtName = Child<QLineEdit>(window, "txtName");
    lst.setFocus();
    // Down moves to the goblin, whose stored picture path fills txtName.
    QTest::keyClick(&lst, Qt::Key_Down);
    EXPECT_EQ(lst.ListIndex(), 1);
    EXPECT_EQ(txtName.text(), "/絵/goblin.bmp");
    txtName.selectAll();
    // Typing changes the goblin's pending picture. Moving to the slime, which has none stored,
    // shows an empty field.
    QTest::keyClicks(&txtName, "/pics/g2.jpg");
    QTest::keyClick(&lst, Qt::Key_Up);
    EXPECT_EQ(txtName.text(), "");
    picks = {"/絵/slime.gif"};
    Child<QPushButton>(window, "cmdFile").click();
    EXPECT_EQ(txtName.text(), "/絵/slime.gif");
    Child<QPushButton>(window, "cmdFile").click();
    EXPECT_EQ(txtName.text(), "/絵/slime.gif");
    // Back on the goblin, the typed path was kept rather than the stored one.
    lst.SetListIndex(1);
    EXPECT_EQ(txtName.text(), "/pics/g2.jpg");
    EXPECT_EQ(requests.front().first, PickedFile::kPicture);
}

// OK stores the options, the nineteen scenes and the pictures, in that order, and the choices
// take effect: the maze is drawn in faces from the next time it shows.
TEST_F(ConfigWindowTest, OkPutsTheChoicesIntoEffectAndStoresThemInOrder) {
    ConfigWindow window(nullptr, game, settings, Picker());
    Child<QCheckBox>(window, "chkDraw").setChecked(true);
    Child<QCheckBox>(window, "chkBattleHelp").setChecked(false);
    picks = {"/新/title.mid"};
    Child<QPushButton>(window, "cmdBGMFile").click();
    window.show();
    // OK hides the dialog; chkDraw feeds solidMazeView and chkBattleHelp feeds battleHelpWindow.
    Child<QPushButton>(window, "cmdOK").click();

    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(game.options.solidMazeView);
    EXPECT_FALSE(game.options.battleHelpWindow);
    EXPECT_EQ(music.files[MusicScene::kTitle], "/新/title.mid");
    // 3 options + 19 scenes + 2 met monsters = 24 writes.
    ASSERT_EQ(settings.written.size(), 3u + 19u + 2u);
    const std::vector<SettingsChange> options(settings.written.begin(),
                                              settings.written.begin() + 3);
    EXPECT_EQ(options, (std::vector<SettingsChange>{{"ダンジョン", "何かを探す", "0"},
                                                    {"ダンジョン", "描画", "1"},
                                                    {"ダンジョン", "戦闘中ヘルプウィンド", "0"}}));
    // Scenes follow the three options in order, so scene 1 is at index 3 and scene 19 at 21. Each
    // value matches what the music player now holds, including the newly picked title piece.
    for (int scene = 1; scene <= 19; ++scene) {
        const SettingsChange& change = settings.written[2 + scene];
        EXPECT_EQ(change.section, "ＢＧＭ");
        EXPECT_EQ(change.key, MusicSceneKey(scene));
        EXPECT_EQ(change.value, music.files[scene]);
    }
    // Pictures come last, one per met monster even when empty, at indexes 22 and 23.
    EXPECT_EQ(settings.written[22], (SettingsChange{"画像", "スライム", ""}));
    EXPECT_EQ(settings.written[23], (SettingsChange{"画像", "ゴブリン", "/絵/goblin.bmp"}));
    // A successful save raises no notice.
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{});
}

// Cancel, Escape and closing the window change nothing, whatever was chosen.
TEST_F(ConfigWindowTest, CancelEscapeAndClosingChangeNothing) {
    const std::vector<std::function<void(ConfigWindow&)>> leaves = {
        [](ConfigWindow& window) { Child<QPushButton>(window, "cmdCancel").click(); },
        [](ConfigWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); },
        [](ConfigWindow& window) { window.close(); },
    };
    // Each pass makes a fresh dialog with the same edits before leaving. The snapshots taken first
    // prove that the store, the music files and the options did not change.
    for (std::size_t leave = 0; leave < leaves.size(); ++leave) {
        SCOPED_TRACE(leave);
        const MusicFiles files = music.files;
        const GameOptions options = game.options;
        ConfigWindow window(nullptr, game, settings, Picker());
        Child<QCheckBox>(window, "chkDraw").setChecked(true);
        picks = {"/新/title.mid"};
        Child<QPushButton>(window, "cmdBGMFile").click();
        window.show();
        leaves[leave](window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(settings.written, std::vector<SettingsChange>{});
        EXPECT_EQ(music.files, files);
        EXPECT_EQ(game.options, options);
    }
}

TEST_F(ConfigWindowTest, WithNoMonsterMetThereIsNoPictureToSetOrStore) {
    // Clearing every kill count leaves no monster met.
    game.save.monsterKills = {};
    ConfigWindow window(nullptr, game, settings, Picker());
    EXPECT_EQ(Child<ListEx>(window, "lst").ListCount(), 0);
    EXPECT_FALSE(Child<QLineEdit>(window, "txtName").isEnabled());
    EXPECT_FALSE(Child<QPushButton>(window, "cmdFile").isEnabled());
    // The dialog is accepted directly, and no picture section may be written.
    window.accept();
    for (const SettingsChange& change : settings.written)
        EXPECT_NE(change.section, "画像");
    EXPECT_TRUE(requests.empty());
}

TEST_F(ConfigWindowTest, SettingsThatCannotBeStoredAreToldAndStayInEffect) {
    TempFolder folder;
    // A plain file sits where the store expects a folder, so ZEM.ini below it cannot be created.
    const std::filesystem::path notAFolder = folder.Write("not-a-folder", "x");
    std::ostringstream problems;
    IniFileStore unwritable(notAFolder / "ZEM.ini", problems);
    ConfigWindow window(nullptr, game, unwritable, Picker());
    Child<QCheckBox>(window, "chkFindMessage").setChecked(true);
    // The option still takes effect, and exactly one notice reports that saving failed, its text
    // going on past the first line.
    window.accept();
    EXPECT_TRUE(game.options.findNothingMessage);
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_TRUE(ui.Calls()[0].starts_with("NOTICE 設定|設定を保存できませんでした\n"))
        << ui.Calls()[0];
}

// The window driven by keys alone: the scene list has the keyboard, and Enter is OK.
TEST_F(ConfigWindowTest, TheKeyboardAloneChoosesASceneAndSaysOk) {
    // The callback runs once the dialog shows, with the widget that holds focus; Return there acts
    // as OK.
    WhenTheDialogShows([](QWidget& dialog, QWidget& focus) {
        EXPECT_EQ(dialog.objectName(), "frmConfig");
        EXPECT_EQ(focus.objectName(), "cboBGM");
        QTest::keyClick(&focus, Qt::Key_Down);
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtFile").text(), "/曲/town.mid");
        QTest::keyClick(&focus, Qt::Key_Return);
    });
    // Returns once the dialog closes, and 24 writes show OK stored the full set.
    ShowConfigWindow(nullptr, game, settings, Picker());
    EXPECT_EQ(settings.written.size(), 3u + 19u + 2u);
}

}  // namespace
}  // namespace zem

/*
 * Tests that CurrentSettingsChoices gathers the music files, game options, defeated monsters and
 * their stored pictures from a Game and a MemorySettingsStore, and that ApplySettingsChoices puts
 * choices back into effect and writes them to the store. The fixture builds a Game over a
 * ScriptedUi and RecordingMusic, and Meet decides which monsters count as met by setting their
 * kill counts. Stored changes are checked in order: the option entries, then one entry per music
 * scene, then one picture entry per listed monster.
 */
#include "game/settings_choices.h"

#include <gtest/gtest.h>

#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;
using testing::RecordingMusic;
using testing::ScriptedUi;

class SettingsChoicesTest : public ::testing::Test {
  protected:
    // Names a database monster and sets its kill count in the save; the same number indexes both
    // the monster records and monsterKills.
    void Meet(int number, const std::string& name, std::int32_t kills) {
        game.database.monsters.Find(number)->name = name;
        game.save.monsterKills[static_cast<std::size_t>(number)] = kills;
    }

    ScriptedUi ui;
    RecordingMusic music;
    // Members are built in declaration order, so ui and music already exist when game is
    // constructed from them.
    Game game{ui, music, 1};
    MemorySettingsStore settings;
};

// Only monsters defeated at least once are listed, in monster order, each with its picture.
TEST_F(SettingsChoicesTest, TheChoicesAreThePiecesOptionsAndPicturesInEffect) {
    music.files[MusicScene::kTitle] = "/曲/title.mid";
    game.options.findNothingMessage = true;
    Meet(824, "ラスボス", 1);
    Meet(3, "スライム", 12);
    // No kills keeps this monster out of the list, even though a picture is stored for it below.
    Meet(5, "ゴブリン", 0);
    // Defeated but nameless; the expected list leaves it out as well.
    Meet(7, "", 3);
    // Number 0 comes first in the expected list, so the list follows monster number, not the order
    // Meet was called in.
    Meet(0, "見本", 1);
    settings.Write("画像", "スライム", "/絵/slime.bmp");
    settings.Write("画像", "ゴブリン", "/絵/goblin.bmp");

    const SettingsChoices choices = CurrentSettingsChoices(game, settings);
    EXPECT_EQ(choices.musicFiles, music.files);
    EXPECT_EQ(choices.options, game.options);
    EXPECT_EQ(choices.monsterNames, (std::vector<std::string>{"見本", "スライム", "ラスボス"}));
    // Pictures line up with monsterNames by index; a listed monster with no stored picture gets an
    // empty string.
    EXPECT_EQ(choices.pictureFiles, (std::vector<std::string>{"", "/絵/slime.bmp", ""}));
}

// The options first ("何かを探す", "描画", "戦闘中ヘルプウィンド"), then scenes 1..19, then one
// picture a line; the pieces and options take effect at once.
TEST_F(SettingsChoicesTest, ApplyingPutsTheChoicesIntoEffectAndStoresThemInOrder) {
    SettingsChoices choices;
    choices.musicFiles[MusicScene::kTown] = "/曲/town.mid";
    choices.options.solidMazeView = true;
    choices.options.battleHelpWindow = false;
    choices.monsterNames = {"スライム", "ドラゴン"};
    choices.pictureFiles = {"/絵/slime.bmp", ""};

    // A plain apply to the memory store is expected to return an empty string.
    EXPECT_EQ(ApplySettingsChoices(game, settings, choices), "");
    EXPECT_EQ(music.files, choices.musicFiles);
    EXPECT_EQ(game.options, choices.options);

    std::vector<SettingsChange> expected = GameOptionChanges(choices.options);
    for (const SettingsChange& change : MusicFileChanges(choices.musicFiles))
        expected.push_back(change);
    expected.push_back({"画像", "スライム", "/絵/slime.bmp"});
    // A monster with no picture is still written, with an empty value.
    expected.push_back({"画像", "ドラゴン", ""});
    EXPECT_EQ(settings.written, expected);
    // 3 option entries plus 19 scenes plus 2 pictures gives 24 writes.
    EXPECT_EQ(expected.size(), 3u + 19u + 2u);
}

TEST_F(SettingsChoicesTest, WithNoMonsterMetNoPictureIsStored) {
    // A fresh game has no kills, so the current choices list no monster and only options and
    // scenes, 3 + 19 = 22 entries, are written.
    ApplySettingsChoices(game, settings, CurrentSettingsChoices(game, settings));
    for (const SettingsChange& change : settings.written)
        EXPECT_NE(change.section, "画像") << change.key;
    EXPECT_EQ(settings.written.size(), 3u + 19u);
}

}  // namespace
}  // namespace zem

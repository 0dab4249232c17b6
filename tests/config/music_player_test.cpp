/*
 * Drives a MusicPlayer over a recording device that lists each command it receives as text, so the
 * tests compare exact command sequences. The fixture gives the player /game as the program folder
 * and a table with an absolute title piece, a relative town piece and an absolute battle piece. In
 * every case here PlayScene begins with stop and close, then opens and plays the scene's piece if
 * it has one. CheckLoop restarts a piece the device reports as finished, and SetFiles changes only
 * what later scenes open.
 */
#include "config/music_player.h"

#include <gtest/gtest.h>

#include "tests/support/recording_music_device.h"

namespace zem {
namespace {

using testing::RecordingMusicDevice;
using Commands = std::vector<std::string>;

class MusicPlayerTest : public ::testing::Test {
  protected:
    MusicPlayerTest() {
        auto recording = std::make_unique<RecordingMusicDevice>();
        // The player takes ownership of the device, so a raw pointer is kept first to read the
        // commands later; it stays valid as long as player holds the device.
        device = recording.get();
        player.emplace(std::move(recording), "/game");
        MusicFiles files;
        files[MusicScene::kTitle] = "/music/title.mid";
        files[MusicScene::kTown] = "music/town.mid";
        files[MusicScene::kBattle] = "/music/battle.mid";
        player->SetFiles(files);
    }

    RecordingMusicDevice* device;
    // Held in an optional because the player is built in the constructor body, after the device
    // pointer has been taken.
    std::optional<MusicPlayer> player;
};

TEST_F(MusicPlayerTest, AScenesPieceIsOpenedAndPlayedAfterWhatPlayedIsStoppedAndClosed) {
    // Even the first scene, with nothing yet open, starts with stop and close.
    player->PlayScene(MusicScene::kTitle);
    player->PlayScene(MusicScene::kBattle);
    EXPECT_EQ(device->commands, (Commands{"stop", "close", "open /music/title.mid", "play", "stop",
                                          "close", "open /music/battle.mid", "play"}));
}

TEST_F(MusicPlayerTest, TheSameSceneTwiceStartsItsPieceAgain) {
    player->PlayScene(MusicScene::kTitle);
    device->commands.clear();
    player->PlayScene(MusicScene::kTitle);
    EXPECT_EQ(device->commands, (Commands{"stop", "close", "open /music/title.mid", "play"}));
}

TEST_F(MusicPlayerTest, ARelativePathNamesAFileInTheProgramsFolder) {
    player->PlayScene(MusicScene::kTown);
    EXPECT_EQ(device->commands, (Commands{"stop", "close", "open /game/music/town.mid", "play"}));
}

// Scene 0, a scene without a piece (its key missing from the settings) and a number outside the
// table stop the music without opening anything.
TEST_F(MusicPlayerTest, SilenceStopsAndClosesAndOpensNothing) {
    // kInn has no piece in the fixture's table, and 50, -1 and 51 lie outside the table.
    for (const int scene : {MusicScene::kSilence, MusicScene::kInn, 50, -1, 51}) {
        SCOPED_TRACE(scene);
        player->PlayScene(MusicScene::kTitle);
        device->commands.clear();
        player->PlayScene(scene);
        EXPECT_EQ(device->commands, (Commands{"stop", "close"}));
        EXPECT_FALSE(device->Stopped());
    }
}

TEST_F(MusicPlayerTest, APieceThatCannotBeOpenedIsNotPlayed) {
    device->unplayable = {"/music/title.mid"};
    player->PlayScene(MusicScene::kTitle);
    EXPECT_EQ(device->commands, (Commands{"stop", "close", "open /music/title.mid"}));
    // Even when the device reports the piece as finished, CheckLoop does not restart a piece that
    // failed to open.
    device->stopped = true;
    player->CheckLoop();
    EXPECT_EQ(device->commands.back(), "open /music/title.mid");
}

// A piece that has come to its end starts again at the next check; one still playing is left.
TEST_F(MusicPlayerTest, AFinishedPieceStartsAgainAtTheNextCheck) {
    player->PlayScene(MusicScene::kTitle);
    device->commands.clear();
    player->CheckLoop();
    // While the device has not reported the end, a check sends nothing.
    EXPECT_EQ(device->commands, Commands{});
    device->stopped = true;
    player->CheckLoop();
    EXPECT_EQ(device->commands, Commands{"play from start"});
    player->CheckLoop();
    // The third check adds nothing after the restart: one finish gives one restart.
    EXPECT_EQ(device->commands, Commands{"play from start"});
}

TEST_F(MusicPlayerTest, ANewTableCountsFromTheNextScenePlayed) {
    player->PlayScene(MusicScene::kTitle);
    MusicFiles files = player->Files();
    files[MusicScene::kTitle] = "/music/other.mid";
    player->SetFiles(files);
    // A new table leaves the playing title piece alone, and no command follows the earlier play.
    EXPECT_EQ(device->commands.back(), "play");
    player->PlayScene(MusicScene::kTitle);
    EXPECT_EQ(device->commands.back(), "play");
    // The next PlayScene of the same scene opens the file from the new table.
    EXPECT_EQ(device->commands[device->commands.size() - 2], "open /music/other.mid");
}

}  // namespace
}  // namespace zem

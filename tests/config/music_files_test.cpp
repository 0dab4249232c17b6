/*
 * Ties the music table, one file name per scene number, to the settings store. ReadMusicFiles
 * fills the table from the ＢＧＭ section keyed by MusicSceneKey, and MusicFileChanges turns the
 * table back into settings changes. StoreDefaultMusicOnFirstRun writes the game's own pieces only
 * when no scene has been set. Scenes that are not stored read as empty names, which the tests
 * treat as silence.
 */
#include "config/music_files.h"

#include <gtest/gtest.h>

#include "config/midi_file.h"
#include "config/stored_path.h"
#include "tests/support/memory_settings_store.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;

TEST(MusicFilesTest, ScenesAreReadUnderTheirJapaneseKeysAndMissingOnesAreSilent) {
    MemorySettingsStore settings;
    settings.Write("ＢＧＭ", "タイトル", "/曲/title.mid");
    settings.Write("ＢＧＭ", "迷宮１", "maze.mid");
    settings.Write("ＢＧＭ", "エンカウント", "");
    // The section name must match exactly: this half-width BGM section is ignored, so 城下 stays
    // empty.
    settings.Write("BGM", "城下", "elsewhere.mid");
    const MusicFiles files = ReadMusicFiles(settings);
    for (int scene = 0; scene < kMusicTableSize; ++scene) {
        // タイトル is read into scene 1 and 迷宮１ into scene 10. Every other scene reads as an empty
        // name, including the one set to an empty value.
        const std::string expected = scene == 1 ? "/曲/title.mid" : scene == 10 ? "maze.mid" : "";
        EXPECT_EQ(files[scene], expected) << scene;
    }
}

TEST(MusicFilesTest, TheStoredScenesAreWrittenInSceneOrderAndReadBack) {
    MusicFiles files;
    for (int scene = 0; scene < kMusicTableSize; ++scene)
        files[scene] = "piece" + std::to_string(scene) + ".mid";
    MemorySettingsStore settings;
    settings.WriteAll(MusicFileChanges(files));
    // Only the scenes from kFirstStoredScene to kLastStoredScene are written, nineteen changes in
    // all, in rising scene order.
    ASSERT_EQ(settings.written.size(), 19u);
    for (int scene = kFirstStoredScene; scene <= kLastStoredScene; ++scene) {
        const SettingsChange& change = settings.written[scene - kFirstStoredScene];
        EXPECT_EQ(change.section, "ＢＧＭ");
        EXPECT_EQ(change.key, MusicSceneKey(scene));
        EXPECT_EQ(change.value, files[scene]);
    }
    // Scene 0 and the scenes past kLastStoredScene were never written. Reading back gives empty
    // names for them and the stored values everywhere else.
    MusicFiles stored = files;
    stored[0] = "";
    for (int scene = kLastStoredScene + 1; scene < kMusicTableSize; ++scene)
        stored[scene] = "";
    EXPECT_EQ(ReadMusicFiles(settings), stored);
}

// The first run gives every scene the game's own piece, each a MIDI file in the game's content.
TEST(MusicFilesTest, TheFirstRunGetsTheGamesOwnMusic) {
    MemorySettingsStore settings;
    // An empty string back means the defaults were stored without error.
    EXPECT_EQ(StoreDefaultMusicOnFirstRun(settings), "");
    const MusicFiles files = ReadMusicFiles(settings);
    EXPECT_EQ(files, DefaultMusicFiles());
    for (int scene = kFirstStoredScene; scene <= kLastStoredScene; ++scene) {
        SCOPED_TRACE(scene);
        std::string error;
        // Each default is resolved against the content folder by ResolveStoredPath and must pass
        // the MIDI check.
        EXPECT_TRUE(ReadMidiFile(ResolveStoredPath(ZEM_CONTENT_DIR, files[scene]), error)) << error;
    }
}

// A player who has set any scene, even to silence, keeps the settings as they are.
TEST(MusicFilesTest, APlayersOwnChoiceIsNeverReplacedByTheGamesMusic) {
    for (int scene = kFirstStoredScene; scene <= kLastStoredScene; ++scene) {
        MemorySettingsStore settings;
        settings.Write("ＢＧＭ", MusicSceneKey(scene), "");
        EXPECT_EQ(StoreDefaultMusicOnFirstRun(settings), "");
        // The one recorded write is the test's own, so the first-run step wrote nothing once a
        // single scene was present, even with an empty value.
        EXPECT_EQ(settings.written.size(), 1u) << scene;
    }
}

}  // namespace
}  // namespace zem

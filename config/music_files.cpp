/*
 * Maps the stored music scenes 1..19 to their settings keys and to the game's own pieces through
 * one ordered table, and reads, writes and seeds the section from it. Each function walks
 * kFirstStoredScene..kLastStoredScene and finds a scene's entry through Stored, so scenes outside
 * that range never touch the settings. StoreDefaultMusicOnFirstRun reads before it writes and
 * writes the defaults, in one WriteAll, only when no scene's key is stored.
 */
#include "config/music_files.h"

namespace zem {
namespace {

// One stored scene: its key in the section and the piece written for it on a first run.
struct StoredScene {
    std::string_view key;
    // The game's own piece, relative to the program's folder.
    std::string_view defaultFile;
};

// Scenes 1..19 in order.
constexpr StoredScene kStoredScenes[] = {
    {"タイトル", "music/01_title.mid"},
    {"城下", "music/02_castle.mid"},
    {"町外れ", "music/03_edge_of_town.mid"},
    {"商店", "music/04_shop.mid"},
    {"酒場", "music/05_tavern.mid"},
    {"寺院", "music/06_temple.mid"},
    {"宿屋", "music/07_inn.mid"},
    {"星占所", "music/08_observatory.mid"},
    {"訓練場", "music/09_training_grounds.mid"},
    {"迷宮１", "music/10_maze.mid"},
    {"迷宮２", "music/11_maze_top_floor.mid"},
    {"戦闘１", "music/12_battle.mid"},
    {"戦闘２", "music/13_battle2.mid"},
    {"ボス１", "music/14_boss.mid"},
    {"ボス２", "music/15_boss2.mid"},
    {"勝利＆宝箱", "music/16_victory.mid"},
    {"全滅", "music/17_wiped_out.mid"},
    {"キャンプ", "music/18_camp.mid"},
    {"エンカウント", "music/19_encounter.mid"},
};
// The table must hold exactly one entry per stored scene, 19 of them, so that Stored's index stays
// inside it.
static_assert(std::size(kStoredScenes) == kLastStoredScene - kFirstStoredScene + 1);

const StoredScene& Stored(int scene) {
    return kStoredScenes[scene - kFirstStoredScene];
}

}  // namespace

std::string_view MusicSceneKey(int scene) {
    return Stored(scene).key;
}

MusicFiles ReadMusicFiles(const SettingsStore& settings) {
    // The Windows profile functions handed the text back with its terminating NUL, which the
    // reader then cut off; the store gives the text alone, already trimmed.
    MusicFiles files;
    // Scenes 0 and 20..50 keep their empty strings, so they stay silent.
    for (int scene = kFirstStoredScene; scene <= kLastStoredScene; ++scene)
        files[scene] = settings.Read(kMusicSection, MusicSceneKey(scene)).value_or("");
    return files;
}

std::vector<SettingsChange> MusicFileChanges(const MusicFiles& files) {
    std::vector<SettingsChange> changes;
    // Every stored scene gives a change, empty files included, so writing these back sets each
    // key.
    for (int scene = kFirstStoredScene; scene <= kLastStoredScene; ++scene) {
        changes.push_back(
            {std::string(kMusicSection), std::string(MusicSceneKey(scene)), files[scene]});
    }
    return changes;
}

MusicFiles DefaultMusicFiles() {
    MusicFiles files;
    for (int scene = kFirstStoredScene; scene <= kLastStoredScene; ++scene)
        files[scene] = Stored(scene).defaultFile;
    return files;
}

std::string StoreDefaultMusicOnFirstRun(SettingsStore& settings) {
    for (int scene = kFirstStoredScene; scene <= kLastStoredScene; ++scene) {
        // Any key the store reports, whatever its value, counts as a choice already made and
        // leaves the settings untouched.
        if (settings.Read(kMusicSection, MusicSceneKey(scene)))
            return "";
    }
    return settings.WriteAll(MusicFileChanges(DefaultMusicFiles()));
}

}  // namespace zem

#pragma once

#include "config/music_files.h"

namespace zem {

// Music scenes, numbered as the settings file names them.
namespace MusicScene {
inline constexpr int kSilence = 0;
inline constexpr int kTitle = 1;
inline constexpr int kTown = 2;
inline constexpr int kEdgeOfTown = 3;
inline constexpr int kShop = 4;
inline constexpr int kTavern = 5;
inline constexpr int kTemple = 6;
inline constexpr int kInn = 7;
inline constexpr int kObservatory = 8;
inline constexpr int kTrainingGrounds = 9;
inline constexpr int kMaze = 10;
inline constexpr int kMazeTopFloor = 11;
inline constexpr int kBattle = 12;
inline constexpr int kBattle2 = 13;
inline constexpr int kBoss = 14;
inline constexpr int kBoss2 = 15;
inline constexpr int kVictory = 16;
inline constexpr int kPartyWipedOut = 17;
inline constexpr int kCamp = 18;
inline constexpr int kEncounter = 19;
}  // namespace MusicScene

// Background music as the rules see it: one piece per scene, scene 0 stops playing.
class Music {
  public:
    virtual ~Music() = default;
    virtual void PlayScene(int scene) = 0;
    // Starts the current piece again from the beginning when it has stopped, so that every scene's
    // music loops. Windows call it from their timers while they are open.
    virtual void CheckLoop() = 0;
    // The piece of every scene, as the settings name them; a new table counts from the next scene
    // played on.
    virtual const MusicFiles& Files() const = 0;
    virtual void SetFiles(const MusicFiles& files) = 0;
};

// Plays nothing, but keeps the table, so that the settings window shows it as it is; used where
// sound is unwanted or impossible.
class SilentMusic final : public Music {
  public:
    void PlayScene(int) override {}
    void CheckLoop() override {}
    const MusicFiles& Files() const override { return files_; }
    void SetFiles(const MusicFiles& files) override { files_ = files; }

  private:
    MusicFiles files_;
};

}  // namespace zem

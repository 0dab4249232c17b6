#pragma once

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
inline constexpr int kPartyWipedOut = 17;
}  // namespace MusicScene

// Background music as the rules see it: one piece per scene, scene 0 stops playing.
class Music {
  public:
    virtual ~Music() = default;
    virtual void PlayScene(int scene) = 0;
    // Starts the current piece again from the beginning when it has stopped, so that every scene's
    // music loops. Windows call it from their timers while they are open.
    virtual void CheckLoop() = 0;
};

// Plays nothing; used until a synthesiser is configured, and where sound is unwanted.
class SilentMusic final : public Music {
  public:
    void PlayScene(int) override {}
    void CheckLoop() override {}
};

}  // namespace zem

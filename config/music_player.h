#pragma once

#include <filesystem>
#include <memory>

#include "config/music.h"
#include "config/music_device.h"

namespace zem {

// Plays the scenes' pieces on a MusicDevice, one at a time, and starts a finished piece again
// when its owner checks the loop.
class MusicPlayer final : public Music {
  public:
    // Relative paths in the table name files in `programFolder`.
    MusicPlayer(std::unique_ptr<MusicDevice> device, std::filesystem::path programFolder);

    // Stops and closes the piece playing, then opens the scene's piece, if it has one, and plays
    // it from the start; asking for the scene playing restarts it. Scene 0, and any number outside
    // the table, is silence.
    void PlayScene(int scene) override;
    void CheckLoop() override;
    const MusicFiles& Files() const override { return files_; }
    void SetFiles(const MusicFiles& files) override { files_ = files; }

  private:
    std::unique_ptr<MusicDevice> device_;
    std::filesystem::path programFolder_;
    MusicFiles files_;
};

}  // namespace zem

#pragma once

#include <vector>

#include "config/music.h"

namespace zem::testing {

// Remembers every scene the rules asked for, in order, and counts the loop checks.
class RecordingMusic final : public Music {
  public:
    void PlayScene(int scene) override { scenes.push_back(scene); }
    void CheckLoop() override { ++loopChecks; }
    const MusicFiles& Files() const override { return files; }
    void SetFiles(const MusicFiles& table) override { files = table; }

    std::vector<int> scenes;
    int loopChecks = 0;
    MusicFiles files;
};

}  // namespace zem::testing

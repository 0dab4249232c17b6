#pragma once

#include <vector>

#include "config/music.h"

namespace zem::testing {

// Remembers every scene the rules asked for, in order.
class RecordingMusic final : public Music {
  public:
    void PlayScene(int scene) override { scenes.push_back(scene); }
    std::vector<int> scenes;
};

}  // namespace zem::testing

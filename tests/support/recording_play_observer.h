#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/play_observer.h"

namespace zem::testing {

// Remembers what the windows reported, in order: "SCENE title", "SAVE".
class RecordingPlayObserver final : public PlayObserver {
  public:
    void SceneShown(std::string_view scene) override {
        reports.push_back("SCENE " + std::string(scene));
    }
    void SavedByPlayer() override { reports.push_back("SAVE"); }

    std::vector<std::string> reports;
};

}  // namespace zem::testing

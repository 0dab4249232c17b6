#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/play_observer.h"

namespace zem::testing {

// Remembers what the windows reported, in order, in the words of the transcript.
class RecordingPlayObserver final : public PlayObserver {
  public:
    void SceneShown(std::string_view scene) override {
        reports.push_back("SCENE " + std::string(scene));
    }
    void SavedByPlayer() override { reports.push_back("SAVE"); }
    void RecordsShown(std::string_view caption, const std::vector<std::string>& lines) override {
        reports.push_back(caption.empty() ? "RECORDS" : "RECORDS " + std::string(caption));
        for (const std::string& line : lines)
            reports.push_back("RECORD " + line);
    }
    void PartyMoved(int floor, int x, int y, int facing) override {
        reports.push_back("POS " + std::to_string(floor) + " " + std::to_string(x) + " " +
                          std::to_string(y) + " " + std::to_string(facing));
    }
    void Bumped() override { reports.push_back("BUMP"); }
    void EncounterMet() override { reports.push_back("ENCOUNTER"); }

    std::vector<std::string> reports;
};

}  // namespace zem::testing

#pragma once

#include <set>
#include <string>
#include <vector>

#include "config/music_device.h"

namespace zem::testing {

// Writes down every command the music player sends ("stop", "close", "open FILE", "play",
// "play from start"). Files in `unplayable` fail to open; `stopped` is what the device answers
// when asked whether the open piece has stopped.
class RecordingMusicDevice final : public MusicDevice {
  public:
    bool Open(const std::filesystem::path& file) override {
        commands.push_back("open " + file.string());
        open = !unplayable.contains(file.string());
        return open;
    }
    void Play() override { commands.push_back("play"); }
    void Stop() override { commands.push_back("stop"); }
    void Close() override {
        commands.push_back("close");
        open = false;
    }
    void PlayFromStart() override {
        commands.push_back("play from start");
        stopped = false;
    }
    bool Stopped() const override { return open && stopped; }

    std::vector<std::string> commands;
    std::set<std::string> unplayable;
    bool open = false;
    bool stopped = false;
};

}  // namespace zem::testing

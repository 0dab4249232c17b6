#pragma once

#include <functional>
#include <memory>

#include "config/music_device.h"

namespace zem {

// A device made only when the first piece is opened, so that starting a synthesiser (loading its
// SoundFont, finding the speakers) waits until there is music to play and the title is on screen.
// When it cannot be made, it is not tried again: the game stays silent.
class DeferredMusicDevice final : public MusicDevice {
  public:
    using Maker = std::function<std::unique_ptr<MusicDevice>()>;
    explicit DeferredMusicDevice(Maker make) : make_(std::move(make)) {}

    bool Open(const std::filesystem::path& file) override;
    void Play() override;
    void Stop() override;
    void Close() override;
    void PlayFromStart() override;
    bool Stopped() const override;

  private:
    Maker make_;
    std::unique_ptr<MusicDevice> device_;
};

}  // namespace zem

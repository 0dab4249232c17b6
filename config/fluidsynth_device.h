#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/music_device.h"

namespace zem {

// MIDI music through the FluidSynth software synthesiser with a General MIDI SoundFont. Playing
// runs on FluidSynth's own audio thread, so the game's windows never wait for the sound.
class FluidSynthDevice final : public MusicDevice {
  public:
    enum class Output {
        kSpeakers,  // the system's sound server (PulseAudio or PipeWire), else ALSA
        kMemory,    // nothing plays until Render asks for the sound
    };

    // A synthesiser with `soundFont` loaded, playing to `output`. Nothing, with `error` filled in,
    // when the SoundFont cannot be loaded or no audio device answers. FluidSynth's and ALSA's own
    // messages are kept off standard error: the game says in one line what went wrong. Pieces
    // that cannot be played are said on `problems`.
    static std::unique_ptr<FluidSynthDevice> Create(const std::filesystem::path& soundFont,
                                                    Output output, std::string& error,
                                                    std::ostream& problems = std::cerr);
    ~FluidSynthDevice() override;
    FluidSynthDevice(const FluidSynthDevice&) = delete;
    FluidSynthDevice& operator=(const FluidSynthDevice&) = delete;

    bool Open(const std::filesystem::path& file) override;
    void Play() override;
    void Stop() override;
    void Close() override;
    void PlayFromStart() override;
    bool Stopped() const override;

    // The next stretch of sound, as many frames as `left` holds, at kSampleRate; for
    // Output::kMemory.
    void Render(std::span<float> left, std::span<float> right);
    static constexpr int kSampleRate = 44100;

  private:
    explicit FluidSynthDevice(std::ostream& problems);
    // A player for the open piece, waiting to play.
    bool NewPlayer();
    void DeletePlayer();

    std::ostream& problems_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    fluid_player_t* player_ = nullptr;
    // The open piece's file, kept to play it again from the start.
    std::vector<std::uint8_t> piece_;
};

}  // namespace zem

#include "config/fluidsynth_device.h"

#include <alsa/asoundlib.h>

#include "config/midi_file.h"

namespace zem {
namespace {

// Louder than FluidSynth's default, which is set for many voices at once: the game's pieces have
// a handful.
constexpr double kGain = 0.6;

// Sound servers first: they share the speakers with other programs, where ALSA's "default"
// device may not.
constexpr const char* kAudioDrivers[] = {"pulseaudio", "alsa"};

constexpr int kLogLevels[] = {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG};

void KeepErrors(int level, const char* message, void* data) {
    if (level > FLUID_ERR)
        return;
    auto& errors = *static_cast<std::string*>(data);
    errors += (errors.empty() ? "" : ", ") + std::string(message);
}

// ALSA writes to standard error from inside the library, whatever the caller asked for.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// While it lives, FluidSynth's errors go to `errors`; afterwards FluidSynth says nothing, so that
// a piece it cannot read later does not write to the player's terminal.
class ErrorsKept {
  public:
    explicit ErrorsKept(std::string& errors) {
        for (const int level : kLogLevels)
            fluid_set_log_function(level, KeepErrors, &errors);
    }
    ~ErrorsKept() {
        for (const int level : kLogLevels)
            fluid_set_log_function(level, nullptr, nullptr);
    }
    ErrorsKept(const ErrorsKept&) = delete;
    ErrorsKept& operator=(const ErrorsKept&) = delete;
};

}  // namespace

FluidSynthDevice::FluidSynthDevice(std::ostream& problems) : problems_(problems) {}

std::unique_ptr<FluidSynthDevice> FluidSynthDevice::Create(const std::filesystem::path& soundFont,
                                                           Output output, std::string& error,
                                                           std::ostream& problems) {
    std::string errors;
    const ErrorsKept kept(errors);
    snd_lib_error_set_handler(IgnoreAlsaError);

    std::unique_ptr<FluidSynthDevice> device(new FluidSynthDevice(problems));
    device->settings_ = new_fluid_settings();
    if (device->settings_ == nullptr) {
        error = "FluidSynth cannot start";
        return nullptr;
    }
    fluid_settings_setnum(device->settings_, "synth.gain", kGain);
    fluid_settings_setnum(device->settings_, "synth.sample-rate", kSampleRate);
    // A piece that starts again lets the last notes of its end ring on into its beginning; a new
    // piece resets the synthesiser itself (Open).
    fluid_settings_setint(device->settings_, "player.reset-synth", 0);
    device->synth_ = new_fluid_synth(device->settings_);
    if (device->synth_ == nullptr) {
        error = "FluidSynth cannot start: " + errors;
        return nullptr;
    }
    if (fluid_synth_sfload(device->synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load the SoundFont " + soundFont.string() + ": " + errors;
        return nullptr;
    }
    if (output == Output::kMemory)
        return device;

    std::string tried;
    for (const char* driver : kAudioDrivers) {
        errors.clear();
        fluid_settings_setstr(device->settings_, "audio.driver", driver);
        device->driver_ = new_fluid_audio_driver(device->settings_, device->synth_);
        if (device->driver_ != nullptr)
            return device;
        tried += (tried.empty() ? "" : "; ") + std::string(driver) + ": " + errors;
    }
    error = "no audio device (" + tried + ")";
    return nullptr;
}

FluidSynthDevice::~FluidSynthDevice() {
    // The sound stops first, so that nothing plays from a player or synthesiser being taken down.
    if (driver_ != nullptr)
        delete_fluid_audio_driver(driver_);
    DeletePlayer();
    if (synth_ != nullptr)
        delete_fluid_synth(synth_);
    if (settings_ != nullptr)
        delete_fluid_settings(settings_);
}

bool FluidSynthDevice::Open(const std::filesystem::path& file) {
    Close();
    std::string error;
    std::optional<std::vector<std::uint8_t>> piece = ReadMidiFile(file, error);
    if (!piece) {
        problems_ << "zem: " << error << '\n';
        return false;
    }
    piece_ = std::move(*piece);
    fluid_synth_system_reset(synth_);
    if (NewPlayer())
        return true;
    problems_ << "zem: cannot play the music file " << file.string() << '\n';
    piece_.clear();
    return false;
}

bool FluidSynthDevice::NewPlayer() {
    DeletePlayer();
    player_ = new_fluid_player(synth_);
    if (player_ != nullptr &&
        fluid_player_add_mem(player_, piece_.data(), piece_.size()) == FLUID_OK)
        return true;
    DeletePlayer();
    return false;
}

void FluidSynthDevice::DeletePlayer() {
    if (player_ == nullptr)
        return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
}

void FluidSynthDevice::Play() {
    if (player_ != nullptr)
        fluid_player_play(player_);
}

void FluidSynthDevice::Stop() {
    if (player_ != nullptr)
        fluid_player_stop(player_);
    // A stopped player leaves its notes sounding; they end with it.
    fluid_synth_all_sounds_off(synth_, -1);
}

void FluidSynthDevice::Close() {
    DeletePlayer();
    piece_.clear();
}

void FluidSynthDevice::PlayFromStart() {
    if (piece_.empty())
        return;
    // A fresh player starts from the top with the synthesiser reset, as the piece first began.
    if (NewPlayer())
        fluid_player_play(player_);
}

bool FluidSynthDevice::Stopped() const {
    if (player_ == nullptr)
        return false;
    // FluidSynth reports a piece done only once its last notes have died away, seconds after its
    // end; the piece has stopped as soon as its last event has played. (The length is known once
    // the player has read the piece, at its first tick.)
    const int length = fluid_player_get_total_ticks(player_);
    return fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING ||
           (length > 0 && fluid_player_get_current_tick(player_) >= length);
}

void FluidSynthDevice::Render(std::span<float> left, std::span<float> right) {
    fluid_synth_write_float(synth_, static_cast<int>(std::min(left.size(), right.size())),
                            left.data(), 0, 1, right.data(), 0, 1);
}

}  // namespace zem

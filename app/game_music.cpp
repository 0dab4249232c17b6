/*
 * Builds the game's music: silence when muted, else a MusicPlayer over a DeferredMusicDevice whose
 * start-up lambda finds a SoundFont, loads the synthesiser module from the program folder and has
 * its maker build the device. The lambda copies the choice and module path but holds `problems` by
 * reference, so that stream must outlive the device's start. Any failure leaves the device null
 * with one line on `problems`.
 */
#include "app/game_music.h"

#include <dlfcn.h>

#include "config/deferred_music_device.h"
#include "config/fluidsynth_module.h"
#include "config/music_player.h"
#include "config/sound_font.h"

namespace zem {
namespace {

// The synthesiser module's maker, or nothing with `error` said. The module stays loaded until the
// game ends, as the device's code lives in it.
MakeSpeakerDevice* LoadSpeakerDeviceMaker(const std::filesystem::path& module, std::string& error) {
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* maker = handle != nullptr ? dlsym(handle, kMakeSpeakerDeviceName) : nullptr;
    if (maker == nullptr) {
        // dlerror reports whichever of dlopen or dlsym failed; it is null when the symbol resolved
        // to a null address.
        const char* why = dlerror();
        error = "cannot load the synthesiser " + module.string() + ": " +
                (why != nullptr ? why : "it has no maker");
    }
    return reinterpret_cast<MakeSpeakerDevice*>(maker);
}

}  // namespace

std::unique_ptr<Music> MakeGameMusic(bool muted, const std::filesystem::path& programFolder,
                                     const std::string& soundFontChoice, std::ostream& problems) {
    if (muted)
        return std::make_unique<SilentMusic>();
    const std::filesystem::path module = programFolder / kFluidSynthModuleFile;
    auto startSynthesiser = [soundFontChoice, module, &problems]() -> std::unique_ptr<MusicDevice> {
        std::string error;
        const std::optional<std::filesystem::path> soundFont =
            FindSoundFont(soundFontChoice, error, [](const std::filesystem::path& file) {
                std::error_code failure;
                return std::filesystem::is_regular_file(file, failure);
            });
        std::unique_ptr<MusicDevice> device;
        if (soundFont) {
            if (MakeSpeakerDevice* make = LoadSpeakerDeviceMaker(module, error))
                device.reset(make(*soundFont, error, problems));
        }
        // `error` holds what the first failing step wrote: the SoundFont search, the loader or the
        // maker.
        if (!device)
            problems << "zem: the game plays without music: " << error << '\n';
        return device;
    };
    return std::make_unique<MusicPlayer>(std::make_unique<DeferredMusicDevice>(startSynthesiser),
                                         programFolder);
}

}  // namespace zem

#include "app/game_music.h"

#include "config/deferred_music_device.h"
#include "config/fluidsynth_device.h"
#include "config/music_player.h"
#include "config/sound_font.h"

namespace zem {

std::unique_ptr<Music> MakeGameMusic(bool muted, const std::filesystem::path& programFolder,
                                     const std::string& soundFontChoice, std::ostream& problems) {
    if (muted)
        return std::make_unique<SilentMusic>();
    auto startSynthesiser = [soundFontChoice, &problems]() -> std::unique_ptr<MusicDevice> {
        std::string error;
        const std::optional<std::filesystem::path> soundFont =
            FindSoundFont(soundFontChoice, error, [](const std::filesystem::path& file) {
                std::error_code failure;
                return std::filesystem::is_regular_file(file, failure);
            });
        std::unique_ptr<MusicDevice> device;
        if (soundFont) {
            device = FluidSynthDevice::Create(*soundFont, FluidSynthDevice::Output::kSpeakers,
                                              error, problems);
        }
        if (!device)
            problems << "zem: the game plays without music: " << error << '\n';
        return device;
    };
    return std::make_unique<MusicPlayer>(std::make_unique<DeferredMusicDevice>(startSynthesiser),
                                         programFolder);
}

}  // namespace zem

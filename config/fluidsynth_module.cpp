// The synthesiser module: FluidSynthDevice behind the one maker the game looks up.
#include "config/fluidsynth_module.h"

#include <type_traits>

#include "config/fluidsynth_device.h"

extern "C" __attribute__((visibility("default"))) zem::MusicDevice* ZemMakeSpeakerDevice(
    const std::filesystem::path& soundFont, std::string& error, std::ostream& problems) {
    static_assert(std::is_same_v<decltype(ZemMakeSpeakerDevice), zem::MakeSpeakerDevice>);
    return zem::FluidSynthDevice::Create(soundFont, zem::FluidSynthDevice::Output::kSpeakers, error,
                                         problems)
        .release();
}

#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "config/music_device.h"

namespace zem {

// FluidSynth and the many libraries it brings are loaded only when the game first plays music:
// the synthesiser lives in a module of its own beside the program, which exports this one maker.
// It answers as FluidSynthDevice::Create does for the speakers: a device the caller owns, or
// nothing with `error` filled in.
using MakeSpeakerDevice = MusicDevice*(const std::filesystem::path& soundFont, std::string& error,
                                       std::ostream& problems);

// The module's file name and the maker's name in it.
inline constexpr const char* kFluidSynthModuleFile = "zem_fluidsynth.so";
inline constexpr const char* kMakeSpeakerDeviceName = "ZemMakeSpeakerDevice";

}  // namespace zem

#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "config/music.h"

namespace zem {

// The game's music: silence when `muted`; else MIDI through FluidSynth with the SoundFont that
// `soundFontChoice` (ZEM_SOUNDFONT) names, or the first one installed in the usual places. The
// synthesiser (the module zem_fluidsynth.so in `programFolder`) is loaded and started when the
// first piece plays; when it cannot be (no module, no SoundFont, no audio device),
// one line on `problems` says why and the game plays on in silence. Relative paths in the table
// name files in `programFolder`.
std::unique_ptr<Music> MakeGameMusic(bool muted, const std::filesystem::path& programFolder,
                                     const std::string& soundFontChoice, std::ostream& problems);

}  // namespace zem

/*
 * Picks the SoundFont to play music with, either the one the player named or the first of a fixed
 * list of usual places, testing each through the `exists` callback so that the caller decides what
 * counts as present.
 */
#include "config/sound_font.h"

namespace zem {

std::vector<std::filesystem::path> SoundFontPlaces() {
    return {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",          "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf3/MuseScore_General.sf3", "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",
    };
}

std::optional<std::filesystem::path> FindSoundFont(
    std::string_view chosen, std::string& error,
    const std::function<bool(const std::filesystem::path&)>& exists) {
    // A named file that is missing is an error; the usual places are then not searched.
    if (!chosen.empty()) {
        if (exists(chosen))
            return std::filesystem::path(chosen);
        error = "the SoundFont " + std::string(chosen) + " named by ZEM_SOUNDFONT is not there";
        return std::nullopt;
    }
    const std::vector<std::filesystem::path> places = SoundFontPlaces();
    // The first place found wins, so the list's order sets the preference.
    for (const std::filesystem::path& place : places) {
        if (exists(place))
            return place;
    }
    // The message names the folder of the first place, /usr/share/sounds/sf2, as where to look.
    error = "no General MIDI SoundFont in " + places.front().parent_path().string() +
            " or the other usual places; install timgm6mb-soundfont or name one with ZEM_SOUNDFONT";
    return std::nullopt;
}

}  // namespace zem

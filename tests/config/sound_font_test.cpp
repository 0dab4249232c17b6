/*
 * Chooses the SoundFont file for MIDI playback. FindSoundFont takes the file given as its first
 * argument, which its error text ties to ZEM_SOUNDFONT, or else walks SoundFontPlaces in order. It
 * asks the given predicate whether each candidate exists, so these tests need no real files. On
 * failure it returns nothing and writes a reason into the error string.
 */
#include "config/sound_font.h"

#include <gtest/gtest.h>

#include <set>

namespace zem {
namespace {

// The small SoundFont the setup script installs is looked for first.
TEST(SoundFontTest, TheGamesOwnSoundFontIsTheFirstPlace) {
    EXPECT_EQ(SoundFontPlaces().front(), "/usr/share/sounds/sf2/TimGM6mb.sf2");
}

TEST(SoundFontTest, TheFirstPlaceThatHoldsOneIsTaken) {
    const std::vector<std::filesystem::path> places = SoundFontPlaces();
    for (std::size_t first = 0; first < places.size(); ++first) {
        SCOPED_TRACE(places[first]);
        // Every place from index first onward is installed, which makes places[first] the earliest
        // place that exists and so the one that must be returned.
        const std::set<std::filesystem::path> installed(places.begin() + first, places.end());
        std::string error;
        const auto found = FindSoundFont(
            "", error, [&](const std::filesystem::path& file) { return installed.contains(file); });
        EXPECT_EQ(found, places[first]);
    }
}

TEST(SoundFontTest, TheOneChosenIsTakenAndNoOtherWhenItIsMissing) {
    auto everywhere = [](const std::filesystem::path& file) { return file != "/missing.sf2"; };
    std::string error;
    EXPECT_EQ(FindSoundFont("/mine.sf2", error, everywhere), "/mine.sf2");
    // Although every other place exists, a missing chosen file is not replaced by a search.
    EXPECT_EQ(FindSoundFont("/missing.sf2", error, everywhere), std::nullopt);
    EXPECT_EQ(error, "the SoundFont /missing.sf2 named by ZEM_SOUNDFONT is not there");
}

TEST(SoundFontTest, NoSoundFontAnywhereSaysWhatToInstall) {
    std::string error;
    EXPECT_EQ(FindSoundFont("", error, [](const std::filesystem::path&) { return false; }),
              std::nullopt);
    // The message names the package to install and the variable that chooses a file.
    EXPECT_NE(error.find("timgm6mb-soundfont"), std::string::npos) << error;
    EXPECT_NE(error.find("ZEM_SOUNDFONT"), std::string::npos) << error;
}

}  // namespace
}  // namespace zem

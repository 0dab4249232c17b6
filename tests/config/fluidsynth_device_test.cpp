#include "config/fluidsynth_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "config/music_files.h"
#include "config/music_player.h"
#include "config/sound_font.h"
#include "config/stored_path.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::TempFolder;

// A quarter of a second of middle C on a piano at 120 beats a minute, then the end.
const std::string kShortPiece(
    "MThd\0\0\0\x06\0\0\0\x01\x01\xE0"
    "MTrk\0\0\0\x10"
    "\0\xC0\0"
    "\0\x90\x3C\x64"
    "\x81\x70\x80\x3C\0"
    "\0\xFF\x2F\0",
    38);

class FluidSynthDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        const std::optional<std::filesystem::path> soundFont =
            FindSoundFont("", error, [](const std::filesystem::path& file) {
                return std::filesystem::is_regular_file(file);
            });
        ASSERT_TRUE(soundFont) << error << " (scripts/setup installs one)";
        owned = FluidSynthDevice::Create(*soundFont, FluidSynthDevice::Output::kMemory, error,
                                         problems);
        ASSERT_NE(owned, nullptr) << error;
        device = owned.get();
    }

    // The loudness of the next `seconds` of sound, as a root mean square of both channels.
    double Loudness(double seconds) {
        const auto frames = static_cast<std::size_t>(seconds * FluidSynthDevice::kSampleRate);
        std::vector<float> left(frames), right(frames);
        device->Render(left, right);
        double sum = 0;
        for (std::size_t frame = 0; frame < frames; ++frame)
            sum += left[frame] * left[frame] + right[frame] * right[frame];
        return std::sqrt(sum / (2.0 * static_cast<double>(frames)));
    }

    // Renders until the device says the piece has stopped; false when it never does.
    bool RenderToTheEnd(double longest) {
        for (double played = 0; played < longest; played += 0.1) {
            Loudness(0.1);
            if (device->Stopped())
                return true;
        }
        return false;
    }

    std::ostringstream problems;
    std::unique_ptr<FluidSynthDevice> owned;
    FluidSynthDevice* device = nullptr;
};

// Quieter than this is silence to the ear.
constexpr double kAudible = 0.005;

TEST_F(FluidSynthDeviceTest, TheGamesTitleMusicSounds) {
    const std::filesystem::path title =
        ResolveStoredPath(ZEM_CONTENT_DIR, DefaultMusicFiles()[MusicScene::kTitle]);
    ASSERT_TRUE(device->Open(title)) << problems.str();
    EXPECT_LT(Loudness(0.5), kAudible);  // nothing before it plays
    device->Play();
    EXPECT_GT(Loudness(2.0), kAudible);
    EXPECT_FALSE(device->Stopped());
    device->Stop();
    Loudness(0.5);
    EXPECT_LT(Loudness(0.5), kAudible);
    EXPECT_TRUE(device->Stopped());
    device->Close();
    EXPECT_FALSE(device->Stopped());
    EXPECT_EQ(problems.str(), "");
}

// The player's loop check finds the piece stopped at its end and starts it again from the top.
TEST_F(FluidSynthDeviceTest, AFinishedPieceStartsAgainAtTheNextCheck) {
    TempFolder folder;
    folder.Write("short.mid", kShortPiece);
    MusicPlayer player(std::move(owned), folder.Path());
    MusicFiles files;
    files[MusicScene::kTitle] = "short.mid";
    player.SetFiles(files);

    player.PlayScene(MusicScene::kTitle);
    EXPECT_GT(Loudness(0.2), kAudible);
    ASSERT_TRUE(RenderToTheEnd(5.0));
    Loudness(1.0);
    EXPECT_LT(Loudness(0.5), kAudible);
    player.CheckLoop();
    EXPECT_FALSE(device->Stopped());
    EXPECT_GT(Loudness(0.2), kAudible);
}

TEST_F(FluidSynthDeviceTest, AFileThatIsNotMidiIsSaidAndGivesSilence) {
    TempFolder folder;
    const std::filesystem::path text = folder.Write("text.mid", "not music");
    EXPECT_FALSE(device->Open(text));
    EXPECT_EQ(problems.str(),
              "zem: cannot play the music file " + text.string() + ": it is not a MIDI file\n");
    device->Play();
    device->PlayFromStart();
    EXPECT_FALSE(device->Stopped());
    EXPECT_LT(Loudness(0.5), kAudible);
}

TEST(FluidSynthDeviceCreateTest, ASoundFontThatCannotBeLoadedIsSaid) {
    TempFolder folder;
    const std::filesystem::path broken = folder.Write("broken.sf2", "RIFF nonsense");
    std::string error;
    EXPECT_EQ(FluidSynthDevice::Create(broken, FluidSynthDevice::Output::kMemory, error), nullptr);
    EXPECT_TRUE(error.starts_with("cannot load the SoundFont " + broken.string())) << error;
}

}  // namespace
}  // namespace zem

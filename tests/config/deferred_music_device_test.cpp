/*
 * Checks that DeferredMusicDevice builds its real device from the factory only on the first Open
 * and then passes every later call to that device. When the factory gives nothing, the device
 * stays silent and never asks the factory again.
 */
#include "config/deferred_music_device.h"

#include <gtest/gtest.h>

#include "tests/support/recording_music_device.h"

namespace zem {
namespace {

using testing::RecordingMusicDevice;

TEST(DeferredMusicDeviceTest, TheDeviceIsMadeWhenTheFirstPieceOpensAndServesFromThenOn) {
    int made = 0;
    RecordingMusicDevice* madeDevice = nullptr;
    DeferredMusicDevice device([&]() -> std::unique_ptr<MusicDevice> {
        ++made;
        auto recording = std::make_unique<RecordingMusicDevice>();
        madeDevice = recording.get();
        return recording;
    });
    // Before any Open these calls reach no device and make none, so Stopped has nothing to read
    // and stays false.
    device.Stop();
    device.Close();
    EXPECT_FALSE(device.Stopped());
    EXPECT_EQ(made, 0);

    EXPECT_TRUE(device.Open("/a.mid"));
    device.Play();
    // Setting the recorder's flag directly shows that Stopped is read from the device the factory
    // made.
    madeDevice->stopped = true;
    EXPECT_TRUE(device.Stopped());
    device.PlayFromStart();
    device.Stop();
    device.Close();
    EXPECT_TRUE(device.Open("/b.mid"));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(madeDevice->commands,
              (std::vector<std::string>{"open /a.mid", "play", "play from start", "stop", "close",
                                        "open /b.mid"}));
}

TEST(DeferredMusicDeviceTest, ADeviceThatCannotBeMadeIsTriedOnceAndGivesSilence) {
    int tries = 0;
    DeferredMusicDevice device([&]() -> std::unique_ptr<MusicDevice> {
        ++tries;
        return nullptr;
    });
    EXPECT_FALSE(device.Open("/a.mid"));
    device.Play();
    device.PlayFromStart();
    EXPECT_FALSE(device.Stopped());
    EXPECT_FALSE(device.Open("/b.mid"));
    // Only the first Open calls the factory, and the second Open fails without trying again.
    EXPECT_EQ(tries, 1);
}

}  // namespace
}  // namespace zem

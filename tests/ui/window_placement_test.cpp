/*
 * Tests how a window placement is kept in a settings store and turned into pixels. Placements are
 * stored in twips as decimal text under Left, Top, Width and Height, in a section named by the
 * window caption. ReadWindowPlacement fills each missing or unreadable key from the defaults 100,
 * 100, 5000 and 5000. PlacementInPixels divides by 15 twips a pixel and fits the result to the
 * desktop, and OpeningPlacement combines reading and fitting with a larger size for a first run.
 */
#include <gtest/gtest.h>

#include "tests/support/memory_settings_store.h"
#include "ui/window_placement.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;

struct StoredPlacement {
    const char* name;
    std::vector<std::pair<const char*, const char*>> stored;  // key, value under "vuro"
    WindowPlacement expected;
    friend void PrintTo(const StoredPlacement& c, std::ostream* out) { *out << c.name; }
};

class ReadWindowPlacementTest : public ::testing::TestWithParam<StoredPlacement> {};

TEST_P(ReadWindowPlacementTest, ReadsTwipsAndDefaultsWhatIsMissingOrBroken) {
    MemorySettingsStore settings;
    for (const auto& [key, value] : GetParam().stored)
        settings.Write("vuro", key, value);
    // A value under another caption must not leak into the placement read for "vuro".
    settings.Write("迷宮", "Left", "777");  // another caption's section is not read
    EXPECT_EQ(ReadWindowPlacement(settings, "vuro"), GetParam().expected);
}

// Each key falls back on its own. Negative keeps -2000 for Left with the other three defaulted.
// Broken shows that text that is not a whole number, an empty value, a fraction and an
// eleven-digit number all read as missing.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadWindowPlacementTest,
    ::testing::Values(
        StoredPlacement{"Nothing", {}, {100, 100, 5000, 5000}},
        StoredPlacement{"All",
                        {{"Left", "1500"}, {"Top", "3000"}, {"Width", "6000"}, {"Height", "4500"}},
                        {1500, 3000, 6000, 4500}},
        StoredPlacement{
            "LargeScreen", {{"Width", "57600"}, {"Height", "32400"}}, {100, 100, 57600, 32400}},
        StoredPlacement{"Negative", {{"Left", "-2000"}}, {-2000, 100, 5000, 5000}},
        StoredPlacement{
            "Broken",
            {{"Left", "abc"}, {"Top", ""}, {"Width", "12.5"}, {"Height", "99999999999"}},
            {100, 100, 5000, 5000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteWindowPlacementTest, WritesTwipsAsDecimalTextThatReadsBack) {
    MemorySettingsStore settings;
    const WindowPlacement placement{-450, 675, 57600, 4500};
    WriteWindowPlacement(settings, "vuro", placement);
    EXPECT_EQ(settings.values.at({"vuro", "Left"}), "-450");
    EXPECT_EQ(settings.values.at({"vuro", "Top"}), "675");
    EXPECT_EQ(settings.values.at({"vuro", "Width"}), "57600");
    EXPECT_EQ(settings.values.at({"vuro", "Height"}), "4500");
    // Writing and then reading gives back the same placement, the negative Left and large Width
    // included.
    EXPECT_EQ(ReadWindowPlacement(settings, "vuro"), placement);
}

struct PixelCase {
    const char* name;
    WindowPlacement placement;
    QRect pixels;
    friend void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.name; }
};

class PlacementInPixelsTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PlacementInPixelsTest, KeepsTheWindowUsableOnTheDesktop) {
    const QRect desktop(0, 0, 800, 600);
    EXPECT_EQ(PlacementInPixels(GetParam().placement, desktop), GetParam().pixels);
}

// At 15 twips a pixel, 1500, 3000, 6000 and 4500 become 100, 200, 400 and 300, and the defaults
// 100 and 5000 round to 7 and 333. A side under 120 pixels is widened to 120, and a window larger
// than the desktop is cut to it. One partly off the left keeps its negative x, and one wholly off
// the desktop moves back to 7, 7 keeping its size.
INSTANTIATE_TEST_SUITE_P(
    Values, PlacementInPixelsTest,
    ::testing::Values(PixelCase{"Defaults", {100, 100, 5000, 5000}, {7, 7, 333, 333}},
                      PixelCase{"Stored", {1500, 3000, 6000, 4500}, {100, 200, 400, 300}},
                      PixelCase{"PartlyOffTheLeft", {-1500, 0, 6000, 4500}, {-100, 0, 400, 300}},
                      PixelCase{"TooSmall", {0, 0, 0, -300}, {0, 0, 120, 120}},
                      PixelCase{"LargerThanTheDesktop", {0, 0, 57600, 32400}, {0, 0, 800, 600}},
                      PixelCase{
                          "WhollyOffTheDesktop", {150000, -90000, 6000, 4500}, {7, 7, 400, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OpeningCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> stored;
    QRect desktop;
    QRect pixels;
    friend void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.name; }
};

class OpeningPlacementTest : public ::testing::TestWithParam<OpeningCase> {};

// A first run opens large enough to read; anything stored keeps its own rule.
TEST_P(OpeningPlacementTest, OpensAtTheStoredPlacementOrAtAFirstRunSize) {
    MemorySettingsStore settings;
    for (const auto& [key, value] : GetParam().stored)
        settings.Write("vuro", key, value);
    EXPECT_EQ(OpeningPlacement(settings, "vuro", GetParam().desktop), GetParam().pixels);
}

// A first run is a store with neither Width nor Height. Its size in these cases is a square of
// four fifths of the desktop height, held to the desktop width: 600 gives 480, 1024 gives 819, and
// 1000 gives 800 cut to 700. A stored Left alone keeps its position at 100 but still gets the
// first-run size. Once either size key is stored, the stored rule applies with the other
// defaulted: Width 6000 with the default height gives 400 by 333, and storing exactly the defaults
// gives 333 by 333.
INSTANTIATE_TEST_SUITE_P(
    Values, OpeningPlacementTest,
    ::testing::Values(
        OpeningCase{"FirstRun", {}, {0, 0, 800, 600}, {7, 7, 480, 480}},
        OpeningCase{"FirstRunOnANarrowDesktop", {}, {0, 0, 700, 1000}, {7, 7, 700, 700}},
        OpeningCase{"FirstRunKeepsAStoredPosition",
                    {{"Left", "1500"}},
                    {0, 0, 1280, 1024},
                    {100, 7, 819, 819}},
        OpeningCase{"StoredSize",
                    {{"Width", "6000"}, {"Height", "4500"}},
                    {0, 0, 800, 600},
                    {7, 7, 400, 300}},
        OpeningCase{"StoredWidthOnly", {{"Width", "6000"}}, {0, 0, 800, 600}, {7, 7, 400, 333}},
        OpeningCase{"StoredDefaultSize",
                    {{"Width", "5000"}, {"Height", "5000"}},
                    {0, 0, 800, 600},
                    {7, 7, 333, 333}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlacementFromPixelsTest, CountsFifteenTwipsToThePixel) {
    // Going the other way multiplies each value by 15, so 30, -45, 400 and 300 become 450, -675,
    // 6000 and 4500.
    EXPECT_EQ(PlacementFromPixels(QRect(30, -45, 400, 300)),
              (WindowPlacement{450, -675, 6000, 4500}));
}

}  // namespace
}  // namespace zem

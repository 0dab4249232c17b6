/*
 * Tests two parts of monster pictures: finding a monster's picture file from the settings, and
 * placing a picture of a given size and scale inside a drawing area. MonsterPictureFile looks up
 * the monster's name under the 画像 section. It returns a path only when that path names an existing
 * file, not a folder, and reads relative paths against the folder passed last. PlaceMonsterPicture
 * returns the box to draw in, and the tests fix its centring, its height rule and its shrinking.
 */
#include "config/monster_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/memory_settings_store.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;
using testing::TempFolder;

TEST(MonsterPictureTest, AMonstersPictureIsTheFileItsNameNamesWhenTheFileIsThere) {
    TempFolder folder;
    const std::filesystem::path slime = folder.Write("pictures/slime.bmp", "BM");
    std::filesystem::create_directory(folder / "pictures" / "folder.bmp");
    MemorySettingsStore settings;
    settings.Write("画像", "スライム", slime.string());
    settings.Write("画像", "ゴブリン", "pictures/slime.bmp");
    settings.Write("画像", "コボルド", (folder / "pictures" / "missing.bmp").string());
    // An empty value yields no file.
    settings.Write("画像", "オーク", "");
    settings.Write("画像", "ドラゴン", (folder / "pictures" / "folder.bmp").string());
    // Only the 画像 section is read, so this key in another section leaves ワーム without a picture.
    settings.Write("画像名", "ワーム", slime.string());
    const std::pair<const char*, std::optional<std::filesystem::path>> rows[] = {
        {"スライム", slime},        {"ゴブリン", slime},  // relative to the program's folder
        {"コボルド", std::nullopt}, {"オーク", std::nullopt},     {"ドラゴン", std::nullopt},
        {"ワーム", std::nullopt},   {"バジリスク", std::nullopt},
    };
    for (const auto& [name, file] : rows)
        EXPECT_EQ(MonsterPictureFile(settings, name, folder.Path()), file) << name;
}

// Centred across, its middle at 60 % of the height; shrunk to stand whole inside.
TEST(MonsterPictureTest, ThePictureStandsCentredWithItsMiddleAtSixTenthsOfTheHeight) {
    // Too wide: 400 shrinks by 0.5 to 200 across and 10 high, so the top is 60 − 5 = 55. Too tall:
    // the middle at 60 leaves only 40 to the bottom, so the height may be at most 80. The picture
    // shrinks by 0.4 to 8 × 80, with x at 96. Odd sizes: the exact top, 6 − 1.5 = 4.5, lands on 5.
    // No picture gives an empty box at the middle point (100, 60).
    const struct {
        const char* name;
        int width, height;
        double scale;
        int areaWidth, areaHeight;
        PictureBox box;
    } rows[] = {
        {"as it is", 40, 20, 1.0, 200, 100, {80, 50, 40, 20}},
        {"enlarged", 40, 20, 2.0, 200, 100, {60, 40, 80, 40}},
        {"too wide", 400, 20, 1.0, 200, 100, {0, 55, 200, 10}},
        {"too tall", 20, 200, 1.0, 200, 100, {96, 20, 8, 80}},
        {"odd sizes", 3, 3, 1.0, 101, 10, {49, 5, 3, 3}},
        {"no picture", 0, 0, 1.0, 200, 100, {100, 60, 0, 0}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(
            PlaceMonsterPicture(row.width, row.height, row.scale, row.areaWidth, row.areaHeight),
            row.box)
            << row.name;
    }
}

TEST(MonsterPictureTest, EveryPictureStandsWholeInsideItsArea) {
    for (const int width : {1, 7, 64, 333, 2000}) {
        for (const int height : {1, 9, 64, 480, 3000}) {
            for (const double scale : {0.5, 1.0, 3.0}) {
                const PictureBox box = PlaceMonsterPicture(width, height, scale, 640, 480);
                SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " at " +
                             std::to_string(scale));
                EXPECT_GE(box.x, 0);
                EXPECT_GE(box.y, 0);
                EXPECT_LE(box.x + box.width, 640);
                EXPECT_LE(box.y + box.height, 480);
                // 288 is 60 % of 480. Doubling both sides keeps the check in integers and lets the
                // middle be off by at most half a pixel, as the odd-size case needs.
                EXPECT_LE(std::abs(2 * box.y + box.height - 2 * 288), 1);
            }
        }
    }
}

}  // namespace
}  // namespace zem

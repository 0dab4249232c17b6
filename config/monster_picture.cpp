#include "config/monster_picture.h"

#include <algorithm>
#include <cmath>

#include "config/stored_path.h"

namespace zem {
namespace {

// The picture's middle, in tenths of the area's height from the top.
constexpr int kMiddleTenths = 6;

}  // namespace

std::optional<std::filesystem::path> MonsterPictureFile(
    const SettingsStore& settings, std::string_view name,
    const std::filesystem::path& programFolder) {
    // The Windows profile functions handed the text back with its terminating NUL, which the
    // reader then cut off; the store gives the text alone, already trimmed.
    const std::string stored = settings.Read(kPictureSection, name).value_or("");
    if (stored.empty())
        return std::nullopt;
    const std::filesystem::path file = ResolveStoredPath(programFolder, stored);
    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure))
        return std::nullopt;
    return file;
}

PictureBox PlaceMonsterPicture(int width, int height, double scale, int areaWidth, int areaHeight) {
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0 || !(scale > 0))
        return {areaWidth / 2, areaHeight * kMiddleTenths / 10, 0, 0};
    // Above the middle there is 60 % of the height, below it 40 %: the smaller half sets the room.
    const int middle = areaHeight * kMiddleTenths / 10;
    const double roomHeight = 2.0 * std::min(middle, areaHeight - middle);
    const double fit = std::min(
        {scale, areaWidth / static_cast<double>(width), roomHeight / static_cast<double>(height)});
    const int shownWidth = std::max(1, static_cast<int>(std::floor(width * fit)));
    const int shownHeight = std::max(1, static_cast<int>(std::floor(height * fit)));
    return {(areaWidth - shownWidth) / 2, middle - shownHeight / 2, shownWidth, shownHeight};
}

}  // namespace zem

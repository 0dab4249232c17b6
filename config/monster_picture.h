#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "config/settings_store.h"

namespace zem {

// Pictures the player gave to monsters: section "画像", the monster's name as the key and the
// picture file (bitmap, JPEG or GIF) as the value.
inline constexpr std::string_view kPictureSection = "画像";

// The picture file of the monster called `name`, or nothing when none is set or the file is not
// there. A relative path names a file in `programFolder`.
std::optional<std::filesystem::path> MonsterPictureFile(const SettingsStore& settings,
                                                        std::string_view name,
                                                        const std::filesystem::path& programFolder);

struct PictureBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureBox&, const PictureBox&) = default;
};

// Where a monster's picture of `width` × `height`, enlarged by `scale`, stands in an area of
// `areaWidth` × `areaHeight`: centred across, its middle at 60 % of the height. A picture too
// large for that place is shrunk, keeping its shape, until it stands whole inside the area.
PictureBox PlaceMonsterPicture(int width, int height, double scale, int areaWidth, int areaHeight);

}  // namespace zem

/*
 * Converts the main window's placement between the twips the settings keep (15 per pixel) and the
 * pixel rectangle Qt uses, and reads and writes its four keys in one section. Going to pixels
 * clamps each side to between 120 pixels and the desktop's size, and moves a window that would lie
 * wholly off the desktop to the default offset. OpeningPlacement adds the first run's size when
 * neither side is stored.
 */
#include "ui/window_placement.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zem {
namespace {

// Small enough for any screen, large enough to read the town menu.
constexpr int kSmallestSide = 120;
// The share of the desktop's height a first run's window takes.
constexpr double kFirstRunShare = 0.8;

int ToPixels(std::int32_t twips) {
    // Rounds to the nearest pixel: 5000 twips / 15 = 333.3, so 333.
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

int FitSide(int pixels, int available) {
    // The upper bound is never below 120, so std::clamp keeps its bounds in order and a desktop
    // narrower than 120 pixels still gets 120. With a 1920 wide desktop 333 stays 333 and 2667
    // becomes 1920.
    return std::clamp(pixels, kSmallestSide, std::max(kSmallestSide, available));
}

}  // namespace

WindowPlacement ReadWindowPlacement(const SettingsStore& settings, std::string_view section) {
    const WindowPlacement defaults;
    return {ReadInt32(settings, section, "Left", defaults.left),
            ReadInt32(settings, section, "Top", defaults.top),
            ReadInt32(settings, section, "Width", defaults.width),
            ReadInt32(settings, section, "Height", defaults.height)};
}

void WriteWindowPlacement(SettingsStore& settings, std::string_view section,
                          const WindowPlacement& placement) {
    const std::string name(section);
    settings.WriteAll({{name, "Left", std::to_string(placement.left)},
                       {name, "Top", std::to_string(placement.top)},
                       {name, "Width", std::to_string(placement.width)},
                       {name, "Height", std::to_string(placement.height)}});
}

QRect PlacementInPixels(const WindowPlacement& placement, const QRect& available) {
    QRect pixels(ToPixels(placement.left), ToPixels(placement.top),
                 FitSide(ToPixels(placement.width), available.width()),
                 FitSide(ToPixels(placement.height), available.height()));
    // The test uses the already fitted size. The default 100 twips come to 7 pixels from the
    // desktop's top-left; the size is kept.
    if (!pixels.intersects(available)) {
        const WindowPlacement defaults;
        pixels.moveTopLeft(available.topLeft() +
                           QPoint(ToPixels(defaults.left), ToPixels(defaults.top)));
    }
    return pixels;
}

QRect OpeningPlacement(const SettingsStore& settings, std::string_view section,
                       const QRect& available) {
    WindowPlacement placement = ReadWindowPlacement(settings, section);
    // Only when both sizes are missing; a stored width alone keeps the stored placement. On a 1920
    // x 1040 desktop the side is min(1920, 832) = 832 pixels, stored as 12480 twips.
    if (!settings.Read(section, "Width") && !settings.Read(section, "Height")) {
        const int side = std::min(
            available.width(), static_cast<int>(std::lround(available.height() * kFirstRunShare)));
        placement.width = placement.height = side * kTwipsPerPixel;
    }
    return PlacementInPixels(placement, available);
}

WindowPlacement PlacementFromPixels(const QRect& pixels) {
    // Multiplying by 15 is exact, so ToPixels of the result gives back the same pixels: 333
    // becomes 4995 twips, which is 333 again.
    return {pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel,
            pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel};
}

}  // namespace zem

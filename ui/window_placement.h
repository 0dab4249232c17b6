#pragma once

#include <QRect>
#include <cstdint>
#include <string_view>

#include "config/settings_store.h"

namespace zem {

inline constexpr int kTwipsPerPixel = 15;

// The main window's position and size as the settings store keeps them: in twips, under a section
// named after the window's caption.
struct WindowPlacement {
    std::int32_t left = 100;
    std::int32_t top = 100;
    std::int32_t width = 5000;
    std::int32_t height = 5000;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// Keys that are missing or not numbers keep their defaults.
WindowPlacement ReadWindowPlacement(const SettingsStore& settings, std::string_view section);
void WriteWindowPlacement(SettingsStore& settings, std::string_view section,
                          const WindowPlacement& placement);

// The window position and size in pixels, made usable on the desktop `available`: a size too small
// to use grows, one larger than the desktop shrinks to it, and a window that would lie wholly
// outside the desktop moves to the default position.
QRect PlacementInPixels(const WindowPlacement& placement, const QRect& available);
WindowPlacement PlacementFromPixels(const QRect& pixels);

// Where the main window opens on the desktop `available`: as stored under `section`, or, when no
// size has been stored yet, at the default position as a square of four fifths of the desktop's
// height, large enough for the town's text to read well on today's displays.
QRect OpeningPlacement(const SettingsStore& settings, std::string_view section,
                       const QRect& available);

}  // namespace zem

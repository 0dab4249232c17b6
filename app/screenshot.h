#pragma once

#include <filesystem>
#include <string>

class QWidget;

namespace zem {

// Creates `file`, or empties it, so that a picture that could not be written is found before the
// game starts. "" when it can be written, else why not.
std::string PrepareScreenshotFile(const std::filesystem::path& file);

// Writes what `window` shows now to `file` as a PNG. "" when written, else why not.
std::string SaveScreenshot(QWidget& window, const std::filesystem::path& file);

}  // namespace zem

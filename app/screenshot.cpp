#include "app/screenshot.h"

#include <QPixmap>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace zem {

std::string PrepareScreenshotFile(const std::filesystem::path& file) {
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out)
        return "";
    return "cannot write " + file.string() + ": " +
           (errno != 0 ? std::strerror(errno) : "the file cannot be created");
}

std::string SaveScreenshot(QWidget& window, const std::filesystem::path& file) {
    // grab() paints the widgets into a picture of their own, so it needs no screen to copy from.
    if (!window.grab().save(QString::fromStdString(file.string()), "PNG"))
        return "cannot write the screenshot " + file.string();
    return "";
}

}  // namespace zem

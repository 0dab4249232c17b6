#include "ui/widgets/font_fit.h"

#include <QFontInfo>
#include <QWidget>

namespace zem {
namespace {

constexpr int kSmallestPixelSize = 7;

QFont WithPixelSize(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

// The largest size from `base`'s down to the minimum for which `fits` holds, halving the range
// of sizes that may still fit until one is left.
QFont Largest(const QFont& base, const std::function<bool(const QFont&)>& fits) {
    const int basePixels = QFontInfo(base).pixelSize();
    if (basePixels <= kSmallestPixelSize || fits(base))
        return base;
    int low = kSmallestPixelSize;  // the largest size known to fit, or the minimum
    int high = basePixels;         // the smallest size known not to fit
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(WithPixelSize(base, middle)) ? low : high) = middle;
    }
    return WithPixelSize(base, low);
}

}  // namespace

void ShrinkFontToFit(QWidget& widget, const QFont& base, const std::function<bool()>& fits) {
    widget.setFont(Largest(base, [&widget, &fits](const QFont& font) {
        widget.setFont(font);
        return fits();
    }));
}

QFont LargestFittingFont(const QFont& base, const std::function<bool(const QFont&)>& fits) {
    return Largest(base, fits);
}

}  // namespace zem

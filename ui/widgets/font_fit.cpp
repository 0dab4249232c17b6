#include "ui/widgets/font_fit.h"

#include <QFontInfo>
#include <QWidget>

namespace zem {
namespace {

constexpr int kSmallestPixelSize = 7;

void SetPixelSize(QWidget& widget, QFont font, int pixels) {
    font.setPixelSize(pixels);
    widget.setFont(font);
}

}  // namespace

void ShrinkFontToFit(QWidget& widget, const QFont& base, const std::function<bool()>& fits) {
    widget.setFont(base);
    const int basePixels = QFontInfo(base).pixelSize();
    if (basePixels <= kSmallestPixelSize || fits())
        return;
    // The largest size that fits lies in [low, high); halve the range until one size is left.
    int low = kSmallestPixelSize;
    int high = basePixels;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        SetPixelSize(widget, base, middle);
        (fits() ? low : high) = middle;
    }
    SetPixelSize(widget, base, low);
}

}  // namespace zem

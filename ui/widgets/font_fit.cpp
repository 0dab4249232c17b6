#include "ui/widgets/font_fit.h"

#include <QWidget>

namespace zem {
namespace {

constexpr double kSmallestPointSize = 5;
constexpr double kStep = 0.5;

}  // namespace

void ShrinkFontToFit(QWidget& widget, const QFont& base, const std::function<bool()>& fits) {
    QFont font = base;
    widget.setFont(font);
    for (double size = base.pointSizeF(); size - kStep >= kSmallestPointSize && !fits();) {
        size -= kStep;
        font.setPointSizeF(size);
        widget.setFont(font);
    }
}

}  // namespace zem

#pragma once

#include <QFont>
#include <functional>

class QWidget;

namespace zem {

// Gives `widget` the largest font, `base` or smaller in whole pixels, for which `fits` holds; a
// small window still shows whole menus. Stops at a legible minimum. Measures a handful of sizes at
// most.
void ShrinkFontToFit(QWidget& widget, const QFont& base, const std::function<bool()>& fits);

// The largest font, `base` or smaller in whole pixels down to the same minimum, that `fits`, for
// text measured apart from any one widget.
QFont LargestFittingFont(const QFont& base, const std::function<bool(const QFont&)>& fits);

}  // namespace zem

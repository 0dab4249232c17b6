#pragma once

#include <QFont>
#include <functional>

class QWidget;

namespace zem {

// Gives `widget` the largest font, from `base` down in half points, for which `fits` holds; the
// small windows of a low-resolution desktop still show whole menus. Stops at a legible minimum.
void ShrinkFontToFit(QWidget& widget, const QFont& base, const std::function<bool()>& fits);

}  // namespace zem

#pragma once

#include <QFont>
#include <QRectF>

#include "ui/widgets/logical_scale.h"

class QWidget;

namespace zem {

// The one rule by which every scene places its panels and sizes its text, in the main window's
// logical units, so that text grows and shrinks with the window alike everywhere.

// The town's menus: 10 % from the left, 25 % from the top, 70 % wide.
inline const QRectF kTownPanelArea(22, 55, 154, 88);
// The guide text above them.
inline const QRectF kGuideArea(22, 4, 154, 48);

// Text 7.5 logical units tall: about three lines to a tenth of the window's height.
QFont SceneFont(const LogicalScale& scale);
// The smallest text, in pixels, that still reads well at `scale`; menus shrink their text below
// SceneFont only so far that every line shows whole.
int ReadableMinimumPixels(const LogicalScale& scale);

// Puts `widget` at `area` with the scene font of `scale`.
void PlaceInScene(QWidget& widget, const LogicalScale& scale, const QRectF& area);

}  // namespace zem

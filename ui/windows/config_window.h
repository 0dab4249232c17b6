#pragma once

class QWidget;

namespace zem {

// frmConfig: the display and music settings, modal over `owner`. Escape closes it.
void ShowConfigWindow(QWidget* owner);

}  // namespace zem

#pragma once

#include "game/ui.h"

class QWidget;

namespace zem {

// frmSelectBox: shows `request` modal over `owner` and returns the chosen line's value, or -1.
int RunSelectionBox(QWidget* owner, const SelectionRequest& request);

}  // namespace zem

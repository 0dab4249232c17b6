#pragma once

#include <QPointer>
#include <QWidget>

#include "app/unattended_ui.h"

namespace zem {

// What a termination signal does to the game, also while a dialog waits for an answer and before
// the main window exists: from then on nobody answers the game's dialogs, the main window closes
// the ordinary way so that its close steps save, every other window closes, and every event loop
// ends, the dialogs' too.
class GameTermination {
  public:
    explicit GameTermination(UnattendedUi& ui) : ui_(ui) {}

    void Terminate();
    // Once the main window exists. When the game has been terminated before, it closes at once, and
    // the caller must not start the event loop.
    void SetMainWindow(QWidget& main);
    bool Terminated() const { return terminated_; }

  private:
    UnattendedUi& ui_;
    QPointer<QWidget> main_;
    bool terminated_ = false;
};

}  // namespace zem

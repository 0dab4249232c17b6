#include "app/game_termination.h"

#include <QApplication>

namespace zem {

void GameTermination::Terminate() {
    terminated_ = true;
    ui_.SetAttended(false);
    if (!main_.isNull())
        main_->close();
    // Also a dialog still open after the close steps, or one shown before the main window exists.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
    QCoreApplication::exit(0);
}

void GameTermination::SetMainWindow(QWidget& main) {
    main_ = &main;
    if (terminated_)
        main.close();
}

}  // namespace zem

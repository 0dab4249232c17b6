#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace zem::testing {

// Plays the player's part once the next modal dialog is showing and has the keyboard: `answer` gets
// the dialog and the widget with the focus, where the game's keys arrive. A dialog the answer
// leaves open fails the test and is closed, so that a broken answer cannot hang the run.
inline void WhenTheDialogShows(std::function<void(QWidget& dialog, QWidget& focus)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog is showing";
            return;
        }
        QWidget* focus =
            QTest::qWaitForWindowActive(dialog) ? QApplication::focusWidget() : nullptr;
        if (focus == nullptr) {
            ADD_FAILURE() << "the dialog has no keyboard focus";
        } else {
            answer(*dialog, *focus);
        }
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->close();
        }
    });
}

}  // namespace zem::testing

#pragma once

#include <QWidget>

#include "config/settings_store.h"
#include "game/game.h"
#include "ui/logical_scale.h"
#include "ui/play_observer.h"

class QListWidget;

namespace zem {

// frmMain: hosts every scene of the game. Its placement lives in the settings store under the
// caption it has at the time; closing it runs the game's close steps and closes the other windows.
// It tells `observer` the scene it shows and every save with the Ctrl key.
class MainWindow final : public QWidget {
    Q_OBJECT

  public:
    MainWindow(Game& game, SettingsStore& settings, PlayObserver& observer);

    // The 220 × 220 logical units over the window's current size.
    LogicalScale Scale() const { return LogicalScale(size()); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CarryOutTownLine(int row);

    Game& game_;
    SettingsStore& settings_;
    PlayObserver& observer_;
    QListWidget* townMenu_;
    bool closed_ = false;
};

}  // namespace zem

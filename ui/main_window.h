#pragma once

#include <QWidget>

#include "config/settings_store.h"
#include "game/game.h"
#include "ui/logical_scale.h"

class QListWidget;

namespace zem {

// frmMain: hosts every scene of the game. Its placement lives in the settings store under the
// caption it has at the time; closing it runs the game's close steps and closes the other windows.
class MainWindow final : public QWidget {
    Q_OBJECT

  public:
    MainWindow(Game& game, SettingsStore& settings);

    // The 220 × 220 logical units over the window's current size.
    LogicalScale Scale() const { return LogicalScale(size()); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CarryOutTownLine(int row);

    Game& game_;
    SettingsStore& settings_;
    QListWidget* townMenu_;
    bool closed_ = false;
};

}  // namespace zem

#pragma once

#include <QPointer>
#include <QWidget>

#include "game/game.h"
#include "ui/play_observer.h"

class QLabel;

namespace zem {

// frmTitle: the version and a loading caption while the game starts, then a key or a click opens
// the town. It tells `observer` when the title comes into view.
class TitleWindow final : public QWidget {
    Q_OBJECT

  public:
    TitleWindow(Game& game, PlayObserver& observer);

    // Start-up has finished: the start caption replaces "Loading...", and from now on a key or a
    // click shows `mainWindow` in place of the title.
    void FinishLoading(QWidget& mainWindow);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class Stage { kLoading, kWaiting, kEntered, kLeaving };

    void ShowMainFromTitle();

    Game& game_;
    PlayObserver& observer_;
    QLabel* lbl_;
    QPointer<QWidget> mainWindow_;
    Stage stage_ = Stage::kLoading;
};

}  // namespace zem

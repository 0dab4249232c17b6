#pragma once

#include <QWidget>

#include "config/settings_store.h"
#include "game/game.h"
#include "maze/square_events.h"
#include "ui/play_observer.h"
#include "ui/scene_host.h"
#include "ui/widgets/logical_scale.h"

class QLabel;
class QTimer;

namespace zem {

class PartyPanel;

// frmMain: the frame around the game's scenes. It keeps the caption ("vuro" in town, the title
// banner in the maze), its placement in the settings store under the caption it has at the time,
// the scale of its 220 × 220 logical units, Ctrl to save, the music's loop and the close steps; the
// scene host shows the scenes, from the castle on when the window first shows, and the party panel
// along the bottom.
class MainWindow final : public QWidget {
    Q_OBJECT

  public:
    MainWindow(Game& game, SettingsStore& settings, PlayObserver& observer);

    // The 220 × 220 logical units over the window's current size.
    LogicalScale Scale() const { return LogicalScale(size()); }
    SceneHost& Host() { return host_; }
    // The tower's special squares, for a test or a script to add to.
    FloorScripts& Scripts() { return scripts_; }

    // Why the save on closing failed; "" when it did not, or before the window has closed.
    const std::string& ShutDownProblem() const { return shutDownProblem_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The caption follows where the party is.
    void UpdateCaption();
    void PlacePartyPanel();

    Game& game_;
    SettingsStore& settings_;
    PlayObserver& observer_;
    PartyPanel* party_;
    QLabel* lblGuide_;
    // Starts the piece playing again whenever it has come to its end.
    QTimer* tmrMusic_;
    FloorScripts scripts_;
    SceneHost host_;
    // Whether the first scene has been opened (on the window's first showing).
    bool started_ = false;
    bool closed_ = false;
    std::string shutDownProblem_;
};

}  // namespace zem

#pragma once

#include <QObject>
#include <optional>
#include <string_view>

#include "config/settings_store.h"
#include "game/game.h"
#include "maze/square_events.h"
#include "ui/play_observer.h"
#include "ui/widgets/logical_scale.h"

class QLabel;
class QWidget;

namespace zem {

class SceneHost;

// The screens of the main window. A scene names the others only by these, so that each lives in a
// file of its own and the host alone knows them all.
enum class SceneId {
    kCastle,
    kEdgeOfTown,
    kTavern,
    kInn,
    kShop,
    kTemple,
    kObservatory,
    kTrainingGrounds,
    kMaze,
    kBattle,
    kChest,
    kConversation,
};

// What every scene works with: the main window (the parent of its panels and of the windows it
// opens), the game, the observer, the host that switches scenes and picks party members, the
// guide label above the panels that the town's places share, the player's settings, and the
// special squares of the tower that the maze and its battles ask.
struct SceneStage {
    QWidget& window;
    Game& game;
    PlayObserver& observer;
    SceneHost& host;
    QLabel& guide;
    SettingsStore& settings;
    SquareEvents& squareEvents;
};

// One screen of the main window. The host shows it (music, transcript line, layout, Enter), covers
// it with another (Leave) and uncovers it again (Enter once more).
class Scene : public QObject {
  public:
    explicit Scene(const SceneStage& stage) : stage_(stage) {}

    // The scene's name in the transcript: "castle", "inn".
    virtual std::string_view Name() const = 0;
    // The music scene that plays while it shows; none keeps what is playing.
    virtual std::optional<int> Music() const = 0;
    // Shows its panels, the first line of its menu selected and the keyboard on it.
    virtual void Enter() = 0;
    // Hides everything it shows.
    virtual void Leave() = 0;
    // Places its panels and sizes their text for `scale`; the host calls it when the scene comes
    // into view and on every resize while it shows.
    virtual void Layout(const LogicalScale& scale) = 0;
    // The party panel picked the member in roster slot `rosterSlot` for this scene.
    virtual void MemberChosen(int /*rosterSlot*/) {}
    // Escape or Backspace on the party panel while it picks for this scene.
    virtual void PickCancelled() {}
    // Whether the scene is moving on by itself (texts shown at their pace), so that a key played
    // from a script waits until it is done.
    virtual bool MovingOn() const { return false; }

  protected:
    const SceneStage& Stage() const { return stage_; }
    Game& game() const { return stage_.game; }
    SceneHost& host() const { return stage_.host; }

  private:
    SceneStage stage_;
};

}  // namespace zem

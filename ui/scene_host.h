#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/scene.h"

namespace zem {

class PartyPanel;

// Shows the main window's scenes as a stack: the top one is in view, the ones below wait to be
// uncovered. Whenever a scene comes into view the host plays its music, tells the observer its
// name, lays it out at the current scale and enters it. The host alone hands the party panel's
// member picks to the scene on top.
//
// In debug and test builds it also checks the game's invariants after every key the main window
// handles, and reports a broken one to `brokenInvariant`.
class SceneHost final : public QObject {
  public:
    using InvariantReport = std::function<void(const std::string& broken)>;
    // Builds a scene; the host calls it the first time the scene is needed.
    using SceneMaker = std::function<std::unique_ptr<Scene>()>;

    SceneHost(QWidget& window, Game& game, PlayObserver& observer, PartyPanel& party,
              InvariantReport brokenInvariant);
    ~SceneHost() override;

    // Registers the scene shown under `id`, each id once. It is built when it first comes into
    // view, so that the start builds only the scene it opens on.
    void Add(SceneId id, SceneMaker make);
    // Every id a scene is registered under, in the order of SceneId.
    std::vector<SceneId> Registered() const;
    // Called after every change of the scene on top (the main window sets its caption).
    void OnSceneChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // Starts with `id` alone on the stack, entered but not yet announced: the window is not shown.
    void Start(SceneId id);
    // The main window came into view: the scene on top is announced. The title window has
    // already started the town's music.
    void Show();
    // Covers the top scene with `id`.
    void Push(SceneId id);
    // Takes the top scene away and uncovers the one below; the last scene stays.
    void Pop();
    // Puts `id` in the place of the top scene.
    void Replace(SceneId id);
    // Takes scenes away down to the topmost `id` and that one too, and uncovers the one below it;
    // the last scene stays.
    void PopThrough(SceneId id);
    // Whether the scene on top is moving on by itself.
    bool MovingOn() const;

    SceneId Top() const { return stack_.back(); }
    // The current scale; the main window tells every resize, and the scene on top is laid out.
    void Resize(const LogicalScale& scale);
    const LogicalScale& Scale() const { return scale_; }

    // The party panel takes the keyboard to pick a member, `row` selected, for the scene on top.
    void PickMember(int row = 0);
    // The party panel gives the keyboard back.
    void EndPick();
    // Rebuilds the party and shows it as it stands.
    void RefreshParty();
    // The party panel, for the scenes that change a label of it or hide it.
    PartyPanel& Party() const { return party_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Entry {
        SceneMaker make;
        std::unique_ptr<Scene> scene;
    };

    // The scene under `id`, built now if it has not been yet.
    Scene& SceneOf(SceneId id);
    // The scene on top comes into view: music, name, layout, entry.
    void Bring();
    void Changed();

    QWidget& window_;
    Game& game_;
    PlayObserver& observer_;
    PartyPanel& party_;
    InvariantReport brokenInvariant_;
    std::map<SceneId, Entry> scenes_;
    std::vector<SceneId> stack_;
    std::function<void()> changed_;
    LogicalScale scale_{QSize(0, 0)};
    bool handlingKey_ = false;
};

}  // namespace zem

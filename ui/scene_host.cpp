/*
 * Keeps a stack of scene ids over scenes built on first use. Push, Pop, Replace and PopThrough
 * make the top scene Leave before changing the stack, then Bring the new top in: music,
 * announcement, layout at the stored scale, Enter and the change callback. In debug builds an
 * application-wide filter delivers each main-window key itself and then checks the game's
 * invariants.
 */
#include "ui/scene_host.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cassert>

#include "game/invariants.h"
#include "game/party_rules.h"
#include "ui/party_panel.h"

namespace zem {

SceneHost::SceneHost(QWidget& window, Game& game, PlayObserver& observer, PartyPanel& party,
                     InvariantReport brokenInvariant)
    : window_(window),
      game_(game),
      observer_(observer),
      party_(party),
      brokenInvariant_(std::move(brokenInvariant)) {
    // The top is looked up when the pick arrives, so the pick reaches whichever scene is on top at
    // that moment.
    connect(&party_, &PartyPanel::MemberChosen, this,
            [this](int rosterSlot) { SceneOf(Top()).MemberChosen(rosterSlot); });
    connect(&party_, &PartyPanel::PickCancelled, this, [this] { SceneOf(Top()).PickCancelled(); });
#ifndef NDEBUG
    QCoreApplication::instance()->installEventFilter(this);
#endif
}

SceneHost::~SceneHost() {
#ifndef NDEBUG
    QCoreApplication::instance()->removeEventFilter(this);
#endif
}

void SceneHost::Add(SceneId id, SceneMaker make) {
    assert(!scenes_.contains(id));
    scenes_[id].make = std::move(make);
}

std::vector<SceneId> SceneHost::Registered() const {
    std::vector<SceneId> ids;
    for (const auto& [id, entry] : scenes_)
        ids.push_back(id);
    return ids;
}

Scene& SceneHost::SceneOf(SceneId id) {
    Entry& entry = scenes_.at(id);
    // The maker runs once; the scene is kept after it leaves the stack and reused later.
    if (!entry.scene)
        entry.scene = entry.make();
    return *entry.scene;
}

void SceneHost::Start(SceneId id) {
    stack_ = {id};
    Scene& scene = SceneOf(id);
    scene.Layout(scale_);
    scene.Enter();
    Changed();
}

void SceneHost::Show() {
    observer_.SceneShown(SceneOf(Top()).Name());
}

void SceneHost::Push(SceneId id) {
    SceneOf(Top()).Leave();
    stack_.push_back(id);
    Bring();
}

void SceneHost::Pop() {
    if (stack_.size() < 2)
        return;
    SceneOf(Top()).Leave();
    stack_.pop_back();
    Bring();
}

void SceneHost::PopThrough(SceneId id) {
    const auto found = std::find(stack_.rbegin(), stack_.rend(), id);
    if (found == stack_.rend())
        return;
    // keep counts the scenes below the found id, at least 1; e.g. castle, tavern, inn with tavern
    // found gives 3 - 1 - 1 = 1, leaving castle. Finding the bottom scene gives 0, raised to 1, so
    // the bottom one stays.
    const std::size_t keep =
        std::max<std::size_t>(1, stack_.size() - (found - stack_.rbegin()) - 1);
    // Reached only with `id` as the sole scene: the last scene stays.
    if (keep >= stack_.size())
        return;
    SceneOf(Top()).Leave();
    stack_.resize(keep);
    Bring();
}

bool SceneHost::MovingOn() const {
    // The scene on top has been built: it came into view.
    return !stack_.empty() && scenes_.at(Top()).scene->MovingOn();
}

void SceneHost::Replace(SceneId id) {
    SceneOf(Top()).Leave();
    stack_.back() = id;
    Bring();
}

void SceneHost::Bring() {
    Scene& scene = SceneOf(Top());
    if (const std::optional<int> music = scene.Music())
        game_.music.PlayScene(*music);
    observer_.SceneShown(scene.Name());
    scene.Layout(scale_);
    scene.Enter();
    Changed();
}

void SceneHost::Changed() {
    if (changed_)
        changed_();
}

void SceneHost::Resize(const LogicalScale& scale) {
    scale_ = scale;
    // Before Start the stack is empty and only the scale is kept.
    if (!stack_.empty())
        SceneOf(Top()).Layout(scale_);
}

void SceneHost::PickMember(int row) {
    party_.PickMember(row);
}

void SceneHost::EndPick() {
    party_.EndPick();
}

void SceneHost::RefreshParty() {
    RebuildParty(game_);
    party_.Refresh();
}

// A key for the main window is handled here in full, the windows it opens included, so that the
// game's state can be checked once the key is done with; keys for other windows pass untouched.
bool SceneHost::eventFilter(QObject* watched, QEvent* event) {
    // While handlingKey_ is set the event is the filter's own resend and passes through, which
    // keeps the filter from catching it again.
    if (event->type() != QEvent::KeyPress || handlingKey_ || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != &window_) {
        return false;
    }
    handlingKey_ = true;
    QCoreApplication::sendEvent(watched, event);
    handlingKey_ = false;
    // Handled in full above, parents included: nobody else is to see it again.
    event->accept();
    // The check runs after sendEvent returns, so it sees the state the whole key left.
    if (const std::string broken = CheckInvariants(game_); !broken.empty())
        brokenInvariant_(broken);
    return true;
}

}  // namespace zem

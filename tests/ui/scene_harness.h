#pragma once

#include <QLabel>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/memory_settings_store.h"
#include "ui/party_panel.h"
#include "ui/scene_host.h"

namespace zem::testing {

// A scene that does nothing but write down what the host asks of it, for tests of the host and
// as the scene below the one a test looks at.
class StubScene final : public Scene {
  public:
    StubScene(const SceneStage& stage, std::string name, std::optional<int> music,
              std::vector<std::string>& log)
        : Scene(stage), name_(std::move(name)), music_(music), log_(log) {}

    std::string_view Name() const override { return name_; }
    std::optional<int> Music() const override { return music_; }
    void Enter() override { log_.push_back(name_ + " enter"); }
    void Leave() override { log_.push_back(name_ + " leave"); }
    void Layout(const LogicalScale&) override { log_.push_back(name_ + " layout"); }
    void MemberChosen(int rosterSlot) override {
        log_.push_back(name_ + " member " + std::to_string(rosterSlot));
    }
    void PickCancelled() override { log_.push_back(name_ + " cancelled"); }

  private:
    std::string name_;
    std::optional<int> music_;
    std::vector<std::string>& log_;
};

// The tower's squares as the game has them, but for a test that lets a won event battle lead on
// to `nextBattle`, once.
class ChainingSquareEvents final : public SquareEvents {
  public:
    StepCheck BeforeStep(Game& game) override { return scripts_.BeforeStep(game); }
    int OnSquare(Game& game) override { return scripts_.OnSquare(game); }
    int AfterBattle(Game& game) override {
        afterBattleCalls++;
        scripts_.AfterBattle(game);
        return std::exchange(nextBattle, 0);
    }
    int SearchSquare(Game& game) override { return scripts_.SearchSquare(game); }
    int UseItemHere(Game& game, int item) override { return scripts_.UseItemHere(game, item); }
    // The words of `answers` have their answer; any other goes to the game's scripts.
    std::optional<KeywordAnswer> AnswerKeyword(int inhabitant,
                                               std::string_view keyword) const override {
        if (const auto answer = answers.find(std::string(keyword)); answer != answers.end())
            return answer->second;
        return scripts_.AnswerKeyword(inhabitant, keyword);
    }

    // The game's scripts, for a test that places something on a square.
    FloorScripts& Scripts() { return scripts_; }

    std::map<std::string, KeywordAnswer> answers;
    int nextBattle = 0;
    int afterBattleCalls = 0;

  private:
    FloorScripts scripts_;
};

// A plain window standing in for the main window: the party panel, the guide label and the scene
// host, whose broken invariants are written down rather than stopping the test run.
struct SceneHarness {
    SceneHarness(Game& game, PlayObserver& observer)
        : party(new PartyPanel(&window, game)),
          guide(new QLabel(&window)),
          host(window, game, observer, *party,
               [this](const std::string& broken) { brokenInvariants.push_back(broken); }),
          stage{window, game, observer, host, *guide, settings, squareEvents} {}

    // Adds `scene` under `id` and a stub under the castle's id to come back to, and starts there.
    template <typename SceneType>
    SceneType& Install(SceneId id) {
        auto scene = std::make_unique<SceneType>(stage);
        SceneType& installed = *scene;
        host.Add(SceneId::kCastle, Stub("below", std::nullopt));
        host.Add(id, HandOver(std::move(scene)));
        host.Start(SceneId::kCastle);
        return installed;
    }

    // A stub scene named `name`, built when the host first needs it.
    SceneHost::SceneMaker Stub(const char* name, std::optional<int> music) {
        return [this, name, music] { return std::make_unique<StubScene>(stage, name, music, log); };
    }

    // Hands the host a scene built beforehand, for a test that works with it directly.
    static SceneHost::SceneMaker HandOver(std::unique_ptr<Scene> scene) {
        auto held = std::make_shared<std::unique_ptr<Scene>>(std::move(scene));
        return [held] { return std::move(*held); };
    }

    QWidget window;
    MemorySettingsStore settings;
    ChainingSquareEvents squareEvents;
    PartyPanel* party;
    QLabel* guide;
    std::vector<std::string> brokenInvariants;
    std::vector<std::string> log;
    SceneHost host;
    SceneStage stage;
};

}  // namespace zem::testing

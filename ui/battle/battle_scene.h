#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_setup.h"
#include "battle/command_input.h"
#include "battle/data_warnings.h"
#include "ui/scene.h"

class QLabel;

namespace zem {

class CommandPanels;
class CtlPanel;
class MonsterPanel;
class MonsterPortrait;
class PartyOrderPanel;
class TextPacer;

// The battle, over the maze: the monster list along the top with the first group's picture (or
// name plate) below it, the party along the bottom, the texts of each step in a message window in
// between at a readable pace, and the command input before every round. The rules say what
// happened; the scene shows it, then goes on to the next input, the next battle of an event, back
// to the maze, or home to town after a wipe-out.
class BattleScene final : public Scene {
  public:
    explicit BattleScene(const SceneStage& stage);
    ~BattleScene() override;

    std::string_view Name() const override { return "battle"; }
    // The battle plays the pieces of its own steps.
    std::optional<int> Music() const override { return std::nullopt; }
    // Starts the battle the maze left pending (its row is the pending event's; 0 for a random
    // encounter of the floor); with nothing to fight, the maze comes back at once.
    void Enter() override;
    void Leave() override;
    void Layout(const LogicalScale& scale) override;
    void MemberChosen(int rosterSlot) override;
    void PickCancelled() override;
    bool MovingOn() const override;

    // What the command input is waiting for; none while texts show or outside a battle.
    const CommandInput* Input() const { return input_ ? &*input_ : nullptr; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Begin(int row);
    void AfterOpening(BattleStart& start);
    void AnswerFriendly(const std::string& question);
    void StartInput();
    void DrawInput();
    void CarryOut(const InputAnswer& answer);
    void ShowRound(RoundResult round);
    void AfterRound(const RoundResult& round);
    void Win(const VictoryResult& victory);
    void AfterVictory(bool eventMayContinue);
    void WipedOut();
    // The battle is over: back to the maze.
    void End(BattleEnd end);
    void ShowMonsters();
    void ShowText(const std::string& text);
    // The message window's text, as large as the scene's font allows while it shows whole.
    void FitMessage();
    // Shows `texts` at their pace, then carries on with `then`.
    void Tell(std::vector<std::string> texts, std::function<void()> then);
    void PlayMusic(int scene);

    DataWarnings warnings_;
    Battle battle_;
    MonsterPanel* monsters_;
    MonsterPortrait* portrait_;
    CtlPanel* fraMessage_;
    QLabel* lblMessage_;
    CommandPanels* commandPanels_;
    PartyOrderPanel* partyOrder_;
    std::unique_ptr<TextPacer> pacer_;
    std::optional<CommandInput> input_;
};

}  // namespace zem

#pragma once

#include "maze/square_events.h"
#include "maze/step_outcome.h"
#include "ui/maze/square_events_in_view.h"
#include "ui/scene.h"

class QKeyEvent;
class QLabel;

namespace zem {

class MazePicture;
class MovementMarkLabel;
class PartyOrderPanel;

// The maze: the picture of what the party sees fills the window, the status line stands above it
// and the party panel below. The keys walk, turn, and carry out the maze's commands; the rules
// say what happened and the scene shows it.
class MazeScene final : public Scene {
  public:
    explicit MazeScene(const SceneStage& stage);

    std::string_view Name() const override { return "maze"; }
    // Each floor has its music.
    std::optional<int> Music() const override { return game().maze.mazeMusicScene; }
    void Enter() override;
    void Leave() override;
    void Layout(const LogicalScale& scale) override;
    void MemberChosen(int rosterSlot) override;
    void PickCancelled() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Carries out a maze key; false for a key the maze does not know.
    bool Press(const QKeyEvent& key);
    void Walk(const StepOutcome& outcome);
    // A square's script met an inhabitant: its conversation opens.
    void TalkToWaitingInhabitant();
    // The member at `row` of the party panel opens its status window.
    void OpenMember(int row);
    void ToggleWindowSize();
    void ShowStatusLine(const std::string& text);
    void PlaceStatusLine();
    void BackToThePicture();
    // The party left the maze: the castle comes back.
    void BackToTown();

    MazePicture* picMaze_;
    SquareEventsInView events_;
    QLabel* lblMsg_;
    MovementMarkLabel* lblMove_;
    PartyOrderPanel* partyOrder_;
};

}  // namespace zem

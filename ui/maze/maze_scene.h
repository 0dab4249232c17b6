#pragma once

#include "ui/menu_scene.h"

class QLabel;

namespace zem {

class PartyOrderPanel;

// The maze. Until the party can walk it, a plain panel (fraMaze) says where the party stands and
// lets it look at its members, change their marching order or walk back to the castle.
class MazeScene final : public MenuScene {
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

  private:
    void CarryOut(int row) override;
    void BackToMenu();
    // The status line, centred near the top.
    void PlaceStatusLine();

    PartyOrderPanel* partyOrder_;
    QLabel* lblMsg_;
    QLabel* lblPosition_;
};

}  // namespace zem

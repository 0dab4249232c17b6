#pragma once

#include <functional>

#include "maze/chest.h"
#include "ui/scene.h"

class QLabel;
class QTimer;

namespace zem {

class MenuPanel;

// The chest the monsters left: the list fraTreasure (lstTreasure) offers to inspect it, cast
// ＤＩＳＢＡ, disarm it by naming the trap, open it or walk away; the party panel picks who does
// it. A trap name read off the chest shows in lblTreasure until tmrTreasure hides it again. The
// screen stays until the chest is opened or left.
class ChestScene final : public Scene {
  public:
    explicit ChestScene(const SceneStage& stage);
    std::string_view Name() const override { return "chest"; }
    // The victory's music plays on.
    std::optional<int> Music() const override { return std::nullopt; }
    // Comes in with every line offered, the first selected.
    void Enter() override;
    void Leave() override;
    void Layout(const LogicalScale& scale) override;
    void MemberChosen(int rosterSlot) override;
    // Escape or Backspace while a member is picked: back to the list.
    void PickCancelled() override;
    // A trap name is on view; the keys wait until it is hidden again.
    bool MovingOn() const override;

  private:
    using Action = std::function<ChestResult(Game&, int position)>;
    void LineChosen(int row);
    void Show(const ChestResult& result);
    // The trap's name read off the chest stays a moment, then the list takes the keys again.
    void ShowName(const std::string& name);
    void HideName();
    void BackToTheList();
    // The party walks away from a closed chest.
    void Walk();
    // The chest is behind the party: a floor event's battle may go on, or the maze is back.
    void Depart();
    MenuPanel* treasure_;
    QLabel* lblTreasure_;
    QTimer* tmrTreasure_;
    Action pending_;
};

}  // namespace zem

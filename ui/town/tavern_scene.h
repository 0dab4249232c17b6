#pragma once

#include "ui/menu_scene.h"

namespace zem {

// The tavern (fraGilgamesh): the party is formed here. Removing and inspecting pick the member
// from the party panel.
class TavernScene final : public MenuScene {
  public:
    explicit TavernScene(const SceneStage& stage);

    std::string_view Name() const override { return "tavern"; }
    std::optional<int> Music() const override { return MusicScene::kTavern; }
    void Enter() override;
    void MemberChosen(int rosterSlot) override;
    void PickCancelled() override;

  private:
    // What the party panel is picking a member for.
    enum class Pick { kRemove, kInspect };

    void CarryOut(int row) override;
    void PickMember(Pick pick);
    void Inspect(int rosterSlot);
    void BackToMenu();

    Pick pick_ = Pick::kInspect;
};

}  // namespace zem

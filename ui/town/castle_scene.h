#pragma once

#include "ui/menu_scene.h"

namespace zem {

// The castle (fraVorlaine): the town's menu, leading to its places and to the edge of town.
class CastleScene final : public MenuScene {
  public:
    explicit CastleScene(const SceneStage& stage);

    std::string_view Name() const override { return "castle"; }
    std::optional<int> Music() const override { return MusicScene::kTown; }
    // Shows the party as it stands, whatever place it comes back from.
    void Enter() override;

  private:
    void CarryOut(int row) override;
};

}  // namespace zem

#pragma once

#include "ui/menu_scene.h"

namespace zem {

// The edge of town (fraEdgeOfTowm): the training grounds, the tower, the settings and the way out
// of the game.
class EdgeOfTownScene final : public MenuScene {
  public:
    explicit EdgeOfTownScene(const SceneStage& stage);

    std::string_view Name() const override { return "edge of town"; }
    std::optional<int> Music() const override { return MusicScene::kEdgeOfTown; }

  private:
    void CarryOut(int row) override;
    void ResumeExpedition();
};

}  // namespace zem

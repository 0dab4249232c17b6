#pragma once

#include "ui/menu_scene.h"

namespace zem {

// The castle (fraVorlaine): the town's menu, leading to its places and to the edge of town.
class CastleScene final : public MenuScene {
  public:
    explicit CastleScene(const SceneStage& stage);

    std::string_view Name() const override { return "castle"; }
    std::optional<int> Music() const override { return MusicScene::kTown; }

  private:
    void CarryOut(int row) override;
};

}  // namespace zem

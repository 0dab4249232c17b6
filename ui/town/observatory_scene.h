#pragma once

#include "ui/menu_scene.h"

namespace zem {

// The observatory (fraRank): the record screens, the fusion workshop, and the way back.
class ObservatoryScene final : public MenuScene {
  public:
    explicit ObservatoryScene(const SceneStage& stage);

    std::string_view Name() const override { return "observatory"; }
    std::optional<int> Music() const override { return MusicScene::kObservatory; }

  private:
    void CarryOut(int row) override;
};

}  // namespace zem

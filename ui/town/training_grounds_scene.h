#pragma once

#include <cstdint>

#include "ui/scene.h"

namespace zem {

class CaptionedList;
class CharacterMaker;
class MenuPanel;

// The training grounds: panels of the main window where characters are made, looked at, deleted,
// put in order, renamed and retrained. The menu fraProvingGrounds leads to the roster window and
// to the panels of character making (CharacterMaker) and of retraining (fraClassChange).
class TrainingGroundsScene final : public Scene {
  public:
    explicit TrainingGroundsScene(const SceneStage& stage);

    std::string_view Name() const override { return "training grounds"; }
    std::optional<int> Music() const override { return MusicScene::kTrainingGrounds; }
    // Shows the menu with its first line selected (the edge of town has dissolved the party).
    void Enter() override;
    void Leave() override;
    // The menu, and the panels that take its place, in the town's place; the bonus panel at 10 %
    // of the width and 20 % of the height, the class panel beside it.
    void Layout(const LogicalScale& scale) override;

  private:
    void CarryOutLine(int row);
    void Create();
    void View();
    void PutInOrder();
    void StartClassChange();
    void OfferClasses(int rosterSlot);
    void ClassChangeChosen(std::int32_t classBit);
    void EndClassChange();
    void ReturnToMenu();

    MenuPanel* menu_;
    CharacterMaker* maker_;
    CaptionedList* fraClassChange_;
    int retrainingSlot_ = 0;
};

}  // namespace zem

#pragma once

#include "ui/scene.h"

namespace zem {

class MenuPanel;

// The inn: the party panel picks a guest, the room list fraINN (lstINN) a room. After every stay
// the next member is offered, so a whole party goes to bed by pressing Enter again and again.
class InnScene final : public Scene {
  public:
    explicit InnScene(const SceneStage& stage);

    std::string_view Name() const override { return "inn"; }
    std::optional<int> Music() const override { return MusicScene::kInn; }
    // Comes in with the rooms waiting and the party panel picking the first guest.
    void Enter() override;
    void Leave() override;
    void Layout(const LogicalScale& scale) override;
    void MemberChosen(int rosterSlot) override;
    // Escape or Backspace while a guest is picked: the inn is left.
    void PickCancelled() override;

  private:
    void RoomChosen(int row);
    // Back to choosing a guest, with party member `row` selected.
    void ChooseGuest(int row);
    // Where the guest stands in the marching order now, or -1.
    int GuestRow() const;
    void Exit();

    MenuPanel* rooms_;
    int guestSlot_ = 0;
};

}  // namespace zem

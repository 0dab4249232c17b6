#pragma once

#include <vector>

#include "town/shop.h"
#include "ui/scene.h"

namespace zem {

class ListPanel;
class MenuPanel;

// The shop serves one party member at a time: the party panel picks the customer, the service menu
// fraShop (lstShop) what to do, the category menu fraBuy (lstBuy) what kind of goods to look at,
// and the item list fraShopItem (lstShopItem) the item. Escape and Backspace go back one level.
class ShopScene final : public Scene {
  public:
    explicit ShopScene(const SceneStage& stage);

    std::string_view Name() const override { return "shop"; }
    std::optional<int> Music() const override { return MusicScene::kShop; }
    // Comes in with the party panel picking the customer.
    void Enter() override;
    void Leave() override;
    // Every panel stands in the town's place.
    void Layout(const LogicalScale& scale) override;
    // The party panel picked the customer.
    void MemberChosen(int rosterSlot) override;
    // Escape or Backspace while the customer is picked: the shop is left.
    void PickCancelled() override;

  private:
    void ServiceChosen(int row);
    void CategoryChosen(int row);
    void ItemChosen(int value);
    void ItemListBackedOut();
    void StartBuying();
    void StartSelling();
    void StartLiftingCurses();
    void StartIdentifying();
    // Lists the items for `deal` from the top; false when there is nothing to list.
    bool BeginDeal(ShopDeal deal);
    // Fills the item list with `lines`; false when there are none.
    bool FillItems(const std::vector<SelectionLine>& lines);
    void ShowItems(const QString& prompt);
    void BackToServices();
    void ChooseCustomer();
    Character& Customer();

    MenuPanel* services_;
    MenuPanel* categories_;
    ListPanel* items_;
    ShopDeal deal_ = ShopDeal::kBuy;
    int kind_ = 0;
    int categoryRow_ = 0;
    int customerSlot_ = 0;
};

}  // namespace zem

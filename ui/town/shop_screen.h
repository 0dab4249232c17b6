#pragma once

#include <QObject>
#include <QRect>
#include <vector>

#include "town/shop.h"
#include "ui/town/town_place.h"

class QWidget;

namespace zem {

class ListPanel;
class MenuPanel;

// The shop serves one party member at a time: the party list picks the customer, the service menu
// fraShop (lstShop) what to do, the category menu fraBuy (lstBuy) what kind of goods to look at,
// and the item list fraShopItem (lstShopItem) the item. Escape and Backspace go back one level.
class ShopScreen final : public QObject {
    Q_OBJECT

  public:
    // The panels are children of `window`.
    ShopScreen(QWidget* window, const TownPlace& town);

    // Comes in with the party list picking the customer (the caller has let the party in and
    // played the music).
    void Open();
    // The party list picked the member in roster slot `rosterSlot`.
    void CustomerChosen(int rosterSlot);
    // Escape or Backspace on the party list: the shop is left.
    void Leave();
    // Every panel stands at `area`, in pixels.
    void Layout(const QRect& area);

  signals:
    // The shop closed; the castle is due.
    void Left();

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

    TownPlace town_;
    MenuPanel* services_;
    MenuPanel* categories_;
    ListPanel* items_;
    ShopDeal deal_ = ShopDeal::kBuy;
    int kind_ = 0;
    int categoryRow_ = 0;
    int customerSlot_ = 0;
};

}  // namespace zem

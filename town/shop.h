#pragma once

#include <string>
#include <vector>

#include "game/game.h"
#include "game/ui.h"

namespace zem {

// The shop serves one customer (a party member, by roster slot) at a time. The lists are built
// afresh after every deal; a list that comes back empty sends the screen back a level. Every line
// is in full width and carries the item number (buying) or the item slot (everything else). A deal
// that goes through is saved at once; a refusal changes nothing.

// The label when the customer comes in, and whenever the service menu comes back.
std::string ShopWelcome(const Character& customer);
std::string ShopServiceGreeting(const Character& customer);
// The label while buying, with the customer's gold.
std::string ShopBuyPrompt(const Character& customer);

// Items of `kind` in stock, in number order, marked "＃" when the customer cannot use them.
std::vector<SelectionLine> ShopStockLines(const Game& game, const Character& customer, int kind);
// Buys one `item` for the customer: refuses for want of gold or room, else pays, takes one from
// the stock, counts the item as obtained and says so. An item the customer cannot use comes marked
// ItemFlag::kCannotEquip.
void BuyItem(Game& game, int customerSlot, int item);

// The customer's filled slots with the shop's offer for each.
std::vector<SelectionLine> SaleLines(const Game& game, const Character& customer);
// Sells one of the item in `itemSlot` unless it is cursed, equipped or an event item; the stock
// takes it back.
void SellItem(Game& game, int customerSlot, int itemSlot);

// The customer's cursed slots, and its unidentified ones.
std::vector<SelectionLine> CursedLines(const Game& game, const Character& customer);
std::vector<SelectionLine> UnidentifiedLines(const Game& game, const Character& customer);
// Destroys the cursed item in `itemSlot` for half its price, taking its armour class and
// regeneration off the customer.
void LiftCurse(Game& game, int customerSlot, int itemSlot);
// The customer has no cursed item (left): says so and clears the cursed state.
void NoCurseToLift(Game& game, int customerSlot);
// Identifies the item in `itemSlot` for half its price.
void IdentifyAtShop(Game& game, int customerSlot, int itemSlot);

// The whole party's gold goes to the customer; says how much that is.
void CollectPartyGold(Game& game, int customerSlot);

// What the shop's item list is for.
enum class ShopDeal { kBuy, kSell, kLiftCurse, kIdentify };

// The item list of `deal` for the customer. Buying lists the stock of item `kind`; the other deals
// ignore it.
std::vector<SelectionLine> DealLines(const Game& game, int customerSlot, ShopDeal deal, int kind);

// The list a deal starts with. When it is empty the player is told why: nothing of the kind in
// stock, nothing to sell, nothing unidentified, or no curse to lift (NoCurseToLift).
std::vector<SelectionLine> StartDeal(Game& game, int customerSlot, ShopDeal deal, int kind);

// Carries out `deal` on the chosen line's value (an item number when buying, else an item slot)
// and gives the list to show next. Lifting the last curse is told like finding none; any other
// deal that empties the list has already thanked the customer.
std::vector<SelectionLine> CarryOutDeal(Game& game, int customerSlot, ShopDeal deal, int kind,
                                        int value);

}  // namespace zem

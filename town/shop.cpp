/*
 * Serves one roster customer at a time. Each public deal looks the customer up by roster slot,
 * checks the slot or the stock, moves gold between the float purse and 64-bit prices, then saves
 * and tells the player through CloseDeal. DealLines builds each deal's list from the customer's
 * slots or the shop's stock. StartDeal explains an empty opening list, and CarryOutDeal runs the
 * chosen line and rebuilds the list from the changed state. Stock counts live in the save, indexed
 * by item number from 1 to below kItemTallySize.
 */
#include "town/shop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/full_width.h"
#include "core/item_slots.h"
#include "core/text_layout.h"
#include "game/party_rules.h"
#include "game/selection.h"
#include "game/session.h"
#include "items/derived_values.h"
#include "items/usability.h"

namespace zem {
namespace {

constexpr std::string_view kShopkeeper = "マルドゥーク亭主";
constexpr std::string_view kTooPoorForService = "お金が足りませんよ\nもっと稼いできて下さい";
// Item kind that RefusesToBuy turns away.
constexpr std::int16_t kEventItemKind = 11;

// A damaged price never makes the shop pay the customer for taking its goods.
std::int64_t PriceOf(const ItemDef* item) {
    return item != nullptr ? std::max<std::int64_t>(item->price, 0) : 0;
}

// What selling an identified item brings, and what lifting its curse or identifying it costs.
std::int64_t HalfPrice(const ItemDef* item) {
    // Integer division rounds down: a price of 301 gives 150, and a price of 1 gives 0, so such an
    // item is served for nothing.
    return PriceOf(item) / 2;
}

bool CanAfford(const Character& customer, std::int64_t amount) {
    // Both sides are compared as doubles, so a 64-bit price is not first narrowed to float.
    return static_cast<double>(customer.gold) >= static_cast<double>(amount);
}

void AddGold(Character& character, std::int64_t amount) {
    // Adds in double and narrows to float only at the end; a negative amount takes gold off, as
    // ChargeFee and BuyItem use it.
    character.gold = static_cast<float>(static_cast<double>(character.gold) + amount);
}

// Gold counted as a whole 32-bit number, as the shop counts the party's purses.
std::int64_t WholeGold(float gold) {
    // A NaN or infinite purse counts as nothing. Any other purse is clamped to the 32-bit range
    // before rounding, so llround cannot overflow and 5e9 counts as 2147483647.
    if (!std::isfinite(gold))
        return 0;
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    return std::llround(std::clamp<double>(gold, kLowest, kHighest));
}

// The gold line of the buying label: the whole number, "０" for an empty purse.
std::string GoldDigits(float gold) {
    // The largest finite float has 39 digits, so 64 bytes hold any purse that "%.0f" prints.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::isfinite(gold) ? static_cast<double>(gold) : 0.0);
    return text;
}

// The shop's count of `item`, or nullptr for a number outside the stock.
std::int32_t* StockOf(Game& game, int item) {
    // Callers must check for nullptr; index 0 is never a stock.
    return item >= 1 && item < kItemTallySize ? &game.save.shopStock[item] : nullptr;
}

// A sold item goes back on the shelf. A negative count is not a stock at all (such numbers are
// never for sale), so it is left alone.
void ReturnToStock(Game& game, int item) {
    std::int32_t* stock = StockOf(game, item);
    // The upper bound keeps the increment from overflowing the 32-bit count.
    if (stock != nullptr && *stock >= 0 && *stock < std::numeric_limits<std::int32_t>::max())
        ++*stock;
}

bool IsFilledSlot(const Character& character, int slot) {
    // Slots run from 1 to kItemSlots, and an item number of 0 means the slot is empty.
    return slot >= 1 && slot <= kItemSlots && character.items[slot] != 0;
}

bool HasItems(const Character& character) {
    // Starts at element 1 because slot numbering never uses element 0.
    return std::any_of(character.items.begin() + 1, character.items.end(),
                       [](std::int16_t item) { return item != 0; });
}

const ItemDef* ItemIn(const Game& game, const Character& character, int slot) {
    return game.database.items.Find(character.items[slot]);
}

std::string TwoDigits(int number) {
    // Slot 7 becomes "07", so one- and two-digit slots take the same width.
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string StockLine(const ItemDef& item, bool usable) {
    // The mark is appended after the full-width conversion, and is already full width itself.
    return ToFullWidth(AlignLeft(item.name, 20) + "   " +
                       AlignRight(std::to_string(PriceOf(&item)), 8)) +
           (usable ? "　" : "＃");
}

std::int64_t SaleOffer(const Game& game, const Character& customer, int slot) {
    // An unidentified item fetches a flat 1 gold whatever its price. An identified one fetches
    // half price, so a 301 price offers 150.
    if (customer.itemFlags[slot] & ItemFlag::kUnidentified)
        return 1;
    return HalfPrice(ItemIn(game, customer, slot));
}

std::string QuantityColumn(const Game& game, const Character& customer, int slot) {
    const ItemDef* item = ItemIn(game, customer, slot);
    // Only stackable kinds show a count such as "3×"; every other kind gets a blank column.
    if (item == nullptr || !IsStackable(item->kind))
        return "   ";
    return std::to_string(customer.itemCounts[slot]) + "×";
}

std::string SaleLine(const Game& game, const Character& customer, int slot) {
    return ToFullWidth(TwoDigits(slot) + " " + AlignLeft(ItemSlotName(game, customer, slot), 18) +
                       "  " + QuantityColumn(game, customer, slot) +
                       AlignRight(std::to_string(SaleOffer(game, customer, slot)), 8));
}

// The slots carrying `flag`, each as its number and name.
std::vector<SelectionLine> FlaggedLines(const Game& game, const Character& customer,
                                        std::int16_t flag) {
    std::vector<SelectionLine> lines;
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        // Any set bit of `flag` is enough to list the slot.
        if (customer.items[slot] != 0 && (customer.itemFlags[slot] & flag)) {
            lines.push_back({ToFullWidth(TwoDigits(slot) + " " +
                                         AlignLeft(ItemSlotName(game, customer, slot), 20) + "  "),
                             slot});
        }
    }
    return lines;
}

// The shop will not take what is stuck to the customer, worn, or wanted by the story; says which.
bool RefusesToBuy(Game& game, const Character& customer, int slot) {
    const std::int16_t flags = customer.itemFlags[slot];
    const ItemDef* item = ItemIn(game, customer, slot);
    std::string_view refusal;
    // The order decides the message: a cursed item that is also worn is told it is cursed.
    if (flags & ItemFlag::kCursed)
        refusal = "呪われてますよ";
    else if (flags & ItemFlag::kPositionMask)
        refusal = "装備してるものは引き取れませんよ";
    else if (item != nullptr && item->kind == kEventItemKind)
        refusal = "それはうちじゃ引き取れないよ";
    if (refusal.empty())
        return false;
    game.ui.Notice("", refusal);
    return true;
}

// Takes the fee of a service; false, with the keeper's complaint, when the customer cannot pay.
bool ChargeFee(Game& game, Character& customer, std::int64_t fee) {
    // Nothing is taken when the fee is refused, so the caller can simply stop.
    if (!CanAfford(customer, fee)) {
        game.ui.Notice(kShopkeeper, kTooPoorForService);
        return false;
    }
    AddGold(customer, -fee);
    return true;
}

// A worn item added its armour class and regeneration to the wearer (RecomputeDerivedValues);
// destroying it takes them off again. A cursed item no longer worn (a class change takes
// everything off) gives nothing, so there is nothing to take.
void TakeOffWornItem(Character& customer, const ItemDef& item) {
    customer.baseAC -= item.armourClass;
    customer.regeneration = static_cast<std::int16_t>(customer.regeneration - item.regeneration);
}

// Every deal that goes through is saved at once, as the town's other services save theirs.
void CloseDeal(Game& game, std::string_view title, std::string_view text) {
    // The save is written before the notice is shown, so the deal is already stored while the
    // player reads it.
    SaveGame(game);
    game.ui.Notice(title, text);
}

}  // namespace

std::string ShopWelcome(const Character& customer) {
    return "いらっしゃい　" + customer.name + "　さん　今日は何のようだい？";
}

std::string ShopServiceGreeting(const Character& customer) {
    return "いらっしゃい " + customer.name + "　さん   今日はどのようなご用件で？";
}

std::string ShopBuyPrompt(const Character& customer) {
    return "何をお買い上げですか？\n所持金 " + ToFullWidth(GoldDigits(customer.gold)) +
           "\nＥｎｔｅｒで購入  Ｅｓｃ or ＢＳで抜ける";
}

std::vector<SelectionLine> ShopStockLines(const Game& game, const Character& customer, int kind) {
    std::vector<SelectionLine> lines;
    for (int number = 1; number < kItemTallySize; ++number) {
        const ItemDef* item = game.database.items.Find(number);
        // Only stock counts above zero are listed, and each line carries the item number for
        // BuyItem.
        if (item != nullptr && item->kind == kind && game.save.shopStock[number] > 0)
            lines.push_back({StockLine(*item, CanUseItem(*item, customer)), number});
    }
    return lines;
}

void BuyItem(Game& game, int customerSlot, int item) {
    Character* customer = FindRosterCharacter(game, customerSlot);
    const ItemDef* definition = game.database.items.Find(item);
    std::int32_t* stock = StockOf(game, item);
    // An unknown customer, an unknown or out-of-range item, or an empty shelf ends the purchase
    // without a word.
    if (customer == nullptr || definition == nullptr || stock == nullptr || *stock <= 0)
        return;
    if (!CanAfford(*customer, PriceOf(definition))) {
        game.ui.Notice("", "お金が足りませんよ");
        return;
    }
    // An item the customer cannot use is still sold, only flagged.
    const std::int16_t flags = CanUseItem(*definition, *customer) ? 0 : ItemFlag::kCannotEquip;
    // Room is checked before any gold or stock moves, so a full pack leaves both untouched.
    if (AddItemToCharacter(*customer, static_cast<std::int16_t>(item), definition->kind, flags,
                           1) == Placed::kNothing) {
        game.ui.Notice("", "アイテムが一杯ですよ\n何か売って下さい");
        return;
    }
    AddGold(*customer, -PriceOf(definition));
    --*stock;
    // This tally feeds the collection records, so a bought item counts as obtained.
    ++game.save.itemsObtained[static_cast<std::size_t>(item)];
    CloseDeal(game, "",
              *stock > 0 ? "まいどありっ\n他にも何かいかがですか？"
                         : "まいどありっ\nこれが最後の一つですよ");
}

std::vector<SelectionLine> SaleLines(const Game& game, const Character& customer) {
    std::vector<SelectionLine> lines;
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (customer.items[slot] != 0)
            lines.push_back({SaleLine(game, customer, slot), slot});
    }
    return lines;
}

void SellItem(Game& game, int customerSlot, int itemSlot) {
    Character* customer = FindRosterCharacter(game, customerSlot);
    if (customer == nullptr || !IsFilledSlot(*customer, itemSlot) ||
        RefusesToBuy(game, *customer, itemSlot)) {
        return;
    }
    // Read before RemoveItems, which may empty the slot.
    const int item = customer->items[itemSlot];
    // The offer is computed before the removal, because SaleOffer reads the slot's flags and item.
    AddGold(*customer, SaleOffer(game, *customer, itemSlot));
    RemoveItems(*customer, itemSlot, 1);
    // Derived values are recomputed from what the customer still carries.
    RecomputeDerivedValues(game.database, *customer);
    ReturnToStock(game, item);
    CloseDeal(game, "",
              HasItems(*customer) ? "まいどありっ\n他にも何か売ってください" : "まいどありっ");
}

std::vector<SelectionLine> CursedLines(const Game& game, const Character& customer) {
    return FlaggedLines(game, customer, ItemFlag::kCursed);
}

std::vector<SelectionLine> UnidentifiedLines(const Game& game, const Character& customer) {
    return FlaggedLines(game, customer, ItemFlag::kUnidentified);
}

void LiftCurse(Game& game, int customerSlot, int itemSlot) {
    Character* customer = FindRosterCharacter(game, customerSlot);
    if (customer == nullptr || !IsFilledSlot(*customer, itemSlot) ||
        (customer->itemFlags[itemSlot] & ItemFlag::kCursed) == 0) {
        return;
    }
    const ItemDef* item = ItemIn(game, *customer, itemSlot);
    // The fee is charged before anything is destroyed, so a refused fee keeps the item. A missing
    // definition makes HalfPrice 0.
    if (!ChargeFee(game, *customer, HalfPrice(item)))
        return;
    // Read before RemoveItems clears the slot's flags.
    const bool worn = (customer->itemFlags[itemSlot] & ItemFlag::kPositionMask) != 0;
    RemoveItems(*customer, itemSlot, customer->itemCounts[itemSlot]);  // the whole slot
    // The definition lives in the database, so the pointer outlives the emptied slot.
    if (worn && item != nullptr)
        TakeOffWornItem(*customer, *item);
    CloseDeal(game, kShopkeeper, "呪いを解きました");
}

void NoCurseToLift(Game& game, int customerSlot) {
    game.ui.Notice("", "アンタ，呪われた装備してないよ");
    if (Character* customer = FindRosterCharacter(game, customerSlot))
        customer->conditions &= ~Condition::kCursedByEquipment;
}

void IdentifyAtShop(Game& game, int customerSlot, int itemSlot) {
    Character* customer = FindRosterCharacter(game, customerSlot);
    if (customer == nullptr || !IsFilledSlot(*customer, itemSlot) ||
        (customer->itemFlags[itemSlot] & ItemFlag::kUnidentified) == 0) {
        return;
    }
    if (!ChargeFee(game, *customer, HalfPrice(ItemIn(game, *customer, itemSlot))))
        return;
    customer->itemFlags[itemSlot] =
        static_cast<std::int16_t>(customer->itemFlags[itemSlot] & ~ItemFlag::kUnidentified);
    CloseDeal(game, kShopkeeper, "識別できました");
}

void CollectPartyGold(Game& game, int customerSlot) {
    Character* customer = FindRosterCharacter(game, customerSlot);
    if (customer == nullptr)
        return;
    std::int64_t total = 0;
    // The customer is a party member too, so their purse is zeroed and then counted back in
    // through the total. For example, purses of 100.6 and 50 gather 101 + 50 = 151.
    ForEachPartyMember(game, [&total](Character& member) {
        total += WholeGold(member.gold);
        member.gold = 0;
    });
    AddGold(*customer, total);
    CloseDeal(game, "", "お金を一人占めしました\n" + FullWidthNumber(total) + "Ｇ持っています");
}

std::vector<SelectionLine> DealLines(const Game& game, int customerSlot, ShopDeal deal, int kind) {
    const Character* customer = FindRosterCharacter(game, customerSlot);
    if (customer == nullptr)
        return {};
    switch (deal) {
        case ShopDeal::kBuy:
            return ShopStockLines(game, *customer, kind);
        case ShopDeal::kSell:
            return SaleLines(game, *customer);
        case ShopDeal::kLiftCurse:
            return CursedLines(game, *customer);
        case ShopDeal::kIdentify:
            return UnidentifiedLines(game, *customer);
    }
    // Reached only by a ShopDeal value outside the four enumerators.
    return {};
}

std::vector<SelectionLine> StartDeal(Game& game, int customerSlot, ShopDeal deal, int kind) {
    std::vector<SelectionLine> lines = DealLines(game, customerSlot, deal, kind);
    if (!lines.empty())
        return lines;
    switch (deal) {
        case ShopDeal::kBuy:
            game.ui.Notice("", "その種類は在庫がありません");
            break;
        case ShopDeal::kSell:
            game.ui.Notice("", "アンタ，売れるもの何も持ってないよ");
            break;
        case ShopDeal::kLiftCurse:
            NoCurseToLift(game, customerSlot);
            break;
        case ShopDeal::kIdentify:
            game.ui.Notice("", "どれも識別されてるよ");
            break;
    }
    // Still empty here; the notice has told the player why.
    return lines;
}

std::vector<SelectionLine> CarryOutDeal(Game& game, int customerSlot, ShopDeal deal, int kind,
                                        int value) {
    switch (deal) {
        case ShopDeal::kBuy:
            BuyItem(game, customerSlot, value);
            break;
        case ShopDeal::kSell:
            SellItem(game, customerSlot, value);
            break;
        case ShopDeal::kLiftCurse:
            LiftCurse(game, customerSlot, value);
            break;
        case ShopDeal::kIdentify:
            IdentifyAtShop(game, customerSlot, value);
            break;
    }
    // Rebuilt from the changed state, so a sold or destroyed item has already left the list.
    std::vector<SelectionLine> lines = DealLines(game, customerSlot, deal, kind);
    // Once the last cursed item is destroyed, the cursed condition is cleared as well.
    if (lines.empty() && deal == ShopDeal::kLiftCurse)
        NoCurseToLift(game, customerSlot);
    return lines;
}

}  // namespace zem

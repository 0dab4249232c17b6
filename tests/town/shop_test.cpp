/*
 * Exercises the shop: the selection lists built for a customer, the single buy, sell,
 * curse-lifting and identifying deals, and StartDeal and CarryOutDeal, which pick a list for a
 * ShopDeal and show a notice when it comes out empty. SetUp defines a fixed set of items, sets the
 * staff's stock to -1 and seats one customer in slot 1. Each test then writes save.shopStock and
 * the customer's slots directly before calling. Results are read from the roster, the stock and
 * ui.Calls(); deals that save are also checked through Reload(), and refused deals are checked
 * with Saved() to show they wrote nothing.
 */
#include "town/shop.h"

#include "items/derived_values.h"
#include "tests/town/town_fixture.h"

namespace zem {
namespace {

namespace ItemNumber {
constexpr int kMail = 4;          // armour, AC -2
constexpr int kPotion = 6;        // stacks
constexpr int kDagger = 11;       // anybody's
constexpr int kKatana = 28;       // samurai and ninja only
constexpr int kClub = 29;         // out of stock
constexpr int kStaff = 30;        // negative stock
constexpr int kPebble = 31;       // priced 1
constexpr int kCursedMail = 190;  // AC -3, regeneration 2
constexpr int kKey = 300;         // an event item
}  // namespace ItemNumber

// The roster slot the fixture seats the customer in.
constexpr int kCustomer = 1;

// `count` ideographic spaces, the blank of full-width lines.
std::string Blanks(int count) {
    std::string blanks;
    for (int i = 0; i < count; ++i)
        blanks += "　";
    return blanks;
}

// The display text of each selection line, in order.
std::vector<std::string> Texts(const std::vector<SelectionLine>& lines) {
    std::vector<std::string> texts;
    for (const SelectionLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

// The value of each line: an item number for stock lines, and a slot number for sale, cursed and
// unidentified lines.
std::vector<int> Values(const std::vector<SelectionLine>& lines) {
    std::vector<int> values;
    for (const SelectionLine& line : lines)
        values.push_back(line.value);
    return values;
}

class ShopTest : public testing::TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        // DefineItem returns the entry, so a field such as armourClass can be set on the same
        // line.
        DefineItem(ItemNumber::kMail, "革鎧", "鎧", 3, 50).armourClass = -2;
        DefineItem(ItemNumber::kPotion, "薬草水", "小瓶", 8, 25);
        DefineItem(ItemNumber::kDagger, "短剣", "剣", 1, 20);
        DefineItem(ItemNumber::kKatana, "打刀", "刀", 1, 900).classMask = 256 | 1024;
        DefineItem(ItemNumber::kClub, "棍棒", "棒", 1, 10);
        DefineItem(ItemNumber::kStaff, "杖", "杖", 1, 15);
        DefineItem(ItemNumber::kPebble, "石ころ", "石", 1, 1);
        ItemDef& cursed = DefineItem(ItemNumber::kCursedMail, "呪縛の鎧", "鎧", 3, 301);
        cursed.armourClass = -3;
        cursed.regeneration = 2;
        DefineItem(ItemNumber::kKey, "塔の鍵", "鍵", 11, 500);
        // Every other item's stock stays as the fixture left it, which the refused-sale rows
        // expect to be 0.
        stock(ItemNumber::kStaff) = -1;
        Join(kCustomer, "アン").sex = 1;
    }

    // Usable by everybody unless the test narrows a mask.
    ItemDef& DefineItem(int number, const std::string& name, const std::string& altName,
                        std::int16_t kind, std::int32_t price) {
        ItemDef& item = *game.database.items.Find(number);
        item.number = static_cast<std::int16_t>(number);
        item.name = name;
        item.altName = altName;
        item.kind = kind;
        item.price = price;
        item.raceMask = 2047;
        item.sexMask = 3;
        item.alignmentMask = 7;
        item.classMask = 61439;
        return item;
    }

    // Writes item, flags and stack count into one customer slot; the tests read item 0 as an
    // emptied slot.
    void Give(int slot, int item, std::int16_t flags = 0, std::int16_t count = 0) {
        customer().items[slot] = static_cast<std::int16_t>(item);
        customer().itemFlags[slot] = flags;
        customer().itemCounts[slot] = count;
    }
    // Slots run from 1 to kItemSlots inclusive, so starting at kItemSlots + 1 fills nothing.
    void FillEverySlotFrom(int firstSlot) {
        for (int slot = firstSlot; slot <= kItemSlots; ++slot)
            Give(slot, ItemNumber::kDagger);
    }

    Character& customer() { return game.roster()[kCustomer]; }
    std::int32_t& stock(int item) { return game.save.shopStock[item]; }
    // Returns an empty string when nothing has been shown yet.
    std::string LastCall() const { return ui.Calls().empty() ? "" : ui.Calls().back(); }
};

TEST_F(ShopTest, StockLinesListTheKindInStockAndMarkWhatTheCustomerCannotUse) {
    stock(ItemNumber::kDagger) = 3;
    stock(ItemNumber::kKatana) = 1;
    stock(ItemNumber::kMail) = 5;  // another kind
    stock(ItemNumber::kClub) = 0;

    const std::vector<SelectionLine> lines = ShopStockLines(game, customer(), 1);

    // Only kind 1 items with stock above 0 are listed: the mail is another kind and the club is
    // out of stock. Prices are right-aligned, and the last column is ＃ for an item the customer
    // cannot use and a blank otherwise.
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                                "短剣" + Blanks(18 + 3 + 6) + "２０" + "　",
                                "打刀" + Blanks(18 + 3 + 5) + "９００" + "＃",
                            }));
    EXPECT_EQ(Values(lines), (std::vector<int>{ItemNumber::kDagger, ItemNumber::kKatana}));
}

TEST_F(ShopTest, BuyingPaysTakesOneFromTheStockAndIsSaved) {
    stock(ItemNumber::kDagger) = 2;
    customer().gold = 20;

    // The dagger's price of 20 uses all 20 gold; stock goes from 2 to 1, and the item lands in
    // slot 1 with flags 0.
    BuyItem(game, kCustomer, ItemNumber::kDagger);

    EXPECT_EQ(customer().items[1], ItemNumber::kDagger);
    EXPECT_EQ(customer().itemFlags[1], 0);
    EXPECT_EQ(customer().gold, 0);
    EXPECT_EQ(stock(ItemNumber::kDagger), 1);
    EXPECT_EQ(ui.Calls(),
              std::vector<std::string>{"NOTICE |まいどありっ\n他にも何かいかがですか？"});
    const SaveState saved = Reload();
    EXPECT_EQ(saved.shopStock[ItemNumber::kDagger], 1);
    EXPECT_EQ(saved.roster[kCustomer].items[1], ItemNumber::kDagger);
}

TEST_F(ShopTest, APurchaseCountsTheItemAsObtainedAndARefusalDoesNot) {
    stock(ItemNumber::kDagger) = 5;
    customer().gold = 20;

    BuyItem(game, kCustomer, ItemNumber::kDagger);
    // With 0 gold left the second purchase is refused, so the tally stays at 1 in memory and in
    // the save.
    BuyItem(game, kCustomer, ItemNumber::kDagger);  // no gold left

    EXPECT_EQ(game.save.itemsObtained[ItemNumber::kDagger], 1);
    EXPECT_EQ(Reload().itemsObtained[ItemNumber::kDagger], 1);
}

TEST_F(ShopTest, BuyingTheLastOneSaysSoAndTheLineGoes) {
    stock(ItemNumber::kDagger) = 1;
    customer().gold = 100;

    // Buying the last one in stock swaps the usual follow-up line for a last-one line.
    BuyItem(game, kCustomer, ItemNumber::kDagger);

    EXPECT_EQ(LastCall(), "NOTICE |まいどありっ\nこれが最後の一つですよ");
    EXPECT_EQ(stock(ItemNumber::kDagger), 0);
    EXPECT_TRUE(ShopStockLines(game, customer(), 1).empty());
}

TEST_F(ShopTest, APurchaseRefusedForWantOfGoldOrRoomChangesNothing) {
    struct Case {
        float gold;
        int firstFilledSlot;
        const char* notice;
    };
    // 19 gold is one short of the dagger's 20. The first row has every slot empty; the second has
    // every slot full.
    const Case cases[] = {
        {19, kItemSlots + 1, "NOTICE |お金が足りませんよ"},
        {100, 1, "NOTICE |アイテムが一杯ですよ\n何か売って下さい"},
    };
    for (const Case& c : cases) {
        stock(ItemNumber::kDagger) = 2;
        customer().gold = c.gold;
        FillEverySlotFrom(c.firstFilledSlot);
        // The whole customer is compared, so a refusal may not touch gold, slots or anything else.
        const Character before = customer();

        BuyItem(game, kCustomer, ItemNumber::kDagger);

        EXPECT_EQ(LastCall(), c.notice);
        EXPECT_EQ(customer(), before) << c.notice;
        EXPECT_EQ(stock(ItemNumber::kDagger), 2) << c.notice;
    }
    EXPECT_FALSE(Saved());
}

TEST_F(ShopTest, AStackingItemIsBoughtIntoItsStackEvenWithEverySlotFull) {
    stock(ItemNumber::kPotion) = 5;
    customer().gold = 25;
    Give(1, ItemNumber::kPotion, 0, 3);
    // Slot 1 already holds potions, so the purchase adds to that stack (count 3 becomes 4) instead
    // of needing a free slot.
    FillEverySlotFrom(2);

    BuyItem(game, kCustomer, ItemNumber::kPotion);

    EXPECT_EQ(customer().itemCounts[1], 4);
    EXPECT_EQ(customer().gold, 0);
    EXPECT_EQ(stock(ItemNumber::kPotion), 4);
}

TEST_F(ShopTest, AnItemTheCustomerCannotUseIsSoldMarkedAsSuch) {
    stock(ItemNumber::kKatana) = 1;
    customer().gold = 900;

    // The sale goes through, but the slot is flagged as unusable for this customer.
    BuyItem(game, kCustomer, ItemNumber::kKatana);

    EXPECT_EQ(customer().items[1], ItemNumber::kKatana);
    EXPECT_EQ(customer().itemFlags[1], ItemFlag::kCannotEquip);
}

TEST_F(ShopTest, SaleLinesShowSlotNameQuantityAndOffer) {
    Give(1, ItemNumber::kPotion, 0, 3);
    Give(2, ItemNumber::kKatana, ItemFlag::kUnidentified);
    Give(3, ItemNumber::kPebble);

    const std::vector<SelectionLine> lines = SaleLines(game, customer());

    // An unidentified item shows its altName and an offer of 1. Other offers are half the price
    // rounded down: three potions at 25 show 12 each, and the pebble priced 1 shows 0. A stack
    // also shows its count followed by ×.
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                                "０１　薬草水" + Blanks(15 + 2) + "３×" + Blanks(6) + "１２",
                                "０２　刀" + Blanks(17 + 2 + 3 + 7) + "１",
                                "０３　石ころ" + Blanks(15 + 2 + 3 + 7) + "０",
                            }));
    EXPECT_EQ(Values(lines), (std::vector<int>{1, 2, 3}));
}

TEST_F(ShopTest, TheShopWillNotBuyWhatIsCursedWornOrWantedByTheStory) {
    struct Case {
        int item;
        std::int16_t flags;
        const char* notice;
    };
    // Each refusal leaves the customer and the stock as they were.
    const Case cases[] = {
        {ItemNumber::kCursedMail, ItemFlag::kCursed | 3, "NOTICE |呪われてますよ"},
        {ItemNumber::kMail, 3, "NOTICE |装備してるものは引き取れませんよ"},
        {ItemNumber::kKey, 0, "NOTICE |それはうちじゃ引き取れないよ"},
    };
    for (const Case& c : cases) {
        Give(1, c.item, c.flags);
        const Character before = customer();

        SellItem(game, kCustomer, 1);

        EXPECT_EQ(LastCall(), c.notice);
        EXPECT_EQ(customer(), before) << c.notice;
        EXPECT_EQ(stock(c.item), 0) << c.notice;
    }
}

TEST_F(ShopTest, AnUnidentifiedItemSellsForOneGoldAndGoesOnTheShelf) {
    Give(1, ItemNumber::kKatana, ItemFlag::kUnidentified);
    Give(2, ItemNumber::kDagger);

    SellItem(game, kCustomer, 1);

    EXPECT_EQ(customer().gold, 1);
    EXPECT_EQ(customer().items[1], 0);
    // The sold item goes back on the shelf and reappears in the kind-1 stock list.
    EXPECT_EQ(stock(ItemNumber::kKatana), 1);
    EXPECT_EQ(Values(ShopStockLines(game, customer(), 1)), std::vector<int>{ItemNumber::kKatana});
    EXPECT_EQ(ui.Calls(),
              std::vector<std::string>{"NOTICE |まいどありっ\n他にも何か売ってください"});
    EXPECT_EQ(Reload().shopStock[ItemNumber::kKatana], 1);
}

TEST_F(ShopTest, AStackIsSoldOneAtATimeAndTheLastSaleJustThanks) {
    Give(1, ItemNumber::kPotion, 0, 2);

    SellItem(game, kCustomer, 1);
    EXPECT_EQ(customer().itemCounts[1], 1);
    // Each sale takes one from the stack at 12 gold. The final sale empties the slot and drops the
    // follow-up question.
    EXPECT_EQ(customer().gold, 12);
    EXPECT_EQ(LastCall(), "NOTICE |まいどありっ\n他にも何か売ってください");

    SellItem(game, kCustomer, 1);
    EXPECT_EQ(customer().items[1], 0);
    EXPECT_EQ(customer().gold, 24);
    EXPECT_EQ(stock(ItemNumber::kPotion), 2);
    EXPECT_EQ(LastCall(), "NOTICE |まいどありっ");
}

TEST_F(ShopTest, AnItemPricedOneSellsForNothingOnceIdentified) {
    Give(1, ItemNumber::kPebble);
    customer().gold = 5;

    SellItem(game, kCustomer, 1);

    // The item is still taken even though the offer is 0.
    EXPECT_EQ(customer().items[1], 0);
    EXPECT_EQ(customer().gold, 5);
}

TEST_F(ShopTest, ANegativeStockIsNeitherListedNorIncreased) {
    Give(1, ItemNumber::kStaff);

    SellItem(game, kCustomer, 1);

    // Half of 15 is paid, but the stock stays at -1 and is still not listed.
    EXPECT_EQ(customer().gold, 7);
    EXPECT_EQ(stock(ItemNumber::kStaff), -1);
    EXPECT_TRUE(ShopStockLines(game, customer(), 1).empty());
}

TEST_F(ShopTest, CursedAndUnidentifiedLinesShowSlotAndName) {
    Give(1, ItemNumber::kDagger);
    Give(2, ItemNumber::kCursedMail, ItemFlag::kCursed | 3);
    Give(3, ItemNumber::kKatana, ItemFlag::kUnidentified);

    const std::vector<SelectionLine> cursed = CursedLines(game, customer());
    const std::vector<SelectionLine> unidentified = UnidentifiedLines(game, customer());

    // Only the cursed item appears on the cursed list and only the unidentified one on the
    // unidentified list, each padded after the slot and name. The unidentified one is shown by its
    // altName.
    EXPECT_EQ(Texts(cursed), std::vector<std::string>{"０２　呪縛の鎧" + Blanks(16 + 2)});
    EXPECT_EQ(Values(cursed), std::vector<int>{2});
    EXPECT_EQ(Texts(unidentified), std::vector<std::string>{"０３　刀" + Blanks(19 + 2)});
    EXPECT_EQ(Values(unidentified), std::vector<int>{3});
}

TEST_F(ShopTest, LiftingACurseDestroysTheItemAndTakesOffWhatItGave) {
    Give(1, ItemNumber::kCursedMail, ItemFlag::kCursed | 3);
    // Works out the values with the cursed mail worn first, so there is something for the
    // curse-lifting to take off.
    RecomputeDerivedValues(game.database, customer());
    const Character wearing = customer();
    customer().gold = 200;

    LiftCurse(game, kCustomer, 1);

    EXPECT_EQ(customer().items[1], 0);
    EXPECT_EQ(customer().itemFlags[1], 0);
    // 150 is half the price of 301 rounded down, just as identifying the 900 katana costs 450.
    EXPECT_EQ(customer().gold, 200 - 150);
    // The item's -3 armour class and 2 regeneration are removed, and the result matches a full
    // recomputation without the item.
    EXPECT_EQ(customer().baseAC, wearing.baseAC + 3);
    EXPECT_EQ(customer().regeneration, wearing.regeneration - 2);
    // The same as if the values were worked out again without the item.
    Character recomputed = customer();
    RecomputeDerivedValues(game.database, recomputed);
    EXPECT_EQ(customer().baseAC, recomputed.baseAC);
    EXPECT_EQ(customer().regeneration, recomputed.regeneration);
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE マルドゥーク亭主|呪いを解きました"});
    EXPECT_EQ(Reload().roster[kCustomer].items[1], 0);
}

TEST_F(ShopTest, ACursedItemNoLongerWornTakesNothingOffWhenDestroyed) {
    customer().baseAC = 10;
    customer().regeneration = 1;
    customer().gold = 150;
    // With only the cursed flag set, the item counts as not worn, so destroying it leaves baseAC
    // and regeneration alone. 150 gold is exactly the fee.
    Give(1, ItemNumber::kCursedMail, ItemFlag::kCursed);

    LiftCurse(game, kCustomer, 1);

    EXPECT_EQ(customer().items[1], 0);
    EXPECT_EQ(customer().baseAC, 10);
    EXPECT_EQ(customer().regeneration, 1);
}

TEST_F(ShopTest, IdentifyingClearsTheMarkForHalfThePrice) {
    struct Case {
        int item;
        float gold;
        float goldAfter;
    };
    // 460 - 450 = 10. Half of the pebble's 1 rounds down to 0, so identifying it is free even with
    // no gold.
    const Case cases[] = {
        {ItemNumber::kKatana, 460, 10}, {ItemNumber::kPebble, 0, 0},  // half of 1 is nothing
    };
    for (const Case& c : cases) {
        Give(1, c.item, ItemFlag::kUnidentified | ItemFlag::kCannotEquip);
        customer().gold = c.gold;

        IdentifyAtShop(game, kCustomer, 1);

        // Only the unidentified mark is cleared; the cannot-equip mark stays.
        EXPECT_EQ(customer().itemFlags[1], ItemFlag::kCannotEquip) << c.item;
        EXPECT_EQ(customer().gold, c.goldAfter) << c.item;
        EXPECT_EQ(LastCall(), "NOTICE マルドゥーク亭主|識別できました");
    }
}

TEST_F(ShopTest, AServiceTheCustomerCannotPayForChangesNothing) {
    using Service = void (*)(Game&, int, int);
    struct Case {
        Service service;
        int item;
        std::int16_t flags;
        float gold;
    };
    // Each row is one gold short: 149 against 150 and 449 against 450.
    const Case cases[] = {
        {LiftCurse, ItemNumber::kCursedMail, ItemFlag::kCursed | 3, 149},
        {IdentifyAtShop, ItemNumber::kKatana, ItemFlag::kUnidentified, 449},
    };
    for (const Case& c : cases) {
        Give(1, c.item, c.flags);
        customer().gold = c.gold;
        const Character before = customer();

        c.service(game, kCustomer, 1);

        EXPECT_EQ(customer(), before) << c.item;
        EXPECT_EQ(LastCall(), "NOTICE マルドゥーク亭主|お金が足りませんよ\nもっと稼いできて下さい");
    }
    EXPECT_FALSE(Saved());
}

TEST_F(ShopTest, WithNoCurseToLiftTheCursedStateEnds) {
    customer().conditions = Condition::kCursedByEquipment | Condition::kPoisoned;

    NoCurseToLift(game, kCustomer);

    // Only the curse-by-equipment condition is cleared; other conditions such as poison remain.
    EXPECT_EQ(customer().conditions, Condition::kPoisoned);
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |アンタ，呪われた装備してないよ"});
}

TEST_F(ShopTest, CollectingTakesEveryMembersWholeGold) {
    customer().gold = 10.4f;
    Join(2, "ボブ").gold = 20.6f;
    Join(3, "キャロ").gold = 5;

    // All gold goes to slot 2. The total is 36, not the 35 that dropping each member's fraction
    // first would give.
    CollectPartyGold(game, 2);

    EXPECT_EQ(game.roster()[1].gold, 0);
    EXPECT_EQ(game.roster()[2].gold, 36);
    EXPECT_EQ(game.roster()[3].gold, 0);
    EXPECT_EQ(ui.Calls(),
              std::vector<std::string>{"NOTICE |お金を一人占めしました\n３６Ｇ持っています"});
    EXPECT_EQ(Reload().roster[2].gold, 36);
}

TEST_F(ShopTest, TheBuyingLabelShowsTheWholeGold) {
    const std::pair<float, const char*> cases[] = {{1234, "１２３４"}, {0, "０"}};
    for (const auto& [gold, digits] : cases) {
        customer().gold = gold;
        // The gold is shown as a whole number in full-width digits.
        EXPECT_EQ(ShopBuyPrompt(customer()), std::string("何をお買い上げですか？\n所持金 ") +
                                                 digits +
                                                 "\nＥｎｔｅｒで購入  Ｅｓｃ or ＢＳで抜ける");
    }
}

// The customer holds no items, so every deal's list is empty and each shows its own notice. Even
// with no curse to lift, the cursed condition is cleared.
TEST_F(ShopTest, ADealWithNothingToListSaysWhy) {
    customer().conditions = Condition::kCursedByEquipment;
    const struct {
        ShopDeal deal;
        const char* notice;
    } cases[] = {
        {ShopDeal::kBuy, "NOTICE |その種類は在庫がありません"},
        {ShopDeal::kSell, "NOTICE |アンタ，売れるもの何も持ってないよ"},
        {ShopDeal::kLiftCurse, "NOTICE |アンタ，呪われた装備してないよ"},
        {ShopDeal::kIdentify, "NOTICE |どれも識別されてるよ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        EXPECT_TRUE(StartDeal(game, kCustomer, c.deal, 1).empty());
        EXPECT_EQ(LastCall(), c.notice);
    }
    // Exactly one notice per deal.
    EXPECT_EQ(ui.Calls().size(), std::size(cases));
    EXPECT_EQ(customer().conditions & Condition::kCursedByEquipment, 0);
}

TEST_F(ShopTest, ADealWithSomethingToListSaysNothing) {
    stock(ItemNumber::kDagger) = 1;
    // One cursed, unidentified item qualifies for selling, curse-lifting and identifying at once.
    Give(1, ItemNumber::kCursedMail, ItemFlag::kCursed | ItemFlag::kUnidentified);
    const struct {
        ShopDeal deal;
        std::vector<int> values;
    } cases[] = {
        {ShopDeal::kBuy, {ItemNumber::kDagger}},
        {ShopDeal::kSell, {1}},
        {ShopDeal::kLiftCurse, {1}},
        {ShopDeal::kIdentify, {1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Values(StartDeal(game, kCustomer, c.deal, 1)), c.values);
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{});
}

TEST_F(ShopTest, LiftingTheLastCurseIsToldLikeFindingNone) {
    customer().gold = 1000;
    Give(1, ItemNumber::kCursedMail, ItemFlag::kCursed);
    Give(2, ItemNumber::kCursedMail, ItemFlag::kCursed);
    customer().conditions = Condition::kCursedByEquipment;

    // The fourth argument is the item kind for buying; it is unused here. After lifting slot 1,
    // the list still offers slot 2.
    EXPECT_EQ(Values(CarryOutDeal(game, kCustomer, ShopDeal::kLiftCurse, 0, 1)),
              std::vector<int>{2});
    EXPECT_EQ(LastCall(), "NOTICE マルドゥーク亭主|呪いを解きました");
    // Lifting the last curse returns an empty list and adds the same notice as finding no curse,
    // which also clears the condition.
    EXPECT_TRUE(CarryOutDeal(game, kCustomer, ShopDeal::kLiftCurse, 0, 2).empty());

    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{
                              "NOTICE マルドゥーク亭主|呪いを解きました",
                              "NOTICE マルドゥーク亭主|呪いを解きました",
                              "NOTICE |アンタ，呪われた装備してないよ",
                          }));
    EXPECT_EQ(customer().conditions & Condition::kCursedByEquipment, 0);
}

TEST_F(ShopTest, SellingTheLastItemOnlyThanks) {
    Give(1, ItemNumber::kDagger);

    // Selling the last item returns an empty list, with only the thanks and no nothing-to-sell
    // notice.
    EXPECT_TRUE(CarryOutDeal(game, kCustomer, ShopDeal::kSell, 0, 1).empty());

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |まいどありっ"});
}

TEST_F(ShopTest, BuyingGivesTheCategoryAsItStandsAfterThePurchase) {
    stock(ItemNumber::kDagger) = 1;
    stock(ItemNumber::kClub) = 2;
    customer().gold = 100;

    // The returned list is built after the purchase, so the sold-out dagger is gone and only the
    // club remains.
    EXPECT_EQ(Values(CarryOutDeal(game, kCustomer, ShopDeal::kBuy, 1, ItemNumber::kDagger)),
              std::vector<int>{ItemNumber::kClub});
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |まいどありっ\nこれが最後の一つですよ"});
}

}  // namespace
}  // namespace zem

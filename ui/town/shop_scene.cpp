/*
 * Runs the shop for one customer at a time, using three panels that share one area with only one
 * of them active. The host's party panel picks the customer. The service menu chooses buy, sell,
 * lift a curse, identify, collect gold or leave. Buying goes through the category menu first, and
 * every deal ends in the item list. StartDeal and CarryOutDeal supply the item lines, and a deal
 * ends when its list is empty. Backing out climbs one level, and cancelling the customer pick pops
 * the scene.
 */
#include "ui/town/shop_scene.h"

#include <QLabel>
#include <array>

#include "town/shop.h"
#include "ui/qt_text.h"
#include "ui/scene_host.h"
#include "ui/scene_layout.h"
#include "ui/widgets/list_ex.h"
#include "ui/widgets/list_panel.h"
#include "ui/widgets/menu_panel.h"

namespace zem {
namespace {

namespace ServiceLine {
// The order must match kServiceLines, because ServiceChosen switches on the row index.
enum { kBuy, kSell, kLiftCurse, kIdentify, kCollectGold, kLeave };
}
const QStringList kServiceLines = {
    "B)買 う",          "S)売 る", "D)呪 い を 解 く", "I)識 別 す る", "P)お 金 を 集 め る",
    "L)店 か ら 出 る",
};

// The category lines and the item kind each lists; the last line leads back.
struct Category {
    const char* line;
    int kind;
};
// Each kind is passed on as kind_ to StartDeal and CarryOutDeal. The row after the last category
// is kBackLine.
constexpr std::array<Category, 11> kCategories{{
    {"W)武　器", 1},
    {"A)鎧", 3},
    {"S)盾", 2},
    {"H)兜", 6},
    {"G)小　手", 4},
    {"B)靴", 5},
    {"C)ア　ク　セ　サ　リ", 7},
    {"M)楽　器", 9},
    {"O)護　符　・　宝　珠", 12},
    {"T)マ　テ　リ　ア　ル", 10},
    {"I)そ　の　他", 8},
}};
const char* const kBackLine = "L)戻　る";

QStringList CategoryLines() {
    QStringList lines;
    for (const Category& category : kCategories)
        lines << category.line;
    lines << kBackLine;
    return lines;
}

const QString kShopGuide =
    "マルドゥーク商店\n誰が入りますか？ 番号を選んで下さい\n\nＥＳＣ or ＢＳで抜ける";
const QString kSellPrompt = "何を売ってくれますか？\nＥｎｔｅｒで売却  Ｅｓｃ or ＢＳで抜ける";
// The closing line of the uncurse and identify prompts, a numbered text of the content.
constexpr int kChooseItemHintMessage = 3025;
const char* const kChooseItemHint = "\nＥｎｔｅｒで決定  Ｅｓｃ or ＢＳで抜ける";

// Uses message 3025 when the game's messages have it, or kChooseItemHint when that text is empty.
QString ChooseItemPrompt(const Game& game, const char* question) {
    const std::string_view hint = game.messages.Text(kChooseItemHintMessage);
    return QString(question) + ToQString(hint.empty() ? std::string_view(kChooseItemHint) : hint);
}

}  // namespace

ShopScene::ShopScene(const SceneStage& stage)
    : Scene(stage),
      services_(
          new MenuPanel(&stage.window, "fraShop", "lstShop", kServiceLines, ServiceLine::kLeave)),
      categories_(new MenuPanel(&stage.window, "fraBuy", "lstBuy", CategoryLines(),
                                static_cast<int>(kCategories.size()))),
      items_(new ListPanel(&stage.window, "fraShopItem", "lstShopItem")) {
    connect(services_, &MenuPanel::LineChosen, this, &ShopScene::ServiceChosen);
    connect(categories_, &MenuPanel::LineChosen, this, &ShopScene::CategoryChosen);
    connect(items_, &ListPanel::Chosen, this, &ShopScene::ItemChosen);
    connect(items_, &ListPanel::BackedOut, this, &ShopScene::ItemListBackedOut);
}

void ShopScene::Layout(const LogicalScale& scale) {
    for (QWidget* panel : std::initializer_list<QWidget*>{services_, categories_, items_})
        PlaceInScene(*panel, scale, kTownPanelArea);
    PlaceInScene(Stage().guide, scale, kGuideArea);
}

Character& ShopScene::Customer() {
    // Only valid once MemberChosen has set customerSlot_.
    return game().roster()[static_cast<std::size_t>(customerSlot_)];
}

void ShopScene::Enter() {
    // Opens the services, and ChooseCustomer then disables them until a customer is picked.
    services_->Open();
    Stage().guide.show();
    ChooseCustomer();
}

void ShopScene::ChooseCustomer() {
    categories_->hide();
    items_->hide();
    services_->show();
    services_->setEnabled(false);
    Stage().guide.setText(kShopGuide);
    host().PickMember();
}

void ShopScene::MemberChosen(int rosterSlot) {
    customerSlot_ = rosterSlot;
    Stage().guide.setText(ToQString(ShopWelcome(Customer())));
    host().EndPick();
    services_->Open();
}

void ShopScene::BackToServices() {
    categories_->hide();
    items_->hide();
    // A deal or a gold collection may have changed the party, so the panel is redrawn before
    // greeting again.
    host().RefreshParty();
    Stage().guide.setText(ToQString(ShopServiceGreeting(Customer())));
    services_->Open();
}

void ShopScene::ServiceChosen(int row) {
    switch (row) {
        case ServiceLine::kBuy:
            StartBuying();
            break;
        case ServiceLine::kSell:
            StartSelling();
            break;
        case ServiceLine::kLiftCurse:
            StartLiftingCurses();
            break;
        case ServiceLine::kIdentify:
            StartIdentifying();
            break;
        case ServiceLine::kCollectGold:
            CollectPartyGold(game(), customerSlot_);
            BackToServices();
            break;
        case ServiceLine::kLeave:
            // Picks a new customer; the scene itself is left only through PickCancelled.
            ChooseCustomer();
            break;
        default:
            break;
    }
}

void ShopScene::StartBuying() {
    Stage().guide.setText(ToQString(ShopBuyPrompt(Customer())));
    services_->hide();
    items_->hide();
    // No deal starts yet: the item list is filled once a category is chosen.
    categories_->Open();
}

void ShopScene::CategoryChosen(int row) {
    if (row < 0 || row >= static_cast<int>(kCategories.size())) {
        BackToServices();
        return;
    }
    // Kept so ItemListBackedOut can put the cursor back on this category.
    categoryRow_ = row;
    kind_ = kCategories[static_cast<std::size_t>(row)].kind;
    // With nothing to list, the category menu stays open.
    if (!BeginDeal(ShopDeal::kBuy))
        return;
    categories_->hide();
    ShowItems(ToQString(ShopBuyPrompt(Customer())));
}

void ShopScene::StartSelling() {
    // On an empty list the services menu stays as it was.
    if (!BeginDeal(ShopDeal::kSell))
        return;
    ShowItems(kSellPrompt);
}

void ShopScene::StartLiftingCurses() {
    // On an empty list, BackToServices redraws the party and the greeting.
    if (!BeginDeal(ShopDeal::kLiftCurse)) {
        BackToServices();
        return;
    }
    ShowItems(ChooseItemPrompt(game(), "どの呪いを解きますか？"));
}

void ShopScene::StartIdentifying() {
    if (!BeginDeal(ShopDeal::kIdentify))
        return;
    ShowItems(ChooseItemPrompt(game(), "どれを識別しますか？"));
}

bool ShopScene::BeginDeal(ShopDeal deal) {
    deal_ = deal;
    // Resets the list index before filling, so the list starts from the top.
    items_->List().SetListIndex(-1);
    // kind_ is passed for every deal. For deals other than buying it holds the last chosen
    // category's kind, or 0 before any.
    return FillItems(StartDeal(game(), customerSlot_, deal_, kind_));
}

bool ShopScene::FillItems(const std::vector<SelectionLine>& lines) {
    items_->Fill(lines);
    return items_->List().ListCount() > 0;
}

void ShopScene::ShowItems(const QString& prompt) {
    services_->hide();
    Stage().guide.setText(prompt);
    items_->Open();
}

void ShopScene::ItemChosen(int value) {
    const std::vector<SelectionLine> lines =
        CarryOutDeal(game(), customerSlot_, deal_, kind_, value);
    if (deal_ == ShopDeal::kBuy)
        Stage().guide.setText(ToQString(ShopBuyPrompt(Customer())));
    host().RefreshParty();
    // A list emptied by the deal ends the deal.
    if (FillItems(lines)) {
        items_->Open();
        return;
    }
    BackToServices();
}

void ShopScene::ItemListBackedOut() {
    items_->hide();
    if (deal_ == ShopDeal::kBuy) {
        // Buying backs out to its categories with the last category selected again; other deals go
        // back to the services.
        categories_->Open();
        categories_->List().setCurrentRow(categoryRow_);
        return;
    }
    BackToServices();
}

void ShopScene::PickCancelled() {
    // Cancelling the customer pick leaves the shop.
    host().Pop();
}

void ShopScene::Leave() {
    host().EndPick();
    services_->hide();
    categories_->hide();
    items_->hide();
    Stage().guide.hide();
    // Resets the customer so a later visit starts from slot 0.
    customerSlot_ = 0;
}

}  // namespace zem

/*
 * Runs a conversation with the maze inhabitant the party has met. Enter fills the sale list from
 * OpenConversation and opens the menu. Each menu row calls a rule in maze/conversation and then
 * refreshes the party. Buying swaps the menu for the sale list, and the guide shows the
 * highlighted ware's price. Leaving pops the scene, and a battle started by talking replaces it.
 */
#include "ui/maze/conversation_scene.h"

#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "core/full_width.h"
#include "maze/conversation.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"
#include "ui/scene_host.h"
#include "ui/scene_layout.h"
#include "ui/widgets/list_ex.h"
#include "ui/widgets/list_panel.h"
#include "ui/widgets/menu_panel.h"

namespace zem {
namespace {

// In the order of ConversationLine.
const QStringList kMenuLines = {"T)話 す", "G)渡 す", "B)買 う", "S)売 る", "L)立 ち 去 る"};

// The guide's text under the inhabitant's title; ShowGuide puts a blank line between the two.
const char* const kMenuHint = "何をしますか？\nＥＳＣ or ＢＳで立ち去る";
const char* const kBuyHint = "\nＥｎｔｅｒで購入  ＥＳＣ or ＢＳで戻る";

}  // namespace

// The menu rows follow ConversationLine, so LineChosen can switch on the row number directly.
ConversationScene::ConversationScene(const SceneStage& stage)
    : Scene(stage),
      menu_(new MenuPanel(&stage.window, "fraNPC", "lstNPC", kMenuLines, ConversationLine::kLeave)),
      wares_(new ListPanel(&stage.window, "fraNPCBuy", "lstNPCBuy")) {
    menu_->hide();
    wares_->hide();
    connect(menu_, &MenuPanel::LineChosen, this, &ConversationScene::LineChosen);
    connect(wares_, &ListPanel::Chosen, this, &ConversationScene::WareChosen);
    connect(wares_, &ListPanel::BackedOut, this, &ConversationScene::BackToMenu);
    // Every change of the highlighted ware rewrites the price in the guide.
    connect(&wares_->List(), &ListEx::ListIndexChanged, this, &ConversationScene::ShowPrice);
}

void ConversationScene::Layout(const LogicalScale& scale) {
    PlaceInScene(*menu_, scale, kTownPanelArea);
    PlaceInScene(*wares_, scale, kTownPanelArea);
    PlaceInScene(Stage().guide, scale, kGuideArea);
}

void ConversationScene::Enter() {
    host().Party().show();
    // The old selection is cleared before the new wares go in, and the list stays hidden until
    // buying starts.
    wares_->List().SetListIndex(-1);
    wares_->Fill(OpenConversation(game()));
    wares_->hide();
    Stage().guide.show();
    ShowGuide(kMenuHint);
    menu_->Open();
}

void ConversationScene::Leave() {
    menu_->hide();
    wares_->hide();
    Stage().guide.clear();
    Stage().guide.hide();
}

void ConversationScene::ShowGuide(const QString& hint) {
    Stage().guide.setText(ToQString(InhabitantTitle(game(), game().maze.currentInhabitant)) +
                          "\n\n" + hint);
}

// This also runs when Fill changes the index during Enter; the visibility check keeps it quiet
// until the list is shown.
void ConversationScene::ShowPrice() {
    if (!wares_->isVisible())
        return;
    const int row = wares_->List().ListIndex();
    const ItemDef* item =
        row >= 0 ? game().database.items.Find(wares_->List().ItemData(row)) : nullptr;
    // A missing item, no row, or a negative price all show 0. For example, a price of -5 shows as
    // 0.
    const long long price = item != nullptr ? std::max<long long>(item->price, 0) : 0;
    ShowGuide("何を買いますか？　値段 " + ToQString(FullWidthNumber(price)) + kBuyHint);
}

void ConversationScene::LineChosen(int row) {
    switch (row) {
        case ConversationLine::kTalk:
            Talk();
            break;
        case ConversationLine::kGive:
            Give();
            break;
        case ConversationLine::kBuy:
            StartBuying();
            break;
        case ConversationLine::kSell:
            Sell();
            break;
        case ConversationLine::kLeave:
            // The inhabitant is left in the rules before the scene is popped.
            LeaveInhabitant(game());
            Close();
            break;
        default:
            break;
    }
}

void ConversationScene::Talk() {
    const int battle = zem::Talk(game(), Stage().squareEvents);
    // A result below 1 means no battle; the menu takes the keys again.
    if (battle < 1) {
        menu_->List().setFocus();
        return;
    }
    // The battle takes the conversation's place; when it is over the maze comes back.
    game().battle.pendingEventCode = static_cast<std::int16_t>(battle);
    Stage().observer.EncounterMet();
    host().Replace(SceneId::kBattle);
}

void ConversationScene::Give() {
    const ConversationState state = GiveToInhabitant(game());
    host().RefreshParty();
    if (state == ConversationState::kClosed) {
        Close();
        return;
    }
    menu_->List().setFocus();
}

void ConversationScene::StartBuying() {
    // Buying is refused when the rules forbid it or there is nothing for sale. The menu stays
    // open.
    if (!MayBuyFromInhabitant(game()) || wares_->List().ListCount() == 0) {
        menu_->List().setFocus();
        return;
    }
    menu_->hide();
    wares_->Open();
    ShowPrice();
}

void ConversationScene::WareChosen(int item) {
    BuyFromInhabitant(game(), item);
    host().RefreshParty();
    // The sale list stays open, so several wares can be bought in a row.
    wares_->Open();
}

void ConversationScene::Sell() {
    SellToInhabitant(game());
    host().RefreshParty();
    menu_->List().setFocus();
}

void ConversationScene::BackToMenu() {
    wares_->hide();
    ShowGuide(kMenuHint);
    menu_->Open();
    // The cursor returns to the buy line, where buying began.
    menu_->List().setCurrentRow(ConversationLine::kBuy);
}

void ConversationScene::Close() {
    host().Pop();
}

}  // namespace zem

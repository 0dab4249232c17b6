/*
 * Runs the deeds of a conversation with one of twelve maze inhabitants, whose number lives in
 * game.maze.currentInhabitant. A square script stores that number and sets conversationWaiting;
 * MeetWaitingInhabitant consumes the flag, and every later call reads the inhabitant through
 * CurrentInhabitant. OpenConversation draws the sale list, and Talk and AnswerKeyword match typed
 * words through KeywordForm. GiveToInhabitant, BuyFromInhabitant and SellToInhabitant move items
 * and gold and then save the game. CloseConversation clears both maze fields whenever a deed ends
 * the talk.
 */
#include "maze/conversation.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/full_width.h"
#include "core/item_slots.h"
#include "core/text_layout.h"
#include "game/selection.h"
#include "game/session.h"
#include "items/item_gifts.h"
#include "maze/landing.h"

namespace zem {
namespace {

// Valid inhabitant numbers run 1..12; the reply and thanks tables hold one entry per number,
// reached through TableIndex.
constexpr int kInhabitants = 12;
// An inhabitant's title is message kTitleMessages plus its number, e.g. inhabitant 3 reads text
// 9003.
constexpr int kTitleMessages = 9000;

// What each inhabitant says to a word it does not know, and when it is given something.
constexpr std::array<std::string_view, kInhabitants> kDefaultReplies{
    "「それについては教えられないっすね」",
    "「それについてはなんも知らんっす」",
    "「それについてはなにも知らないよ～」",
    "「その件については世話になったな」",
    "「そのことについてはわからねぇ」",
    "「すまんなぁ、そのことはわかんねぇよ」",
    "「そのことはなにも知らないわ」",
    "「そのことはようしらへん」",
    "「そのことはぞんじませぬ」",
    "「わりぃ、そのことはわかんねぇよ」",
    "「それについては極秘だ」",
    "「それについてはなにもしらないよ」",
};
constexpr std::array<std::string_view, kInhabitants> kThanks{
    "ありがとうっす",     "ありがとうだねー",       "すまんな",         "おおきに",
    "ありがたくもらうよ", "えろぉすんまへんなぁ～", "ありがと・・・・", "ありがたくいただきます",
    "ありがとよ！",       "礼はいわぬよ",           "もらっておくよ",   "ありがとうっす",
};

// Items an inhabitant gives back for a particular gift.
struct Trade {
    int inhabitant;
    int gift;
    int reward;
};
// TradeFor scans these rows in order and returns the first whose inhabitant and gift both match;
// inhabitant 8 accepts seven different gifts, each with its own reward.
constexpr std::array<Trade, 10> kTrades{{
    {5, 801, 802},
    {6, 845, 168},
    {7, 809, 838},
    {8, 60, 61},
    {8, 163, 164},
    {8, 197, 196},
    {8, 225, 226},
    {8, 285, 286},
    {8, 500, 501},
    {8, 774, 775},
}};
// The paymaster says so as he hands his item over.
constexpr int kPaymaster = 8;
constexpr std::string_view kPaymasterOffer = "では、これをどうぞ";

// The boss takes the fool's card and sends the party back to the tower's entrance, and the story
// of the upper floors starts again.
constexpr int kBoss = 11;
constexpr int kFoolsCard = 840;
// Spoken in this order before the party is moved: three numbered texts, then text 303.
constexpr std::array<int, 4> kTransferMessages{11039, 11040, 11041, 303};
constexpr std::int16_t kTransferFloor = 1;
// Story flags 10 through 17 inclusive, eight gameState words, are zeroed after the move.
constexpr int kFirstResetFlag = 10;
constexpr int kLastResetFlag = 17;

constexpr int kPartyFullMessage = 1053;
constexpr std::string_view kPartyFull = "アイテムがいっぱいです";
constexpr std::string_view kWhatToSay = "何を話す？";
constexpr std::string_view kChooseCharacter = "キャラクターを選んでください";

// Five sale lines are drawn; each item name is padded to 16 columns before the whole line is
// turned to full width.
constexpr int kSaleLines = 5;
constexpr std::size_t kSaleNameWidth = 16;

// Precondition: inhabitant is in 1..12, so 1 maps to index 0 and 12 to index 11; callers check
// IsInhabitant first.
std::size_t TableIndex(int inhabitant) {
    return static_cast<std::size_t>(inhabitant - 1);
}

// Numbered texts fall back on their usual wording when the message table lacks them.
std::string_view MessageOr(const Game& game, int number, std::string_view fallback) {
    const std::string_view text = game.messages.Text(number);
    return text.empty() ? fallback : text;
}

int CurrentInhabitant(const Game& game) {
    return game.maze.currentInhabitant;
}

// The inhabitant speaks: under its title. A missing text says nothing rather than an empty box.
void Say(Game& game, std::string_view text) {
    if (!text.empty())
        game.ui.Notice(InhabitantTitle(game, CurrentInhabitant(game)), text);
}

void CloseConversation(Game& game) {
    // Both fields are cleared, so neither the conversation nor MeetWaitingInhabitant finds this
    // inhabitant again.
    game.maze.currentInhabitant = 0;
    game.maze.conversationWaiting = false;
}

// The ten items the current inhabitant offers; an empty list for a number outside the table.
std::vector<int> Wares(const Game& game) {
    std::vector<int> wares;
    // Reads values kFirstOffer..kLastOffer of the record; zero entries stay in the list, and
    // IsWare and OpenConversation skip them.
    if (const Inhabitant* record = game.database.inhabitants.Find(CurrentInhabitant(game))) {
        for (int value = Inhabitant::kFirstOffer; value <= Inhabitant::kLastOffer; ++value)
            wares.push_back(record->values[static_cast<std::size_t>(value)]);
    }
    return wares;
}

bool IsWare(const Game& game, int item) {
    const std::vector<int> wares = Wares(game);
    // Item 0 stands for an empty slot and never counts as a ware, even when the record holds
    // zeros.
    return item != 0 && std::find(wares.begin(), wares.end(), item) != wares.end();
}

bool PartyHasRoom(const Game& game) {
    // True as soon as one member found in the roster has an empty item slot, which FirstEmptySlot
    // signals by a nonzero result; an empty party gives false.
    return std::any_of(game.party.Members().begin(), game.party.Members().end(), [&](int slot) {
        const Character* member = FindRosterCharacter(game, slot);
        return member != nullptr && FirstEmptySlot(*member) != 0;
    });
}

// The compared form of a word: trimmed, full width, Latin capitals.
std::string KeywordForm(std::string_view text) {
    // Trimming repeats until a pass removes nothing, so mixed runs such as a tab next to an
    // ideographic space are all stripped from both ends.
    constexpr std::string_view kBlanks[] = {" ", "\t", "　"};
    for (bool trimmed = false; !trimmed;) {
        trimmed = true;
        for (const std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = false;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = false;
            }
        }
    }
    std::string form = ToFullWidth(text);
    // Full-width small letters U+FF41..U+FF5A (EF BD 81..9A) become U+FF21..U+FF3A (EF BC A1..BA).
    for (std::size_t i = 0; i + 2 < form.size(); ++i) {
        const auto lead = static_cast<unsigned char>(form[i]);
        const auto middle = static_cast<unsigned char>(form[i + 1]);
        const auto last = static_cast<unsigned char>(form[i + 2]);
        if (lead == 0xEF && middle == 0xBD && last >= 0x81 && last <= 0x9A) {
            form[i + 1] = static_cast<char>(0xBC);
            form[i + 2] = static_cast<char>(last + 0x20);
            i += 2;
        }
    }
    return form;
}

// A member and one of its items, as the give and sell lines ask for them; nothing when the
// player backs out or the item is held fast (which the player is told).
struct ChosenItem {
    Character* member;
    int slot;
};
std::optional<ChosenItem> ChooseItemToHandOver(Game& game) {
    const int rosterSlot = SelectPartyMember(game, 1, kChooseCharacter);
    Character* member = FindRosterCharacter(game, rosterSlot);
    if (member == nullptr)
        return std::nullopt;
    const int slot = SelectItemSlot(game, rosterSlot);
    // Slots run 1..kItemSlots; an out-of-range choice, a cancel or an empty slot returns nothing
    // without a notice.
    if (slot < 1 || slot > kItemSlots || member->items[slot] == 0)
        return std::nullopt;
    // The curse is tested before the equipped state, so a cursed equipped item reports the curse;
    // any bit of the position mask counts as equipped.
    const std::int16_t flags = member->itemFlags[slot];
    if (flags & ItemFlag::kCursed) {
        game.ui.Notice("", "呪われている！");
        return std::nullopt;
    }
    if (flags & ItemFlag::kPositionMask) {
        game.ui.Notice("", "装備している");
        return std::nullopt;
    }
    return ChosenItem{member, slot};
}

// One of the chosen item leaves the member; what left, to put back if need be.
struct HandedItem {
    int item;
    std::int16_t kind;
    std::int16_t flags;
};
HandedItem HandOverOne(const Game& game, const ChosenItem& chosen) {
    Character& member = *chosen.member;
    // The kind is read before removal so the item can be put back unchanged; an item missing from
    // the table records kind 0.
    const ItemDef* definition = game.database.items.Find(member.items[chosen.slot]);
    const HandedItem handed{member.items[chosen.slot],
                            definition != nullptr ? definition->kind : std::int16_t{0},
                            member.itemFlags[chosen.slot]};
    RemoveItems(member, chosen.slot, 1);
    return handed;
}

std::optional<int> TradeFor(int inhabitant, int gift) {
    for (const Trade& trade : kTrades) {
        if (trade.inhabitant == inhabitant && trade.gift == gift)
            return trade.reward;
    }
    return std::nullopt;
}

// The inhabitant gives `reward` for the gift. With no room left for it the gift comes back to the
// member, so that nothing is lost.
void TradeGift(Game& game, Character& member, const HandedItem& gift, int reward) {
    // By now the gift has already left the member, so the refund restores it with its original
    // kind and flags.
    if (!PartyHasRoom(game)) {
        AddItemToCharacter(member, static_cast<std::int16_t>(gift.item), gift.kind, gift.flags, 1);
        game.ui.Notice("", MessageOr(game, kPartyFullMessage, kPartyFull));
        return;
    }
    if (CurrentInhabitant(game) == kPaymaster)
        Say(game, kPaymasterOffer);
    GiveItemToParty(game, reward, false, 1, GiftMessage::kNamed, true);
}

// Every fool's card the party still carries goes with the one given.
void TakeFoolsCards(Game& game) {
    for (const int slot : game.party.Members()) {
        if (Character* member = FindRosterCharacter(game, slot)) {
            // Repeats until TakeItem reports failure, so cards spread over several slots and
            // members all go.
            while (TakeItem(*member, kFoolsCard)) {
            }
        }
    }
}

void SendPartyBack(Game& game) {
    // Cards go first, then the messages, the teleport to floor 1 at 0,0 and the flag reset; the
    // conversation is closed last.
    TakeFoolsCards(game);
    for (const int message : kTransferMessages)
        Say(game, game.messages.Text(message));
    Teleport(game, kTransferFloor, 0, 0);
    for (int flag = kFirstResetFlag; flag <= kLastResetFlag; ++flag)
        game.save.gameState[static_cast<std::size_t>(flag)] = 0;
    CloseConversation(game);
}

std::int64_t SalePrice(const Game& game, const Character& member, int slot) {
    // An unidentified item fetches 1 gold whatever its price. Otherwise it fetches half the listed
    // price rounded down, with a negative price counting as 0, e.g. 75 gives 37. An item missing
    // from the table fetches 0.
    if (member.itemFlags[slot] & ItemFlag::kUnidentified)
        return 1;
    const ItemDef* item = game.database.items.Find(member.items[slot]);
    return item != nullptr ? std::max<std::int64_t>(item->price, 0) / 2 : 0;
}

}  // namespace

bool IsInhabitant(int inhabitant) {
    return inhabitant >= 1 && inhabitant <= kInhabitants;
}

int MeetWaitingInhabitant(Game& game) {
    MazeState& maze = game.maze;
    if (!maze.conversationWaiting)
        return 0;
    maze.conversationWaiting = false;
    // The waiting flag is consumed either way; an out-of-range number is cleared to 0, so no
    // conversation opens.
    if (!IsInhabitant(maze.currentInhabitant))
        maze.currentInhabitant = 0;
    return maze.currentInhabitant;
}

std::string_view InhabitantTitle(const Game& game, int inhabitant) {
    // The empty title for numbers outside 1..12 leaves Say's notice untitled.
    return IsInhabitant(inhabitant) ? game.messages.Text(kTitleMessages + inhabitant) : "";
}

std::vector<SelectionLine> OpenConversation(Game& game) {
    const std::vector<int> wares = Wares(game);
    std::vector<SelectionLine> lines;
    // Each line rolls a die with as many faces as there are wares, so the same ware may fill
    // several lines. A draw of 0 or of an unknown item skips its line but keeps the number, so
    // numbering can have gaps.
    for (int line = 1; line <= kSaleLines && !wares.empty(); ++line) {
        const int roll = game.random.Dice(1, static_cast<std::int32_t>(wares.size()), 0);
        const int item = wares[static_cast<std::size_t>(roll - 1)];
        const ItemDef* definition = game.database.items.Find(item);
        if (item == 0 || definition == nullptr)
            continue;
        lines.push_back(
            {ToFullWidth(std::to_string(line) + " " + AlignLeft(definition->name, kSaleNameWidth)),
             item});
    }
    return lines;
}

std::optional<std::string> RecogniseKeyword(const Game& game, std::string_view typed) {
    const std::string form = KeywordForm(typed);
    for (const std::string& keyword : game.conversationKeywords) {
        // Both sides go through KeywordForm, but the stored keyword itself is returned; empty list
        // entries never match.
        if (!keyword.empty() && KeywordForm(keyword) == form)
            return keyword;
    }
    return std::nullopt;
}

int AnswerKeyword(Game& game, const SquareEvents& events, std::string_view typed) {
    const int inhabitant = CurrentInhabitant(game);
    // Input that is blank after trimming answers nothing and leaves the conversation open.
    if (!IsInhabitant(inhabitant) || KeywordForm(typed).empty())
        return 0;
    // A word the list does not know is still asked as typed: the answers may know it.
    const std::string word = RecogniseKeyword(game, typed).value_or(KeywordForm(typed));
    const std::optional<KeywordAnswer> answer = events.AnswerKeyword(inhabitant, word);
    if (!answer) {
        Say(game, kDefaultReplies[TableIndex(inhabitant)]);
        return 0;
    }
    for (const int message : answer->messages)
        Say(game, game.messages.Text(message));
    if (answer->fixedBattle >= 1)
        CloseConversation(game);
    // A negative fixedBattle is returned as 0; only a value of 1 or more closes the conversation
    // and comes back as the battle to fight.
    return std::max(answer->fixedBattle, 0);
}

int Talk(Game& game, const SquareEvents& events) {
    const std::string typed = game.ui.Input(InhabitantTitle(game, CurrentInhabitant(game)),
                                            kWhatToSay, "", kNoLengthLimit);
    return AnswerKeyword(game, events, typed);
}

ConversationState GiveToInhabitant(Game& game) {
    const int inhabitant = CurrentInhabitant(game);
    if (!IsInhabitant(inhabitant))
        return ConversationState::kOpen;
    const std::optional<ChosenItem> chosen = ChooseItemToHandOver(game);
    if (!chosen)
        return ConversationState::kOpen;
    const HandedItem gift = HandOverOne(game, *chosen);
    ConversationState state = ConversationState::kOpen;
    // The boss check comes before the trade table, so this gift always sends the party back.
    if (inhabitant == kBoss && gift.item == kFoolsCard) {
        SendPartyBack(game);
        state = ConversationState::kClosed;
    } else if (const std::optional<int> reward = TradeFor(inhabitant, gift.item)) {
        TradeGift(game, *chosen->member, gift, *reward);
    } else {
        Say(game, kThanks[TableIndex(inhabitant)]);
    }
    // Saved after every completed gift, including TradeGift's refund path and the transfer.
    SaveGame(game);
    return state;
}

bool MayBuyFromInhabitant(Game& game) {
    if (PartyHasRoom(game))
        return true;
    game.ui.Notice("", MessageOr(game, kPartyFullMessage, kPartyFull));
    return false;
}

void BuyFromInhabitant(Game& game, int item) {
    const ItemDef* definition = game.database.items.Find(item);
    if (definition == nullptr || !IsWare(game, item) || !MayBuyFromInhabitant(game))
        return;
    // The price is held as a double to compare with the float gold; a negative listed price is
    // treated as free.
    const double price = std::max<std::int64_t>(definition->price, 0);
    // Members are tried in party order; the first found with enough gold pays and the loop
    // returns, so at most one purchase happens.
    for (const int slot : game.party.Members()) {
        Character* member = FindRosterCharacter(game, slot);
        if (member == nullptr || static_cast<double>(member->gold) < price)
            continue;
        member->gold = static_cast<float>(static_cast<double>(member->gold) - price);
        GiveItemToParty(game, item, false, 1, GiftMessage::kSilent, true);
        game.ui.Notice("", "ありがとう");
        SaveGame(game);
        return;
    }
}

void SellToInhabitant(Game& game) {
    if (!IsInhabitant(CurrentInhabitant(game)))
        return;
    const std::optional<ChosenItem> chosen = ChooseItemToHandOver(game);
    if (!chosen)
        return;
    Character& member = *chosen->member;
    if (!IsWare(game, member.items[chosen->slot])) {
        game.ui.Notice("", "興味を示さない");
        return;
    }
    // The price is taken before HandOverOne empties the slot, because SalePrice reads that slot.
    const std::int64_t price = SalePrice(game, member, chosen->slot);
    member.gold = static_cast<float>(static_cast<double>(member.gold) + static_cast<double>(price));
    HandOverOne(game, *chosen);
    game.ui.Notice("", "アイテムを売った");
    SaveGame(game);
}

void LeaveInhabitant(Game& game) {
    game.ui.Notice("", "立ち去った・・・");
    CloseConversation(game);
}

}  // namespace zem

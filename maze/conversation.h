#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/ui.h"
#include "maze/square_events.h"

namespace zem {

// A conversation with the maze inhabitant the party met (MazeState::currentInhabitant, 1..12).
// The screen offers five things to do; each is one rule below. Whatever ends the conversation
// (leaving, a word that starts a battle, a gift that sends the party away) clears the inhabitant.

// The lines of the conversation menu, in order.
namespace ConversationLine {
inline constexpr int kTalk = 0;
inline constexpr int kGive = 1;
inline constexpr int kBuy = 2;
inline constexpr int kSell = 3;
inline constexpr int kLeave = 4;
}  // namespace ConversationLine

// Whether the conversation is still open after a deed.
enum class ConversationState { kOpen, kClosed };

// Whether `inhabitant` is one of the tower's twelve.
bool IsInhabitant(int inhabitant);

// The inhabitant a square's script met, to talk with now (1..12), or 0 for none; the meeting is
// taken, so it opens one conversation only. A number outside the twelve meets nobody.
int MeetWaitingInhabitant(Game& game);

// The name an inhabitant goes by, the numbered text of its title.
std::string_view InhabitantTitle(const Game& game, int inhabitant);

// Opens the conversation: the inhabitant's sale list, five lines each naming one of its ten wares
// picked by a d10 ("１ 薬草水　…", full width), every line carrying the item's number. A ware
// that is not in the item table leaves its line out.
std::vector<SelectionLine> OpenConversation(Game& game);

// The listed word the player meant by `typed`, or nothing. Typed words are compared as the list
// writes its words: blanks around them dropped, in full width, Latin letters in capitals, so
// that "gilgamesh" finds "ＧＩＬＧＡＭＥＳＨ" and "VURO" finds "vuro".
std::optional<std::string> RecogniseKeyword(const Game& game, std::string_view typed);

// The inhabitant's answer to `typed`: its messages, or its default reply when it does not know the
// word. Returns the fixed battle the word starts (the conversation closes), else 0. Nothing typed
// says nothing.
int AnswerKeyword(Game& game, const SquareEvents& events, std::string_view typed);

// Asks what to say and answers it (AnswerKeyword).
int Talk(Game& game, const SquareEvents& events);

// A member gives one of an item to the inhabitant: the inhabitant thanks the party, or trades it
// for another item. A gift may send the party away, which closes the conversation.
ConversationState GiveToInhabitant(Game& game);

// Whether buying can begin: false, with the notice that the party's hands are full, when no
// member has an empty slot.
bool MayBuyFromInhabitant(Game& game);
// Buys `item`, one of the inhabitant's wares: the first member in marching order who can pay
// does, and the item goes to the party identified. Nobody rich enough: nothing happens.
void BuyFromInhabitant(Game& game, int item);

// A member sells one of an item to the inhabitant, who takes only its own wares, for half their
// price (an unidentified one for 1 gold, as the shop pays).
void SellToInhabitant(Game& game);

// The party walks away; the conversation closes.
void LeaveInhabitant(Game& game);

}  // namespace zem

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game.h"

namespace zem {

// One room of the inn, in the order of its list.
struct InnRoom {
    std::string_view line;       // the line of the room list
    std::string_view title;      // the title of the room's own messages
    std::string_view sleepText;  // shown after the guest's name while sleeping
    std::string_view refusal;    // said for a stay of more than 3000 weeks ("" for the dog house)
    int pricePerWeek = 0;
    int hitPointsPerWeek = 0;
};

inline constexpr int kInnRooms = 5;
// The line after the rooms: back to choosing a guest.
inline constexpr std::string_view kLeaveInnLine = "6)宿　か  ら  出 る";

const std::array<InnRoom, kInnRooms>& InnRooms();

// The guide while a guest is chosen, and while the guest named chooses a room.
std::string InnGreeting();
std::string InnRoomPrompt(const Character& guest);

// False, with the innkeeper's refusal, for a guest who is diseased, dead, ashes or lost.
bool MayStayAtInn(Game& game, const Character& guest);

// What a visit to the room list came to, for the screen to know what to offer next.
enum class InnStay {
    kNone,       // no stay (backed out, refused, too little gold): back to choosing a guest
    kStayed,     // the guest stayed: the next member is offered
    kGuestGone,  // the guest died or vanished; the party still has members: choose again
    kPartyGone,  // the guest is gone and the party with it: the inn closes
};

// The inn's level check: tells the guest how far the next level is, or raises it by one level
// however much experience it has gathered.
void CheckLevel(Game& game, Character& guest);

// The guest in roster slot `rosterSlot` takes room `room` (1..5): asks the weeks for a paid room,
// charges, heals, then the night's events, the birthday, the level check (rising at most one
// level), full spell points, the party rebuilt and the game saved. A guest who dies or vanishes in
// the night is cleared from the roster, and the game is saved then too. Another slot or room, or
// a guest who may not stay, changes nothing.
InnStay StayAtInn(Game& game, int rosterSlot, int room);

}  // namespace zem

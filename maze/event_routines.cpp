/*
 * Carries out the effects that square-script actions call for: locked doors, floor traps, the card
 * gate, alchemy hints, the lucky-box girl, and giving or taking event items. The routines speak
 * through untitled notices and the selection helpers, roll with game.random, and change roster
 * characters found through FindRosterCharacter. The gate works in two steps: OfferedGateFloors
 * decides which floors the party's cards open, then CardGate teleports to the table position for
 * the chosen floor and checks the landing.
 */
#include "maze/event_routines.h"

#include <algorithm>
#include <array>

#include "core/abilities.h"
#include "core/character_rules.h"
#include "core/item_slots.h"
#include "game/selection.h"
#include "game/session.h"
#include "items/item_gifts.h"
#include "maze/landing.h"

namespace zem {
namespace {

constexpr int kCantMessage = 1003;  // "無理だ"
constexpr int kGateMessage = 20104;
constexpr int kFirstGateFloorName = 8000;
constexpr int kRecipeMessage = 8000;
constexpr int kAllCards = 840;
constexpr int kCardBeforeFloorOne = 818;
constexpr int kFirstGirlMessage = 800;
constexpr int kLastGirlMessage = 804;
constexpr int kLastGateFloor = 21;

// Where the gate sets the party down, floor 1 first.
constexpr std::array<GateDestination, kLastGateFloor> kGateDestinations = {{
    {11, 13}, {18, 17}, {18, 8},  {7, 7},   {17, 16}, {6, 19},  {15, 19},
    {12, 15}, {17, 12}, {12, 16}, {9, 9},   {5, 12},  {16, 16}, {13, 14},
    {9, 19},  {9, 7},   {2, 15},  {19, 13}, {0, 19},  {8, 17},  {8, 18},
}};

// Too far gone to try a lock.
constexpr std::int32_t kUnableConditions =
    Condition::kAsleep | Condition::kParalysed | Condition::kAfraid | Condition::kFrozen |
    Condition::kShocked | Condition::kCarrot | Condition::kStoned | Condition::kDead |
    Condition::kAshes | Condition::kLost;

// Members in any of these conditions are passed over by the floor trap.
constexpr std::int32_t kGoneConditions = Condition::kDead | Condition::kAshes | Condition::kLost;

void Notice(Game& game, std::string_view text) {
    game.ui.Notice("", text);
}

}  // namespace

bool UnlockDoor(Game& game, int difficulty) {
    Notice(game, "鍵がかかっている");
    // Cancelling the choice of opener leaves the door shut without a further notice.
    Character* opener = FindRosterCharacter(game, SelectPartyMember(game, 0, "だれが開けますか？"));
    if (opener == nullptr)
        return false;
    // A lock-picker rolls 1..agility plus level and opens the door when that beats the difficulty.
    // For example, with agility 12, level 5 and difficulty 10 the die must show 6 or more. Anyone
    // else fails; only those in a disabling condition get the can't message.
    if (opener->abilities[Ability::kPicksLocks] != 0) {
        const int roll = game.random.Dice(1, opener->stats[Stat::kAgility], 0) + opener->level;
        if (difficulty < roll) {
            Notice(game, "鍵を開けた");
            return true;
        }
    } else if ((opener->conditions & kUnableConditions) != 0) {
        Notice(game, game.messages.Text(kCantMessage));
        return false;
    }
    Notice(game, "鍵は開かなかった");
    return false;
}

void FloorTrap(Game& game, int dice) {
    // Levitation skips the whole trap for every member.
    if ((game.maze.magicFlags & PartyMagic::kLevitation) != 0) {
        Notice(game, "トラップの上に浮かんでいる");
        return;
    }
    Notice(game, "トラップだ！");
    for (const std::int16_t slot : game.party.Members()) {
        Character* member = FindRosterCharacter(game, slot);
        if (member == nullptr || (member->conditions & kGoneConditions) != 0)
            continue;
        // A member is hurt when a d20 falls below its luck stat, taking dice d10 in total;
        // otherwise the trap misses that member.
        if (game.random.Dice(1, 20, 0) < member->stats[Stat::kLuck]) {
            const std::string told = Damage(*member, game.random.Dice(dice, 10, 0), false);
            if (!told.empty())
                Notice(game, told);
        } else {
            Notice(game, member->name + "は\n効果がなかった");
        }
    }
}

// The floor is clamped into 1..21 and used minus one as the table index, so any number lands on a
// row, e.g. floor 3 reads {18, 8}.
GateDestination GateDestinationOn(int floor) {
    const int index = std::clamp(floor, 1, kLastGateFloor) - 1;
    return kGateDestinations[static_cast<std::size_t>(index)];
}

std::vector<int> OfferedGateFloors(const Game& game) {
    // Holding card 840 opens all 21 floors; otherwise floor f needs card 818+f (floor 3 needs
    // 821), looked up with IsItemMissing's last argument set to true.
    const bool allCards = !IsItemMissing(game.roster(), game.party, kAllCards, false);
    std::vector<int> floors;
    for (int floor = 1; floor <= kLastGateFloor; ++floor) {
        if (allCards ||
            !IsItemMissing(game.roster(), game.party, kCardBeforeFloorOne + floor, true))
            floors.push_back(floor);
    }
    return floors;
}

bool CardGate(Game& game) {
    Notice(game, game.messages.Text(kGateMessage));
    const std::vector<int> floors = OfferedGateFloors(game);
    if (floors.empty()) {
        Notice(game, "カードを持っていない");
        return false;
    }
    // Index 0 holds placeholders, as SelectFromLists reads its lists from 1.
    std::vector<std::string> labels = {""};
    std::vector<int> values = {0};
    for (const int floor : floors) {
        labels.emplace_back(game.messages.Text(kFirstGateFloorName + floor));
        values.push_back(floor);
    }
    const int chosen = SelectFromLists(game, labels, values, "選んでください");
    // A cancel or any value outside 1..21 teleports nobody and reports no takeover.
    if (chosen < 1 || chosen > kLastGateFloor)
        return false;
    const GateDestination to = GateDestinationOn(chosen);
    Teleport(game, static_cast<std::int16_t>(chosen), to.x, to.y);
    if (CheckLanding(game))
        PartyWipedOut(game);
    return true;
}

void RecipeHint(Game& game, int recipe) {
    Notice(game, game.messages.Text(kRecipeMessage));
    const auto& alchemy = game.database.alchemy;
    constexpr int kLastIngredient = 5;
    std::string list;
    // Row 0 and rows from kRows on give an empty list. Column 0 holds the ingredient count,
    // clamped to 0..5, and columns 1..count hold the item numbers.
    if (recipe >= 1 && recipe < alchemy.kRows) {
        const int count = std::clamp<int>(alchemy.At(recipe, 0), 0, kLastIngredient);
        for (int i = 1; i <= count; ++i) {
            if (const ItemDef* item = game.database.items.Find(alchemy.At(recipe, i)))
                list += item->name + "\n";
        }
    }
    Notice(game, list + "以上をかけあわすがよい");
}

bool LuckyBoxShowsUp(Game& game) {
    // A square and a facing are drawn at random, and the box shows up only if all three equal the
    // party's. That is 1 in 1600, and the final d4 makes it 1 in 6400 overall.
    const int x = game.random.Dice(1, 20, 0) - 1;
    const int y = game.random.Dice(1, 20, 0) - 1;
    const int facing = game.random.Dice(1, 4, 0) - 1;
    const MazeState& maze = game.maze;
    if (x != maze.x || y != maze.y || facing != maze.facing)
        return false;
    constexpr int kLuckyFace = 3;
    return game.random.Dice(1, 4, 0) == kLuckyFace;
}

void LuckyBox(Game& game, const LuckyBoxSet& boxes) {
    for (int message = kFirstGirlMessage; message <= kLastGirlMessage; ++message)
        Notice(game, game.messages.Text(message));
    SelectionRequest request{"どの箱を選ぶ？", {}, false, {}};
    for (std::size_t i = 0; i < boxes.boxes.size(); ++i)
        request.lines.push_back({boxes.boxes[i].colour, static_cast<int>(i)});
    const int chosen = game.ui.Select(request);
    if (chosen >= 0 && chosen < static_cast<int>(boxes.boxes.size()))
        GiveEventItem(game, boxes.boxes[static_cast<std::size_t>(chosen)].item);
}

void GiveEventItem(Game& game, int item) {
    // An item missing from the item table is skipped without a notice.
    if (game.database.items.Find(item) == nullptr)
        return;
    GiveItemToParty(game, item, false, 1, GiftMessage::kNamed, true);
}

bool TakeEventItem(Game& game, int item) {
    // Only the first member in party order whose TakeItem succeeds gives the item up; the result
    // is false when nobody did.
    for (const std::int16_t slot : game.party.Members()) {
        Character* member = FindRosterCharacter(game, slot);
        if (member != nullptr && TakeItem(*member, item))
            return true;
    }
    return false;
}

}  // namespace zem

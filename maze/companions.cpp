/*
 * Lets the party pick up characters of other parties who wait on its square, and lets it stop
 * adventuring where it stands. SearchForCompanions collects matching roster slots into parallel
 * name and slot lists and hands the chosen slot to TakeAlong. TakeAlong joins the slot and copies
 * the party's floor, square and number onto the character before rebuilding the party.
 */
#include "maze/companions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/party_rules.h"
#include "game/selection.h"
#include "game/session.h"

namespace zem {
namespace {

// Slot 0 never qualifies, and neither does a character whose partyId equals the current party
// number.
bool StandsOnPartysSquare(const Game& game, const Character& character) {
    const MazeState& maze = game.maze;
    return character.slot != 0 && character.floor == maze.currentFloor &&
           character.posX == maze.x && character.posY == maze.y &&
           character.partyId != game.party.number;
}

void TakeAlong(Game& game, int slot) {
    Character& companion = game.roster()[slot];
    game.party.Join(slot);
    companion.floor = game.maze.currentFloor;
    companion.posX = game.maze.x;
    companion.posY = game.maze.y;
    companion.partyId = game.party.number;
    companion.partyPosition = static_cast<std::int16_t>(game.party.count);
    RebuildParty(game);
}

}  // namespace

void SearchForCompanions(Game& game) {
    if (game.party.count >= kMaxPartySize) {
        game.ui.Notice("", "これ以上パーティーを増やせません");
        return;
    }
    // Index 0 of both lists is unused, as the selection box reads them from 1.
    std::vector<std::string> names{""};
    std::vector<int> slots{0};
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        const Character& character = game.roster()[slot];
        if (StandsOnPartysSquare(game, character)) {
            names.push_back(character.name);
            slots.push_back(slot);
        }
    }
    if (slots.size() == 1) {
        game.ui.Notice("", "誰もいない");
        return;
    }
    const int chosen = SelectFromLists(game, names, slots, "見つかりました");
    // The choice is checked against the offered slots from index 1, so a cancel or the placeholder
    // 0 takes nobody along.
    if (std::find(slots.begin() + 1, slots.end(), chosen) != slots.end())
        TakeAlong(game, chosen);
}

void SuspendAdventure(Game& game) {
    // Called while the floor and party number still hold their current values; both are zeroed
    // only afterwards.
    LeavePartyInMaze(game);
    game.maze.currentFloor = 0;
    game.party.number = 0;
    ReturnToTown(game);
}

}  // namespace zem

#include "town/tavern.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/full_width.h"
#include "game/party_order.h"
#include "game/party_rules.h"
#include "game/session.h"
#include "town/castle.h"

namespace zem {
namespace {

// A damaged save may hold negative or non-numeric gold; it counts as none rather than eating into
// the others' shares.
double CountableGold(float gold) {
    return std::isfinite(gold) && gold > 0 ? gold : 0.0;
}

// The whole number in plain digits, however large, with no leading zeros and no exponent.
std::string PlainDigits(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

}  // namespace

void EnterTavern(Game& game) {
    RebuildParty(game);
}

bool CanAddMember(Game& game) {
    if (game.party.count < kMaxPartySize)
        return true;
    game.ui.Notice("", "これ以上メンバーを増やせません");
    return false;
}

void RemoveMember(Game& game, int rosterSlot) {
    if (!game.party.Contains(rosterSlot))
        return;
    Character& member = game.roster()[rosterSlot];
    member.floor = 0;
    member.partyId = 0;
    member.partyPosition = 0;
    RebuildParty(game);
}

void ShareGold(Game& game) {
    if (!RequireParty(game))
        return;
    double total = 0;
    int members = 0;
    ForEachPartyMember(game, [&total, &members](const Character& member) {
        total += CountableGold(member.gold);
        ++members;
    });
    // Summed in double so that large purses do not lose gold to float rounding before the split.
    const float share = static_cast<float>(std::floor(total / std::max(members, 1)));
    ForEachPartyMember(game, [share](Character& member) { member.gold = share; });
    game.ui.Notice("", "お金を山分けしました\n一人" + ToFullWidth(PlainDigits(share)) + "です");
    SaveGame(game);
}

}  // namespace zem

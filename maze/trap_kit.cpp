/*
 * Picks the party members a trap acts on and wraps the rolls and notices that the effects share.
 * MemberAt turns a party position into a roster entry, checking both the position and the roster
 * slot. RandomMember and RandomAbleMember build on it, so each pick goes through the same bounds
 * checks. Notices go to the UI with an empty title.
 */
#include "maze/trap_kit.h"

#include "core/character_rules.h"

namespace zem::trap {
namespace {

constexpr int kAbleMemberDraws = 51;
constexpr std::int32_t kOutOfReach = kGone | Condition::kHiding;

}  // namespace

Character* MemberAt(Game& game, int position) {
    // Positions run from 1, and the members array is indexed by the position itself.
    if (position < 1 || position > game.party.count || position > kMaxPartySize)
        return nullptr;
    const int slot = game.party.members[static_cast<std::size_t>(position)];
    // A slot outside the roster gives no member instead of reading past the roster.
    if (slot < 1 || slot >= kRosterSlots)
        return nullptr;
    return &game.roster()[slot];
}

Character* RandomMember(Game& game) {
    if (game.party.count < 1)
        return nullptr;
    return MemberAt(game, game.random.Dice(1, game.party.count, 0));
}

Character* RandomAbleMember(Game& game) {
    for (int draw = 0; draw < kAbleMemberDraws; ++draw) {
        Character* member = RandomMember(game);
        // A null here means an empty party or a bad slot, so the search ends at once instead of
        // using its remaining draws.
        if (member == nullptr)
            return nullptr;
        if ((member->conditions & kOutOfReach) == 0)
            return member;
    }
    return nullptr;
}

// With luck 10 and above 7, rolls of 8, 9 or 10 save the member.
bool LuckSaves(Game& game, const Character& member, int above) {
    return game.random.Dice(1, member.stats[Stat::kLuck], 0) > above;
}

bool Resists(Game& game, std::int32_t a, std::int32_t b) {
    // Any outcome other than kNotResisted counts as avoiding the trap.
    return ResistRoll(a, b, game.random) != Resistance::kNotResisted;
}

void Say(Game& game, const std::string& text) {
    game.ui.Notice("", text);
}

void SayAvoided(Game& game, const Character& member) {
    Say(game, member.name + "は\n罠を回避した");
}

void SayNothingHappens(Game& game) {
    Say(game, "しかし何もおこらなかった");
}

}  // namespace zem::trap

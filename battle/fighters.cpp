/*
 * Turns party positions and monster group slots into Fighter handles, draws random members from
 * them, and holds small battle rules: the strength bonus, the weapon in each hand, rolling dice
 * taken from data, and rounding. Every party lookup goes through PartyFighter, so a draw or list
 * yields an empty Fighter, or skips the position, wherever the party holds no valid roster slot.
 * Item numbers missing from the item table and dice outside their ranges are reported to
 * battle.problems and then handled instead of failing. RoundHalfToEven is the one path from a
 * double result to a 32-bit value.
 */
#include "battle/fighters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/battle.h"

namespace zem {
namespace {

// Compared with itemFlags masked by ItemFlag::kPositionMask; a slot whose masked position is
// neither value is in no hand.
constexpr int kMainHand = 1;
constexpr int kOffHand = 2;
constexpr std::int16_t kWeaponKind = 1;
constexpr int kAbleMemberDraws = 51;
constexpr int kFrontRow = 3;
// Dice of the data are 16-bit numbers; more would only come from a damaged record, and rolling
// billions of them would stall the battle.
constexpr std::int64_t kMostDice = 32767;
// The largest int32, so a side count clamped to it keeps its value through the int32 cast at the
// roll.
constexpr std::int64_t kMostSides = 2147483647;

// The first slot held at equipment `position` whose item passes `accept`, as an item number.
template <typename Accept>
int HeldItem(Battle& battle, const Character& member, int position, Accept accept) {
    // Slots run 1..kItemSlots inclusive; slot 0 is never read.
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        const int item = member.items[slot];
        if (item == 0 || (member.itemFlags[slot] & ItemFlag::kPositionMask) != position)
            continue;
        const ItemDef* definition = battle.game.database.items.Find(item);
        // Each call that meets such an item reports it again, so one bad item can be reported once
        // per hand looked up.
        if (definition == nullptr) {
            battle.problems.Report(member.name + " holds item " + std::to_string(item) +
                                   ", which is outside the item table; it fights without it");
            continue;
        }
        // The lowest slot wins; a held item that `accept` rejects does not stop the search, so a
        // later slot at the same position can still be returned.
        if (accept(*definition))
            return item;
    }
    return 0;
}

// Draws positions 1..positions uniformly, up to 51 times, and returns the first drawn member that
// exists and is neither gone nor hiding. With six members all hiding, all 51 draws fail and the
// result is empty; with positions below 1 nothing is drawn.
Fighter DrawAbleMember(Game& game, int positions) {
    if (positions < 1)
        return {};
    for (int draw = 0; draw < kAbleMemberDraws; ++draw) {
        const Fighter member = PartyFighter(game, game.random.Dice(1, positions, 0));
        if (member && !Has(*member, kOutOfSight))
            return member;
    }
    return {};
}

}  // namespace

// Slot 0 of a group is never reachable here; ReflectWall reads it as the kind's own record.
Fighter MonsterFighter(Game& game, int group, int slot) {
    if (group < 1 || group >= kMonsterGroups || slot < 1 || slot >= kMonsterGroupSlots)
        return {};
    return {&game.battle.monsterGroups[group][slot], group, slot};
}

// Empty slots are never returned, because they count as dead.
int FirstLivingMonster(const BattleState& battle, int group) {
    if (group < 1 || group >= kMonsterGroups)
        return 0;
    // Only the dead flag is tested, so a monster that is hiding, asleep or paralysed still counts
    // as living.
    for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
        if (!IsDead(battle.monsterGroups[group][slot]))
            return slot;
    }
    return 0;
}

bool AnyMonsterAlive(const BattleState& battle) {
    for (int group = 1; group < kMonsterGroups; ++group) {
        if (FirstLivingMonster(battle, group) != 0)
            return true;
    }
    return false;
}

// The same scan as FirstLivingMonster, collecting every living slot instead of stopping at the
// first.
std::vector<Fighter> LivingFighters(Game& game, int group) {
    std::vector<Fighter> living;
    if (group < 1 || group >= kMonsterGroups)
        return living;
    for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
        if (!IsDead(game.battle.monsterGroups[group][slot]))
            living.push_back(MonsterFighter(game, group, slot));
    }
    return living;
}

std::vector<Fighter> PartyFighters(Game& game) {
    std::vector<Fighter> members;
    // Positions past party.count or with a bad roster slot are left out, so the list can be
    // shorter than Members().
    for (int position = 1; position <= static_cast<int>(game.party.Members().size()); ++position) {
        if (const Fighter member = PartyFighter(game, position))
            members.push_back(member);
    }
    return members;
}

Fighter RandomPartyMember(Game& game) {
    const int count = static_cast<int>(game.party.Members().size());
    if (count < 1)
        return {};
    // A single draw with no test of condition, so the member may be dead or hiding; it is empty
    // only when the drawn position has no valid roster slot.
    return PartyFighter(game, game.random.Dice(1, count, 0));
}

Fighter RandomAbleMember(Game& game) {
    return DrawAbleMember(game, static_cast<int>(game.party.Members().size()));
}

Fighter RandomAbleFrontMember(Game& game) {
    // A party of two draws among positions 1..2 only.
    return DrawAbleMember(game, std::min(kFrontRow, static_cast<int>(game.party.Members().size())));
}

// Any strength up to 12 gives 0, including negative values; 18 gives 3 and 20 gives 5, so the
// steps join up at 17 → 2 and 18 → 3.
int StrengthBonus(int strength) {
    if (strength <= 12)
        return 0;
    if (strength <= 15)
        return 1;
    if (strength <= 17)
        return 2;
    return strength - 15;
}

int MainHandWeapon(Battle& battle, const Character& member) {
    // Any item held in the main hand counts, whatever its kind.
    return HeldItem(battle, member, kMainHand, [](const ItemDef&) { return true; });
}

int OffHandWeapon(Battle& battle, const Character& member) {
    // An item of another kind held in the off hand is passed over.
    return HeldItem(battle, member, kOffHand,
                    [](const ItemDef& item) { return item.kind == kWeaponKind; });
}

std::int32_t RollDataDice(Battle& battle, std::int64_t count, std::int64_t sides,
                          std::int64_t bonus, const std::string& whose) {
    // Out of range means: a negative count, a count above 32767, a positive count with dice of
    // fewer than one side, or more sides than int32 holds. Example: (40000, 0, 5) is reported and
    // rolled as 32767 one-sided dice. The bonus is never checked here; it is added as a double and
    // left to RoundHalfToEven.
    if (count < 0 || count > kMostDice || (count > 0 && sides < 1) || sides > kMostSides) {
        battle.problems.Report("the dice of " + whose + " (" + std::to_string(count) + ", " +
                               std::to_string(sides) + ", " + std::to_string(bonus) +
                               ") cannot be rolled as they are; a count is kept within 0.." +
                               std::to_string(kMostDice) + " and a die has 1.." +
                               std::to_string(kMostSides) + " sides");
        count = std::clamp<std::int64_t>(count, 0, kMostDice);
        sides = std::clamp<std::int64_t>(sides, 1, kMostSides);
    }
    // A roll of 7 with bonus -3 gives 4; a bonus of 2^40 ends at 2147483647.
    return RoundHalfToEven(
        static_cast<double>(battle.game.random.Dice(static_cast<std::int32_t>(count),
                                                    static_cast<std::int32_t>(sides), 0)) +
        static_cast<double>(bonus));
}

std::int32_t RoundHalfToEven(double value) {
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    // NaN maps to 0; infinities are clamped like any other out-of-range value.
    if (std::isnan(value))
        return 0;
    // nearbyint rounds halves to even in the default rounding mode, which nothing here changes.
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(value), kLowest, kHighest));
}

}  // namespace zem

/*
 * Ends a battle: clears battle-only state from every party member, erases lost members, rebuilds
 * the party from those left, drops the lingering effects, shields and first strike, then saves.
 */
#include "battle/leave_battle.h"

#include <vector>

#include "game/session.h"

namespace zem {
namespace {

// A mark without a name that only lasts for one battle.
constexpr std::int32_t kBattleMark = 131072;

// Conditions cleared from each remaining member; any other condition stays after the battle.
constexpr std::int32_t kBattleConditions =
    Condition::kSilenced | Condition::kAsleep | Condition::kAfraid | Condition::kConfused |
    Condition::kHiding | Condition::kFrozen | Condition::kShocked | kBattleMark |
    Condition::kWardedFromBeheading | Condition::kWardedFromLevelDrain |
    Condition::kDamageReduction | Condition::kReflectsMagic | Condition::kReflectsPhysical |
    Condition::kProtectedFromConditions;

std::int32_t ArmourClassInTheMaze(const Game& game, const Character& member) {
    // Great protection is tested first and wins when both are set: base AC 5 becomes 0, or 2 with
    // ordinary protection.
    if (game.maze.magicFlags & PartyMagic::kGreatProtection)
        return member.baseAC - 5;
    if (game.maze.magicFlags & PartyMagic::kProtection)
        return member.baseAC - 3;
    return member.baseAC;
}

}  // namespace

void LeaveBattle(Game& game) {
    game.mainMode = MainMode::kNoBattle;
    std::vector<std::int16_t> remaining;
    for (const std::int16_t slot : game.party.Members()) {
        // Invalid roster slots are skipped and so drop out of the rebuilt party.
        if (slot < 1 || slot >= kRosterSlots)
            continue;
        Character& member = game.roster()[slot];
        if (member.conditions & Condition::kLost) {
            // The record is reset to a default Character, and the member is not kept.
            member = Character{};
            continue;
        }
        remaining.push_back(slot);
        member.conditions &= ~kBattleConditions;
        member.ac = ArmourClassInTheMaze(game, member);
        member.action = 0;
        member.spellNumber = 0;
        member.usedItem = 0;
        member.reserved1096 = 0;
    }
    // Survivors keep their marching order.
    game.party.Form(remaining);

    BattleState& battle = game.battle;
    battle.partyLingering = {};
    battle.monsterLingering = {};
    battle.partyShields = {};
    battle.monsterShields = {};
    battle.partyFirstStrike = false;
    // Saved only after every reset, so the save holds no battle state.
    SaveGame(game);
}

}  // namespace zem

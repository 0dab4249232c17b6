/*
 * Handles the actions on a trapped chest. Inspection and the reading spell only report a name.
 * Every path that sets the trap off or disarms it ends in OpenChest, which fires the trap unless
 * the opening is safe. OpenChest then hands out the treasure, or ends the battle when the party is
 * gone.
 */
#include "maze/chest.h"

#include "core/abilities.h"
#include "core/class_bits.h"
#include "game/names.h"
#include "game/party_rules.h"
#include "game/session.h"
#include "game/spell_lookup.h"
#include "maze/chest_treasure.h"
#include "maze/landing.h"
#include "maze/trap_effects.h"
#include "maze/trap_kit.h"

namespace zem {
namespace {

constexpr int kDisbaSpell = 41;
constexpr int kLastSpellEntry = 100;
// The traps a false reading may name: any of the table by inspection, only the milder ones by
// the spell.
constexpr int kFalseNamesByInspection = 50;
constexpr int kFalseNamesBySpell = 38;
constexpr int kDisarmSlack = 50;
// With luck 15 or less, every luck roll falls below this.
constexpr int kSlipLuck = 16;

enum class Reading { kTrueName, kFalseName, kSetOff };

const TrapDef* ChestTrap(const Game& game) {
    return game.database.traps.Find(game.battle.chestRecord);
}

// The trap's name as the player sees and types it.
std::string NameOf(const Game& game, int record) {
    return std::string(TrapName(game, record));
}

// How a member's inspection turns out.
Reading Inspect(Game& game, const Character& member) {
    Random& random = game.random;
    const int agility = member.stats[Stat::kAgility];
    // Without the inspection ability, only a roll above 16 reads true, so agility 16 or less never
    // does. A failed reading then sets the trap off one time in eight.
    if (!HasAbility(member, Ability::kInspectsTraps)) {
        if (random.Dice(1, agility, 0) > 16)
            return Reading::kTrueName;
        return random.Dice(1, 8, 0) > 1 ? Reading::kFalseName : Reading::kSetOff;
    }
    if (HasAbility(member, Ability::kReadsTrapsTrue))
        return Reading::kTrueName;
    // Thieves and bards read true on any roll but 1, and a miss sets the trap off only one time in
    // fifty.
    if (member.classBit == ClassBit::kThief || member.classBit == ClassBit::kBard) {
        if (random.Dice(1, agility, 0) != 1)
            return Reading::kTrueName;
        return random.Dice(1, 50, 0) > 1 ? Reading::kFalseName : Reading::kSetOff;
    }
    if (member.classBit == ClassBit::kNinja) {
        // Ninjas miss only on a 1 or 2, and then a 1 on thirty sets the trap off.
        if (random.Dice(1, agility, 0) >= 3)
            return Reading::kTrueName;
        return random.Dice(1, 30, 0) < 2 ? Reading::kSetOff : Reading::kFalseName;
    }
    // Any other member with the ability needs a roll above 9, so agility 9 or less never reads
    // true.
    if (random.Dice(1, agility, 0) > 9)
        return Reading::kTrueName;
    return random.Dice(1, 8, 0) > 1 ? Reading::kFalseName : Reading::kSetOff;
}

ChestResult Shown(std::string name) {
    ChestResult result;
    result.shownName = std::move(name);
    return result;
}

ChestResult Disarmed(Game& game, int position) {
    game.ui.Notice("", "罠を外した");
    return OpenChest(game, position, true);
}

}  // namespace

ChestResult InspectChest(Game& game, int position) {
    const Character* member = trap::MemberAt(game, position);
    if (member == nullptr)
        return {};
    switch (Inspect(game, *member)) {
        case Reading::kTrueName:
            return Shown(NameOf(game, game.battle.chestRecord));
        case Reading::kFalseName:
            // The false name is drawn from trap records 1 to 50.
            return Shown(NameOf(game, game.random.Dice(1, kFalseNamesByInspection, 0)));
        case Reading::kSetOff:
            break;
    }
    return OpenChest(game, position, false);
}

ChestResult CastDisba(Game& game, int position) {
    Character* member = trap::MemberAt(game, position);
    const SpellDef* spell =
        game.database.spells.Find(FindSpellByNumber(game.database, kDisbaSpell, kLastSpellEntry));
    // The spell must be found under kDisbaSpell, be known to the member and have a point left at
    // its level. Any failure here costs nothing.
    if (member == nullptr || spell == nullptr || spell->number != kDisbaSpell ||
        member->spellsKnown[static_cast<std::size_t>(
            SpellKnownIndex(spell->school, spell->level, spell->entry))] == 0 ||
        member->spellPoints[static_cast<std::size_t>(
            SpellPointIndex(spell->school, spell->level))] < 1) {
        game.ui.Notice("", "唱える力がありません");
        return {};
    }
    // The point is spent before the roll, so a false reading still costs it.
    --member->spellPoints[static_cast<std::size_t>(SpellPointIndex(spell->school, spell->level))];
    if (game.random.Dice(1, 20, 0) == 1)
        return Shown(NameOf(game, game.random.Dice(1, kFalseNamesBySpell, 0)));
    return Shown(NameOf(game, game.battle.chestRecord));
}

ChestResult DisarmChest(Game& game, int position) {
    const Character* member = trap::MemberAt(game, position);
    const TrapDef* trap = ChestTrap(game);
    if (member == nullptr)
        return {};
    const std::string typed =
        UpperCaseLetters(game.ui.Input("罠を外す", "罠を入力して下さい", "", kNoLengthLimit));
    // Backing out of the question leaves the chest as it was.
    if (typed.empty())
        return {};
    // When the trap record is missing, no typed name counts as right, and the trap goes off.
    if (trap == nullptr || typed != NameOf(game, game.battle.chestRecord))
        return OpenChest(game, position, false);
    if (HasAbility(*member, Ability::kSureDisarm))
        return Disarmed(game, position);
    // With chest level 5 the roll runs 1 to 55, and a 1 sets the trap off. A member with agility
    // 15 and level 10 then fails on 25 or more, which leaves the chest closed.
    const int roll = game.random.Dice(1, game.battle.chestLevel + kDisarmSlack, 0);
    if (roll == 1)
        return OpenChest(game, position, false);
    if (roll >= member->stats[Stat::kAgility] + member->level) {
        game.ui.Notice("", "罠を外すことができなかった");
        return {};
    }
    // Without steady hands, a luck roll below 16 slips and sets the trap off.
    if (!HasAbility(*member, Ability::kSteadyHands) &&
        game.random.Dice(1, member->stats[Stat::kLuck], 0) < kSlipLuck)
        return OpenChest(game, position, false);
    return Disarmed(game, position);
}

ChestResult OpenChest(Game& game, int position, bool safe) {
    ChestResult result;
    if (safe) {
        PayChestGold(game, position);
    } else {
        game.ui.Notice("", "罠に引っかかった！");
        const TrapDef* trap = ChestTrap(game);
        // A missing trap record fires effect 0.
        result.trapEffect = trap != nullptr ? trap->effect : 0;
        const TrapAftermath aftermath = FireTrap(game, result.trapEffect, position);
        result.partyMoved = aftermath == TrapAftermath::kPartyMoved;
        // The party is gone: the battle ends and no treasure is handed out.
        if (aftermath == TrapAftermath::kPartyLost || CheckLanding(game) ||
            PartyIsAnnihilated(game, game.party.number)) {
            result.state = ChestState::kWipedOut;
            game.mainMode = MainMode::kNoBattle;
            return result;
        }
    }
    HandOutChestItems(game);
    result.state = ChestState::kOpened;
    return result;
}

bool LeaveChest(Game& game) {
    game.mainMode = MainMode::kNoBattle;
    SaveGame(game);
    // A pending event code left by the battle decides the answer.
    return game.battle.pendingEventCode != 0;
}

}  // namespace zem

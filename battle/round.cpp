/*
 * Runs a battle round. Initiatives are drawn first, since turns are found through the fighters'
 * own initiative fields. Resolve then takes a roll call of who stands and lets everybody act from
 * initiative 50 down. It runs the round's end upkeep only if no turn ended the battle, and
 * compares the roll call with who stands now to list the fallen. The outcome is then chosen in a
 * fixed order: flight, a wiped party, victory, and otherwise the next command input.
 */
#include "battle/round.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "battle/battle.h"
#include "battle/leave_battle.h"
#include "battle/monster_list.h"
#include "battle/monster_turn.h"
#include "battle/party_turn.h"
#include "battle/round_upkeep.h"
#include "battle/victory.h"
#include "core/abilities.h"

namespace zem {
namespace {

// Initiative counts down from here; a higher roll never gets its turn.
constexpr int kFirstInitiative = 50;

// party.count is clamped so that an out-of-range count never walks off the members array.
int PartySize(const Game& game) {
    return std::clamp(game.party.count, 0, kMaxPartySize);
}

// Who was still standing before the round, to tell who fell in it. Members are told apart by
// roster slot: a member thrown out of the party in the round moves those behind it up.
struct Standing {
    std::array<bool, kRosterSlots> members{};
    // Monsters are indexed by group and slot from 1; the index 0 entries stay false.
    std::array<std::array<bool, kMonsterGroupSlots>, kMonsterGroups> monsters{};
};

// The roster slot of a member PartyFighter found, so within the roster.
std::size_t RosterSlot(const Game& game, int position) {
    return static_cast<std::size_t>(game.party.members[static_cast<std::size_t>(position)]);
}

Standing TakeRollCall(Game& game) {
    Standing standing;
    for (int position = 1; position <= PartySize(game); ++position) {
        if (const Fighter member = PartyFighter(game, position))
            standing.members[RosterSlot(game, position)] = !IsGone(*member);
    }
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (int slot = 1; slot < kMonsterGroupSlots; ++slot)
            standing.monsters[group][slot] = !IsDead(game.battle.monsterGroups[group][slot]);
    }
    return standing;
}

std::vector<Fallen> FallenSince(Game& game, const Standing& before) {
    std::vector<Fallen> fallen;
    for (int position = 1; position <= PartySize(game); ++position) {
        const Fighter member = PartyFighter(game, position);
        // Fallen members are reported at their current position, after anyone thrown out has moved
        // the others up.
        if (member && before.members[RosterSlot(game, position)] && IsGone(*member))
            fallen.push_back({0, position, member->name});
    }
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
            const Character& monster = game.battle.monsterGroups[group][slot];
            if (before.monsters[group][slot] && IsDead(monster))
                fallen.push_back({group, slot, monster.name});
        }
    }
    return fallen;
}

// The first member, in party order, whose turn comes at `initiative`; 0 for none.
int MemberAt(Game& game, int initiative) {
    for (int position = 1; position <= PartySize(game); ++position) {
        const Fighter member = PartyFighter(game, position);
        // Only members still able to act are found, so one that lost that ability earlier in the
        // round is passed over.
        if (member && member->initiative == initiative && CanAct(*member))
            return position;
    }
    return 0;
}

Fighter MonsterAt(Game& game, int initiative) {
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
            const Character& monster = game.battle.monsterGroups[group][slot];
            // Only slots holding a monster that can act are found, and the first in group, then
            // slot, order wins.
            if (HoldsMonster(monster) && monster.initiative == initiative && CanAct(monster))
                return MonsterFighter(game, group, slot);
        }
    }
    return {};
}

// The initiatives somebody holds as the round begins; acting only ever clears one, so no other
// step of the count can find anybody.
std::bitset<kFirstInitiative + 1> InitiativesHeld(Game& game) {
    std::bitset<kFirstInitiative + 1> held;
    // Values outside 1..50, including the 0 of those without a turn, are never held, so the count
    // never visits them.
    const auto hold = [&held](int initiative) {
        if (initiative >= 1 && initiative <= kFirstInitiative)
            held.set(static_cast<std::size_t>(initiative));
    };
    for (int position = 1; position <= PartySize(game); ++position) {
        if (const Fighter member = PartyFighter(game, position))
            hold(member->initiative);
    }
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (int slot = 1; slot < kMonsterGroupSlots; ++slot)
            hold(game.battle.monsterGroups[group][slot].initiative);
    }
    return held;
}

// Everybody acts, highest initiative first; at the same initiative the party goes first unless
// its member is the less lucky. Returns how the last turn left the battle.
TurnEnd ActInTurn(Battle& battle) {
    Game& game = battle.game;
    const std::bitset<kFirstInitiative + 1> held = InitiativesHeld(game);
    // Steps not held are skipped. The inner loop keeps taking turns at one step until neither side
    // has anyone left there, searching afresh each time because a turn can change who can act.
    for (int initiative = kFirstInitiative; initiative >= 1; --initiative) {
        if (!held.test(static_cast<std::size_t>(initiative)))
            continue;
        while (true) {
            const int position = MemberAt(game, initiative);
            const Fighter monster = MonsterAt(game, initiative);
            if (position == 0 && !monster)
                break;
            // Ties go to the party when its member's luck is at least the monster's: luck 12
            // against 12 lets the member act first.
            const bool partyFirst =
                position != 0 && (!monster || PartyFighter(game, position)->stats[Stat::kLuck] >=
                                                  monster->stats[Stat::kLuck]);
            if (!partyFirst) {
                TakeMonsterTurn(battle, monster);
                continue;
            }
            // Only a party turn can end the round early; a flight or the last monster's death
            // returns at once, and the later turns are not taken.
            if (const TurnEnd end = TakePartyTurn(battle, position); end != TurnEnd::kGoesOn)
                return end;
        }
    }
    return TurnEnd::kGoesOn;
}

// True for an empty party as well, since no member is left to disprove it.
bool PartyIsDown(Game& game) {
    for (int position = 1; position <= PartySize(game); ++position) {
        const Fighter member = PartyFighter(game, position);
        if (member && !IsDown(*member))
            return false;
    }
    return true;
}

RoundResult Resolve(Battle& battle) {
    Game& game = battle.game;
    game.mainMode = MainMode::kRound;
    RoundResult result;
    result.round = ++game.battle.round;
    // The roll call comes before any turn, so the fallen list covers both the turns and the
    // upkeep.
    const Standing before = TakeRollCall(game);

    const TurnEnd end = ActInTurn(battle);
    // Upkeep runs only when the battle went on, so a party that fled or won mid-round takes no
    // storm damage and no recovery.
    if (end == TurnEnd::kGoesOn)
        EndRound(battle);
    result.fallen = FallenSince(game, before);

    // Fleeing is tested first. A wipe is checked only after a full round. Victory follows either a
    // monster-ending turn or a full round that emptied the monster list.
    if (end == TurnEnd::kPartyLeft) {
        result.outcome = RoundOutcome::kFled;
        LeaveBattle(game);
    } else if (end == TurnEnd::kGoesOn && PartyIsDown(game)) {
        result.outcome = RoundOutcome::kWiped;
    } else if (end == TurnEnd::kMonstersGone || MonsterListIsEmpty(game)) {
        result.outcome = RoundOutcome::kVictory;
        // Texts are taken before ClaimVictory, so the victory's own texts go into its
        // VictoryResult and not into the round's.
        result.texts = battle.TakeTexts();
        result.victory = ClaimVictory(battle);
        return result;
    } else {
        game.mainMode = MainMode::kCommandInput;
        game.battle.currentInputMember = 1;
    }
    result.texts = battle.TakeTexts();
    return result;
}

}  // namespace

void GivePartyInitiative(Game& game) {
    for (int position = 1; position <= PartySize(game); ++position) {
        const Fighter member = PartyFighter(game, position);
        if (!member)
            continue;
        Character& m = *member;
        // Members without a command (action 0 or below) or unable to act get 0, which the count
        // never reaches.
        if (!CanAct(m) || m.action <= 0)
            m.initiative = 0;
        else if (HasAbility(m, Ability::kAlwaysFirst))
            m.initiative = kFirstInitiative;
        else
            m.initiative =
                static_cast<std::int16_t>(game.random.Dice(1, m.stats[Stat::kAgility], 0));
    }
}

void GiveMonsterInitiative(Game& game) {
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
            Character& monster = game.battle.monsterGroups[group][slot];
            const bool acts = HoldsMonster(monster) && CanAct(monster);
            // Empty slots and monsters that cannot act get 0, which ActInTurn never reaches.
            monster.initiative = acts ? static_cast<std::int16_t>(
                                            game.random.Dice(1, monster.stats[Stat::kAgility], 0))
                                      : 0;
        }
    }
}

namespace {

// The monsters draw their initiative, unless the party struck first: then they lose this round,
// once.
void GiveMonsterInitiativeUnlessOutstruck(Game& game) {
    if (!game.battle.partyFirstStrike) {
        GiveMonsterInitiative(game);
        return;
    }
    // The flag is cleared here, so the monsters lose only the one round after the party struck
    // first.
    game.battle.partyFirstStrike = false;
    // Every slot is zeroed, so initiatives left from an earlier round cannot give a monster a
    // turn.
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (int slot = 1; slot < kMonsterGroupSlots; ++slot)
            game.battle.monsterGroups[group][slot].initiative = 0;
    }
}

}  // namespace

RoundResult FightRound(Battle& battle) {
    // Both sides must be drawn before Resolve reads the initiatives.
    GivePartyInitiative(battle.game);
    GiveMonsterInitiativeUnlessOutstruck(battle.game);
    return Resolve(battle);
}

RoundResult MonstersOnlyRound(Battle& battle) {
    Game& game = battle.game;
    // The party's initiatives are zeroed, so values left from an earlier round cannot give a
    // member a turn.
    for (int position = 1; position <= PartySize(game); ++position) {
        if (const Fighter member = PartyFighter(game, position))
            member->initiative = 0;
    }
    GiveMonsterInitiativeUnlessOutstruck(game);
    return Resolve(battle);
}

}  // namespace zem

/*
 * Sets up a battle and answers friendly monsters. StartBattle resets the shared BattleState and
 * fills each monster group from an encounter row, or the double event's single group. FillGroup
 * rolls each group's size and each monster's hit points, then identifies and lists the group. Open
 * then rolls the opening. Texts gather in the Battle and are handed over in the result: before a
 * free round, so the round's own texts stay in its result, and otherwise at the end.
 * AnswerFriendlyMonsters completes a friendly opening once the scene has asked the question
 * StartBattle left in its result.
 */
#include "battle/battle_setup.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/fighters.h"
#include "battle/leave_battle.h"
#include "battle/monster_list.h"
#include "battle/party_double.h"
#include "battle/round.h"
#include "core/abilities.h"

namespace zem {
namespace {

// The highest slot a monster can fill, since slot 0 holds the template; oversized groups are cut
// to it.
constexpr int kMostMonsters = kMonsterGroupSlots - 1;
constexpr std::int16_t kLawful = 1;
constexpr std::int16_t kChaotic = 4;
constexpr std::int16_t kAngel = 256;
constexpr std::int16_t kDemon = 128;
// Monsters this strong are never friendly.
constexpr std::int32_t kFriendlyLevelLimit = 29;
// Only a weakener whose faith is below this shrinks the monsters' hit points.
constexpr std::int32_t kWeakeningPietyLimit = 20;

// The row a random encounter of the current floor meets; 0 when the floor has none.
int RandomRow(Game& game) {
    const std::vector<std::int16_t>& entries = game.maze.encounters.entries;
    if (entries.empty())
        return 0;
    // A roll from 1 to the list's size, less one, indexes the entries.
    return entries[static_cast<std::size_t>(
        game.random.Dice(1, static_cast<int>(entries.size()), 0) - 1)];
}

// Everything a battle keeps starts again from nothing, but how the battle was started.
void ResetBattle(BattleState& battle) {
    // Starting from a default state drops every trace of the last battle; only the event code and
    // music that started this one carry over.
    BattleState fresh;
    fresh.pendingEventCode = battle.pendingEventCode;
    fresh.battleMusicScene = battle.battleMusicScene;
    // Every monster slot starts dead, so slots no group fills never count as living monsters.
    for (MonsterGroup& group : fresh.monsterGroups) {
        for (Character& slot : group)
            slot.conditions = Condition::kDead;
    }
    battle = std::move(fresh);
}

std::int32_t RollHitPoints(Battle& battle, const Character& monster) {
    Game& game = battle.game;
    std::int32_t hp = RollDataDice(battle, monster.hpDice, monster.name);
    // PartyHasAbility gives the roster index of a member with the ability, or 0 for none, and that
    // member's faith sets the cut. Faith 10 keeps 90%: 45 hit points become 40.5, rounded half to
    // even to 40.
    if (const int weakener =
            PartyHasAbility(game.roster(), game.party, Ability::kWeakensMonsters)) {
        const int piety = game.roster()[weakener].stats[Stat::kFaith];
        if (piety < kWeakeningPietyLimit)
            hp = RoundHalfToEven(hp * (piety + 80) / 100.0);
    }
    // A zero or negative roll is reported and raised, so every monster starts alive.
    if (hp < 1) {
        battle.problems.Report(monster.name + " rolled " + std::to_string(hp) +
                               " hit points; it starts with 1");
        hp = 1;
    }
    return hp;
}

// Fills `group` with the monster of column 2 + group of `row`; returns how many came.
int RaiseGroup(Battle& battle, int row, int group) {
    Game& game = battle.game;
    // Group 1 reads the first group column, group 2 the next, and so on; a number below 1 means
    // the row leaves this group empty.
    const int number = game.database.encounters.At(row, EncounterColumn::kFirstGroup + group - 1);
    if (number < 1)
        return 0;
    const Character* monster = game.database.monsters.Find(number);
    if (monster == nullptr) {
        battle.problems.Report("encounter row " + std::to_string(row) + " names monster " +
                               std::to_string(number) + ", outside the monster table; group " +
                               std::to_string(group) + " stays empty");
        return 0;
    }
    return FillGroup(battle, *monster, group);
}

void Identify(Game& game, int group) {
    // One roll decides for the whole group: the identify magic always names it, and otherwise a
    // roll of 1 on two faces does; identified monsters carry -1, others 0.
    const bool identified =
        (game.maze.magicFlags & PartyMagic::kIdentify) != 0 || game.random.Dice(1, 2, 0) == 1;
    for (Character& monster : game.battle.monsterGroups[group])
        monster.identified = identified ? -1 : 0;
}

bool MonstersMayBeFriendly(const Game& game) {
    // Looks at each group's slot 0 template; any one group above level 29 makes the whole
    // encounter unfriendly.
    for (int group = 1; group < kMonsterGroups; ++group) {
        if (game.battle.monsterGroups[group][0].level > kFriendlyLevelLimit)
            return false;
    }
    return true;
}

bool PartyHas(const Game& game, int ability) {
    return PartyHasAbility(game.roster(), game.party, ability) != 0;
}

Opening RollOpening(Game& game) {
    // Four of the 30 faces pick a special opening. The other 26 open normally unless the party has
    // first strike and a further 1 in 20 roll gives it the first round. Faces 3 and 4 fall back to
    // normal when the monsters are too strong to be friendly or the party guards its back.
    switch (game.random.Dice(1, 30, 0)) {
        case 1:
            return Opening::kMonstersFirst;
        case 2:
            return Opening::kPartyFirst;
        case 3:
            return MonstersMayBeFriendly(game) ? Opening::kFriendly : Opening::kNormal;
        case 4:
            return PartyHas(game, Ability::kNoBackAttacks) ? Opening::kNormal
                                                           : Opening::kBackAttack;
        default:
            return PartyHas(game, Ability::kFirstStrike) && game.random.Dice(1, 20, 0) == 1
                       ? Opening::kPartyFirst
                       : Opening::kNormal;
    }
}

void TurnPartyRound(Party& party) {
    // Reverses the member entries from index 1, as many as the party counts, so the last in order
    // comes first; a second call restores the order.
    std::reverse(party.members.begin() + 1, party.members.begin() + 1 + party.Members().size());
}

void CalmParty(Game& game) {
    ForEachPartyMember(game, [](Character& member) { member.conditions &= ~Condition::kAfraid; });
}

// Names the slot 1 monster of the first listed group; empty when no group is listed.
std::string FriendlyQuestion(const Game& game) {
    for (int group = 1; group < kMonsterGroups; ++group) {
        if (game.battle.listedGroups[group])
            return "友好的な\n" + game.battle.monsterGroups[group][1].name + "\n戦いますか？";
    }
    return {};
}

void Open(Battle& battle, BattleStart& start) {
    Game& game = battle.game;
    start.opening = RollOpening(game);
    switch (start.opening) {
        case Opening::kMonstersFirst:
            // Opening texts are taken before a free round, so what the round itself says stays in
            // its own result.
            battle.Say("モンスターの先制攻撃");
            start.texts = battle.TakeTexts();
            start.freeRound = MonstersOnlyRound(battle);
            break;
        case Opening::kPartyFirst:
            battle.Say("パーティーの先制攻撃");
            // No round is fought here; the flag carries the party's first strike into the rounds.
            game.battle.partyFirstStrike = true;
            break;
        case Opening::kBackAttack:
            battle.Say("モンスターのバックアタック");
            start.texts = battle.TakeTexts();
            // The order is turned round only for the monsters' free round, with fear lifted first,
            // and put back before the party gives commands.
            TurnPartyRound(game.party);
            CalmParty(game);
            start.freeRound = MonstersOnlyRound(battle);
            TurnPartyRound(game.party);
            break;
        case Opening::kFriendly:
            start.friendlyQuestion = FriendlyQuestion(game);
            break;
        case Opening::kNormal:
            break;
    }
    // Without a free round, every text said so far, the appearance line included, goes into the
    // start.
    if (!start.freeRound)
        start.texts = battle.TakeTexts();
}

}  // namespace

int FillGroup(Battle& battle, const Character& monster, int group) {
    Game& game = battle.game;
    // The third group die is the bonus; the smaller-groups ability takes one off a bonus of 2 or
    // more, so it never brings it below 1.
    std::int32_t bonus = monster.groupDice[2];
    if (PartyHasAbility(game.roster(), game.party, Ability::kSmallerGroups) != 0 && bonus >= 2)
        --bonus;
    int size =
        RollDataDice(battle, monster.groupDice[0], monster.groupDice[1], bonus, monster.name);
    // Too many monsters are cut to the top slot; none at all leaves the group as the reset left
    // it.
    if (size > kMostMonsters || size < 1) {
        battle.problems.Report("a group of " + monster.name + " (monster " +
                               std::to_string(monster.slot) + ") rolled " + std::to_string(size) +
                               " monsters; a group holds 1.." + std::to_string(kMostMonsters) +
                               (size < 1 ? ", so it stays empty" : ", so 9 come"));
        if (size < 1)
            return 0;
        size = kMostMonsters;
    }
    MonsterGroup& monsters = game.battle.monsterGroups[group];
    // Slot 0 and slots 1..size get the monster, each with its own hit point roll; later slots are
    // cleared and marked dead. With size 3, slots 0 to 3 are filled and slots 4 and up are
    // emptied.
    for (int slot = 0; slot < kMonsterGroupSlots; ++slot) {
        Character& copy = monsters[slot];
        if (slot > size) {
            copy = Character{};
            copy.conditions = Condition::kDead;
            continue;
        }
        copy = monster;
        copy.hp = copy.maxHp = RollHitPoints(battle, monster);
    }
    // Identification is set on the filled slots, then the group joins the monster list.
    Identify(game, group);
    ListGroup(game, group);
    return size;
}

BattleStart StartBattle(Battle& battle, int row) {
    Game& game = battle.game;
    BattleStart start;
    // With no party nothing is touched and `started` stays false.
    if (game.party.Members().empty())
        return start;
    // A double's battle raises only group 1, through RaiseDouble, and never reads a row.
    const bool doubleBattle = game.battle.pendingEventCode == kDoubleEventCode;
    if (!doubleBattle) {
        // Row 0 asks for a random row; an empty floor list ends here without a report.
        if (row == 0 && (row = RandomRow(game)) == 0)
            return start;
        if (row < 1 || row >= decltype(game.database.encounters)::kRows) {
            battle.problems.Report("encounter row " + std::to_string(row) +
                                   " is outside the encounter table; no battle");
            return start;
        }
    }
    // Reset before raising, so groups this row leaves empty hold no old monsters.
    ResetBattle(game.battle);
    for (int group = 1; group < kMonsterGroups; ++group) {
        int size = 0;
        if (!doubleBattle) {
            size = RaiseGroup(battle, row, group);
        } else if (group == 1 && (size = RaiseDouble(battle, group)) != 0) {
            Identify(game, group);
            ListGroup(game, group);
        }
        if (size == 0)
            continue;
        start.groupSizes.push_back(size);
    }
    // When no group came, the report names the row and a second reset leaves no partial battle
    // behind.
    if (start.groupSizes.empty()) {
        battle.problems.Report("encounter row " + std::to_string(row) +
                               " names no monster; no battle");
        ResetBattle(game.battle);
        return start;
    }
    start.started = true;
    start.row = row;
    start.battleMusic = game.battle.battleMusicScene;
    battle.Say("モンスターが現れた");
    // Command input is set before Open because a free round may move the game to another mode;
    // only a battle still waiting for commands starts with member 1.
    game.mainMode = MainMode::kCommandInput;
    // Every member enters without fear and with no breaths used.
    ForEachPartyMember(game, [](Character& member) {
        member.conditions &= ~Condition::kAfraid;
        member.breathsUsed = 0;
    });
    Open(battle, start);
    if (game.mainMode == MainMode::kCommandInput)
        game.battle.currentInputMember = 1;
    return start;
}

FriendlyAnswer AnswerFriendlyMonsters(Battle& battle, bool fight) {
    Game& game = battle.game;
    FriendlyAnswer answer;
    answer.fight = fight;
    // Fighting puts lawful members at risk of turning chaotic, and peace puts chaotic ones at risk
    // of turning lawful. A member with steadfast alignment never changes; others change on a roll
    // of 2 on twenty faces.
    const std::int16_t from = fight ? kLawful : kChaotic;
    ForEachPartyMember(game, [&](Character& member) {
        if (member.alignment != from || HasAbility(member, Ability::kSteadfastAlignment) ||
            game.random.Dice(1, 20, 0) != 2)
            return;
        member.alignment = fight ? kChaotic : kLawful;
        // An angel that turns chaotic in a fight becomes a demon: magic and light resistance drop
        // to 0 and dark resistance rises to 100.
        if (fight && member.race == kAngel) {
            member.race = kDemon;
            member.resistances[Resist::kMagic] = 0;
            member.resistances[Resist::kLight] = 0;
            member.resistances[Resist::kDark] = 100;
            battle.Say(member.name + "は\n堕天しました");
        }
    });
    answer.texts = battle.TakeTexts();
    // Fighting hands the first round to the party with the battle music; peace leaves the battle
    // and returns to the maze music.
    if (fight) {
        game.battle.partyFirstStrike = true;
        answer.music = game.battle.battleMusicScene;
    } else {
        LeaveBattle(game);
        answer.music = game.maze.mazeMusicScene;
    }
    return answer;
}

}  // namespace zem

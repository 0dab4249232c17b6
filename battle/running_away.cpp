/*
 * Settles a flight attempt at once for the member whose command is being entered. An escape roll
 * comes from that member's ability, agility and class, and it is forced to fail when a strong
 * monster leads any group. Failure hands the monsters a free round. Success moves the party back
 * to its previous square and out of the battle.
 */
#include "battle/running_away.h"

#include "battle/battle.h"
#include "battle/fighters.h"
#include "battle/leave_battle.h"
#include "battle/round.h"
#include "core/abilities.h"
#include "core/class_bits.h"

namespace zem {
namespace {

// Monsters this strong never let a party go.
constexpr std::int32_t kInescapableLevel = 37;
// An escape roll must be higher than this. A roll of 4 or less fails, while the sure-escape roll
// of 10 always clears it.
constexpr int kEscapeAbove = 4;

// Only the first living monster of each group is checked, starting from group 1. A group with no
// living monster, where FirstLivingMonster gives 0, never blocks the way.
bool MonstersBarTheWay(const BattleState& battle) {
    for (int group = 1; group < kMonsterGroups; ++group) {
        const int living = FirstLivingMonster(battle, group);
        if (living != 0 && battle.monsterGroups[group][living].level >= kInescapableLevel)
            return true;
    }
    return false;
}

// Ability 8 always gets away; ninjas and thieves are quicker on their feet.
int EscapeRoll(Battle& battle, const Character& runner) {
    if (HasAbility(runner, Ability::kSureEscape))
        return 10;
    int roll = battle.game.random.Dice(1, runner.stats[Stat::kAgility], 1);
    if (runner.classBit == ClassBit::kNinja)
        roll += 1;
    else if (runner.classBit == ClassBit::kThief)
        roll += 2;
    return roll;
}

}  // namespace

RoundResult TryToRun(Battle& battle) {
    Game& game = battle.game;
    const Fighter runner = PartyFighter(game, game.battle.currentInputMember);
    if (!runner)
        return {};
    int roll = EscapeRoll(battle, *runner);
    if (MonstersBarTheWay(game.battle)) {
        battle.Say("逃げれない！！");
        // Setting the roll to 1 overrides even the sure-escape 10, so the failing branch below is
        // always taken.
        roll = 1;
    }
    if (roll <= kEscapeAbove) {
        game.mainMode = MainMode::kRound;
        return MonstersOnlyRound(battle);
    }
    // The previous coordinates are restored before LeaveBattle, so the party ends up on the square
    // it came from.
    game.maze.x = game.maze.previousX;
    game.maze.y = game.maze.previousY;
    LeaveBattle(game);
    RoundResult fled;
    // Every text said so far, including the refusal above, is handed over together with the kFled
    // outcome.
    fled.texts = battle.TakeTexts();
    fled.outcome = RoundOutcome::kFled;
    return fled;
}

}  // namespace zem

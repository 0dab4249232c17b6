#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/round_result.h"
#include "core/character.h"

namespace zem {

struct Battle;

// How a battle opens.
enum class Opening {
    kNormal,
    kMonstersFirst,  // the monsters' free round has been resolved
    kPartyFirst,     // the monsters lose the first round
    kBackAttack,     // the monsters' free round, with the party's order turned round for it
    kFriendly,       // the scene asks the question; AnswerFriendlyMonsters carries on
};

// What a battle's start did.
struct BattleStart {
    // False when there was nothing to fight: an empty encounter list, a row outside the table or
    // naming no monster, or no party. Nothing changed then.
    bool started = false;
    int row = 0;
    // How many monsters each group holds, for the groups that hold any, in group order.
    std::vector<int> groupSizes;
    Opening opening = Opening::kNormal;
    // "モンスターが現れた" and the opening's own text.
    std::vector<std::string> texts;
    // The monsters appear to their own music; the battle's music follows (for friendly monsters,
    // only when the party chooses to fight).
    int appearMusic = kMonstersAppearMusic;
    int battleMusic = 0;
    // With Opening::kFriendly: "友好的な\n<name>\n戦いますか？".
    std::string friendlyQuestion;
    // The monsters' free round of a first strike or a back attack.
    std::optional<RoundResult> freeRound;
};

// Sets up a battle from encounter row `row` (0: a random row of the current floor's list): the
// monster groups with their sizes, hit points and identification, the monster list, and the
// opening roll, playing out a free round of the monsters when they strike first or from behind.
// A battle started by the floor event of a party member's double reads no row. On return a battle
// that goes on waits for the first member's command (MainMode::kCommandInput).
BattleStart StartBattle(Battle& battle, int row);

// Fills `group` with copies of `monster`: a roll of its group dice (a little smaller with ability
// 71 in the party) for their number, each with its own hit points; slot 0 holds the template and
// the slots past the last are emptied. The group is identified (or not) and listed. Returns how
// many came, 0 when the dice gave none.
int FillGroup(Battle& battle, const Character& monster, int group);

// The party's answer to friendly monsters.
struct FriendlyAnswer {
    bool fight = false;
    // A member's change of heart; an angel turned chaotic falls ("<name>は\n堕天しました").
    std::vector<std::string> texts;
    // The battle music when the party fights (striking first), the maze music when it leaves.
    int music = 0;
};

// Leaving them in peace may turn a chaotic member lawful and ends the battle without a fight or
// rewards; attacking them may turn a lawful member chaotic, and the party strikes first.
FriendlyAnswer AnswerFriendlyMonsters(Battle& battle, bool fight);

}  // namespace zem

#pragma once

#include "battle/round_result.h"
#include "game/game.h"

namespace zem {

struct Battle;

// "G)戦闘開始", once every able member has its command: each member that can act draws its
// initiative, and so does each monster, unless the party struck first (then the monsters lose
// this round, once); then the round is resolved.
RoundResult FightRound(Battle& battle);

// A round in which only the monsters act (their first strike, a back attack, a failed flight);
// after the party struck first, nobody acts in it.
RoundResult MonstersOnlyRound(Battle& battle);

// A member's initiative: 0 without a command, 50 with ability 86, else a die of its agility;
// members who cannot act get 0.
void GivePartyInitiative(Game& game);
// A monster's initiative: a die of its agility, 0 when it cannot act.
void GiveMonsterInitiative(Game& game);

}  // namespace zem

#pragma once

#include <vector>

#include "battle/fighters.h"

namespace zem {

// How much a monster wants to strike each party member it can reach: the candidates in party
// order with their weights (a weight of 0 is never chosen).
struct TargetWeight {
    int position = 0;
    double weight = 0;
};
std::vector<TargetWeight> TargetWeights(Battle& battle, const Character& monster);

// The party member `monster` strikes at with its physical attack, drawn with probability weight ÷
// total; none when it can reach nobody worth a blow.
Fighter ChooseMonsterTarget(Battle& battle, const Character& monster);

}  // namespace zem

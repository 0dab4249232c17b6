#include "battle/monster_targets.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "battle/battle.h"
#include "battle/party_commands.h"
#include "core/abilities.h"

namespace zem {
namespace {

constexpr int kFrontRow = 3;
// A mark without a name that makes a member stand out to a cunning monster.
constexpr std::int32_t kConspicuous = 67108864;

struct Weakness {
    int index;
    int weight;
};
// What a very cunning monster looks for: resistances below 30 and how much each tempts it.
constexpr std::array<Weakness, 13> kWeaknesses{{
    {Resist::kSleep, 2},
    {Resist::kParalysis, 1},
    {Resist::kConfusion, 2},
    {Resist::kFreeze, 2},
    {Resist::kShock, 1},
    {Resist::kCharm, 1},
    {Resist::kPoison, 1},
    {Resist::kSilence, 1},
    {Resist::kBlindness, 3},
    {Resist::kDrain, 4},
    {Resist::kStoning, 1},
    {Resist::kLevelDrain, 5},
    {Resist::kCritical, 5},
}};
constexpr int kWeakResistance = 30;

// The level of the spell a member is about to cast, as a threat.
int SpellThreat(const Game& game, const Character& member) {
    if (member.action != ActionCode::kSpell && member.action != ActionCode::kChainSpell)
        return 0;
    const SpellDef* spell = game.database.spells.Find(member.spellNumber);
    return spell != nullptr && member.spellNumber != 0 ? spell->level : 0;
}

double Weight(const Game& game, const Character& monster, const Character& member, int position) {
    const int iq = monster.stats[Stat::kWisdom];
    double weight = 6 - position;
    if (HasAbility(member, Ability::kDrawsAttacks))
        weight += 40;
    if (iq > 3 && Has(member, Condition::kAsleep))
        weight += 10;
    if (iq >= 9) {
        if (member.initiative > 0)
            weight += 3;
        weight += SpellThreat(game, member);
    }
    // The monster's full round of blows, measured against what the member has left: a cunning
    // monster goes for the one it can finish.
    const double potential = (static_cast<double>(monster.damageDice[0]) * monster.damageDice[1] +
                              monster.damageDice[2]) *
                             monster.attacks;
    if (iq >= 6) {
        if (potential / 2 > member.hp)
            weight += 5;
        if (Has(member, kConspicuous))
            weight += 20;
    }
    if (iq >= 8 && potential / 10 > member.hp)
        weight += 10;
    if (iq > 10)
        weight += member.resistances[Resist::kMagic] / 10;
    if (iq >= 13) {
        for (const Weakness& weakness : kWeaknesses) {
            if (member.resistances[weakness.index] < kWeakResistance)
                weight += weakness.weight;
        }
    }
    if (iq > 15) {
        const double multiplier = member.damageMultipliers[Resist::kPhysical];
        if (multiplier > 1)
            weight += multiplier / 10;
        const int physical = member.resistances[Resist::kPhysical];
        if (physical > 100 || physical < 0)
            weight = 0;
    }
    if (iq > 16 && HasAbility(member, Ability::kCounterattack))
        weight = RoundHalfToEven(weight / 2);
    return weight;
}

}  // namespace

std::vector<TargetWeight> TargetWeights(Battle& battle, const Character& monster) {
    Game& game = battle.game;
    const int count = static_cast<int>(game.party.Members().size());
    const int reach = monster.longRange != 0 ? count : std::min(kFrontRow, count);
    std::vector<TargetWeight> weights;
    for (int position = 1; position <= reach; ++position) {
        const Fighter member = PartyFighter(game, position);
        if (!member || Has(*member, kOutOfSight) ||
            (member->targetExclusion & monster.classBit) != 0)
            continue;
        weights.push_back({position, Weight(game, monster, *member, position)});
    }
    return weights;
}

Fighter ChooseMonsterTarget(Battle& battle, const Character& monster) {
    const std::vector<TargetWeight> weights = TargetWeights(battle, monster);
    const double total = std::accumulate(
        weights.begin(), weights.end(), 0.0,
        [](double sum, const TargetWeight& w) { return sum + std::max(w.weight, 0.0); });
    if (total <= 0)
        return {};
    double draw = battle.game.random.Uniform() * total;
    for (const TargetWeight& candidate : weights) {
        const double weight = std::max(candidate.weight, 0.0);
        if (draw < weight)
            return PartyFighter(battle.game, candidate.position);
        draw -= weight;
    }
    // Rounding can leave the draw a hair past the last weight: it falls to the last one that
    // counts.
    for (auto it = weights.rbegin(); it != weights.rend(); ++it) {
        if (it->weight > 0)
            return PartyFighter(battle.game, it->position);
    }
    return {};
}

}  // namespace zem

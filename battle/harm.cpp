#include "battle/monster_death.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/combatant.h"
#include "core/character_rules.h"

namespace zem {
namespace {

// A monster's worth is a float; the totals keep whole numbers.
std::int32_t Rounded(float worth) {
    if (!std::isfinite(worth))
        return 0;
    const double rounded = std::nearbyint(static_cast<double>(worth));
    return static_cast<std::int32_t>(std::clamp<double>(rounded,
                                                        std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void CreditMonsterDeath(Game& game, Character& monster, Character* killer, ProblemSink& problems) {
    BattleTotals& totals = game.battle.totals;
    totals.experience += Rounded(monster.experience);
    totals.gold += Rounded(monster.gold);
    totals.levels += monster.level;
    ++totals.killed;
    monster.hp = 0;
    monster.conditions = Condition::kDead;
    if (monster.slot >= 1 && monster.slot < kMonsterTallySize) {
        ++game.save.monsterKills[static_cast<std::size_t>(monster.slot)];
    } else {
        problems.Report("monster " + monster.name + " has number " + std::to_string(monster.slot) +
                        ", outside the kill tally (1.." + std::to_string(kMonsterTallySize - 1) +
                        "); its kill is not counted");
    }
    if (killer != nullptr)
        killer->marks += 1;
}

std::string KillMonster(Game& game, Character& monster, Character* killer, ProblemSink& problems) {
    std::string message = Kill(monster, true);
    CreditMonsterDeath(game, monster, killer, problems);
    return message;
}

std::string DealDamage(Game& game, Character& victim, std::int32_t amount, Character* attacker,
                       ProblemSink& problems) {
    const bool wasDead = (victim.conditions & Condition::kDead) != 0;
    std::string text = Damage(victim, amount, false);
    if (!wasDead && (victim.conditions & Condition::kDead) != 0 && IsMonster(game, victim))
        CreditMonsterDeath(game, victim, attacker, problems);
    return text;
}

}  // namespace zem

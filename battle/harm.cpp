/*
 * Records monster deaths in the battle totals and the save's kill tally, and provides the battle's
 * entry points for damage, outright death and healing on top of the character rules' Damage and
 * Kill. DealDamage and KillMonster both reach CountMonsterDeath only for a monster that was alive,
 * so each monster's worth, kill and killer's mark are counted once. Party members go straight to
 * the character rules and touch no totals.
 */
#include "battle/harm.h"

#include <algorithm>
#include <limits>

#include "battle/battle.h"
#include "core/character_rules.h"

namespace zem {
namespace {

// A monster's worth is a float; the totals keep whole numbers, within 32 bits however much the
// data makes a monster worth.
void AddTo(std::int32_t& total, double amount) {
    // The amount is rounded first and the sum formed in double, so two int32 values cannot
    // overflow: a total of 2147483600 plus 100.4 becomes 100 added, 2147483700, clamped to
    // 2147483647.
    const double sum = static_cast<double>(total) + RoundHalfToEven(amount);
    total = static_cast<std::int32_t>(
        std::clamp(sum, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

void CountKill(Battle& battle, const Character& monster) {
    // monster.slot serves as the monster number, and tallies run 1..kMonsterTallySize-1; a
    // double's number is skipped silently and any other number is reported.
    if (monster.slot >= 1 && monster.slot < kMonsterTallySize) {
        ++battle.game.save.monsterKills[static_cast<std::size_t>(monster.slot)];
    } else if (monster.slot != kDoubleMonsterNumber) {
        battle.problems.Report("monster " + monster.name + " has number " +
                               std::to_string(monster.slot) + ", outside the kill tally (1.." +
                               std::to_string(kMonsterTallySize - 1) +
                               "); its kill is not counted");
    }
}

}  // namespace

// The totals read the monster's worth before its hit points are zeroed; its conditions are
// replaced by kDead alone, so every other flag is dropped.
void CountMonsterDeath(Battle& battle, Character& monster, Character* killer) {
    BattleTotals& totals = battle.game.battle.totals;
    AddTo(totals.experience, monster.experience);
    AddTo(totals.gold, monster.gold);
    AddTo(totals.levels, monster.level);
    AddTo(totals.killed, 1);
    monster.hp = 0;
    monster.conditions = Condition::kDead;
    CountKill(battle, monster);
    if (killer != nullptr)
        killer->marks += 1;
}

std::string KillMonster(Battle& battle, Character& monster, Character* killer) {
    // Already dead means already counted, so returning "" here keeps a second call from adding its
    // worth again.
    if (IsDead(monster))
        return {};
    CountMonsterDeath(battle, monster, killer);
    return Kill(monster, true);
}

std::string DealDamage(Battle& battle, const Fighter& victim, std::int32_t amount,
                       const Fighter& source) {
    // Taken before Damage, so only the blow that brings a monster down counts its death; a hit on
    // a corpse counts nothing.
    const bool wasAlive = !IsDead(*victim);
    std::string text = Damage(*victim, amount, false);
    // An empty source has a null record, and then nobody gains the mark.
    if (victim.IsMonster() && wasAlive && IsDead(*victim))
        CountMonsterDeath(battle, *victim, source.record);
    return text;
}

std::string Slay(Battle& battle, const Fighter& victim, const Fighter& killer) {
    if (victim.IsMonster())
        return KillMonster(battle, *victim, killer.record);
    return Kill(*victim, true);
}

void Restore(Character& character, std::int32_t amount) {
    // A zero or negative amount changes nothing. With hp 90, maxHp 100 and amount 30 the result is
    // 100; the int64 sum keeps hp near int32 max from overflowing.
    if (character.hp >= character.maxHp || amount <= 0)
        return;
    character.hp = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{character.hp} + amount, character.maxHp));
}

}  // namespace zem

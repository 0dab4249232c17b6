#include "battle/spell_monster_casting.h"

#include <vector>

#include "battle/battle.h"
#include "battle/physical_attack.h"
#include "battle/spell_effects.h"
#include "battle/spell_targets.h"
#include "core/abilities.h"
#include "game/names.h"

namespace zem {
namespace {

constexpr int kLastMonsterSpell = 81;
constexpr int kDamageEffect = 2;
// The seal holds when its keeper's luck die shows exactly this.
constexpr int kSealRoll = 5;
// A member strikes back on a roll of this or more.
constexpr int kStrikeBackRoll = 11;

bool SealedByParty(Game& game) {
    const int keeper = PartyHasAbility(game.roster(), game.party, Ability::kSpellSeal);
    return keeper != 0 &&
           game.random.Dice(1, game.roster()[keeper].stats[Stat::kLuck], 0) == kSealRoll;
}

std::vector<int> Candidates(const GameDatabase& database, int school, int level) {
    std::vector<int> candidates;
    for (int entry = 1; entry <= kLastMonsterSpell && entry < database.spells.Size(); ++entry) {
        const SpellDef& spell = *database.spells.Find(entry);
        if (spell.school == school && spell.level == level &&
            (spell.flags & SpellFlag::kMonsters) != 0)
            candidates.push_back(entry);
    }
    return candidates;
}

void StrikeBack(Battle& battle, const Fighter& member, const Fighter& monster,
                SpellOutcome& outcome) {
    outcome.texts.push_back(member->name + "は反撃にでた");
    PhysicalAttack(battle, member, monster, MainHandWeapon(battle, *member), outcome.texts);
}

// Members with ability 31 who can still act strike back at the caster of a damage spell: the
// one victim of a spell on one member on an IQ roll, every such member of the party after a
// spell on them all on an agility roll.
void StrikeBackAtCaster(Battle& battle, const Fighter& monster, const SpellDef& spell,
                        const std::vector<Fighter>& victims, SpellOutcome& outcome) {
    const bool oneVictim = spell.targetType == SpellTarget::kOneMonster;
    const int stat = oneVictim ? Stat::kWisdom : Stat::kAgility;
    for (const Fighter& member : oneVictim ? victims : PartyFighters(battle.game)) {
        // A monster that fell to the spell's own recoil, or to an earlier blow, is left alone.
        if (IsGone(*monster) || !HasAbility(*member, Ability::kSpellCounter) || !CanAct(*member))
            continue;
        if (battle.game.random.Dice(1, member->stats[stat], 0) >= kStrikeBackRoll)
            StrikeBack(battle, member, monster, outcome);
    }
}

}  // namespace

SpellOutcome CastMonsterSpell(Battle& battle, const Fighter& monster, int school, int level) {
    Game& game = battle.game;
    SpellOutcome outcome;
    // A slot holds a monster when it carries the monster's number.
    if (!monster || !monster.IsMonster() || monster->slot <= 0) {
        battle.problems.Report("monster group " + std::to_string(monster.group) + " slot " +
                               std::to_string(monster.place) + " holds no monster to cast a spell");
        return outcome;
    }
    Character* caster = monster.record;
    if (school < 0 || school >= kSpellSchools || level < 1 || level >= kSpellLevels) {
        battle.problems.Report("a monster casts a spell of school " + std::to_string(school) +
                               " and level " + std::to_string(level) +
                               "; schools are 0..2 and levels 1..9, so it casts nothing");
        return outcome;
    }
    if (SealedByParty(game)) {
        outcome.texts.push_back(caster->name + "の呪文は\nワルプルギスの夜に封じられた");
        return outcome;
    }
    const std::vector<int> candidates = Candidates(game.database, school, level);
    if (candidates.empty())
        return outcome;
    const int entry = candidates[static_cast<std::size_t>(
        game.random.Dice(1, static_cast<int>(candidates.size()), 0) - 1)];
    const SpellDef spell = CheckedSpell(*game.database.spells.Find(entry), entry, battle.problems);
    const std::string castText = CastText(*caster, SpellName(game, entry));
    if ((caster->conditions & Condition::kSilenced) != 0) {
        outcome.texts.push_back(AfterCast(castText, kSpellUnheard));
        return outcome;
    }

    const FallWatch watch(game);
    outcome.cast = true;
    SpellWork work{battle,   spell,  monster, 0, MonsterSpellVictims(game, spell.targetType),
                   castText, outcome};
    PerformSpell(work);
    if (spell.effect == kDamageEffect)
        StrikeBackAtCaster(battle, monster, spell, work.victims, outcome);
    watch.Settle(outcome);
    return outcome;
}

}  // namespace zem

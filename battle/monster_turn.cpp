/*
 * Runs a monster's turn: TakeMonsterTurn rolls a d20 on its action table and Act dispatches by
 * code range, with 1 a physical attack, 2..28 a spell, 29..141 a special attack, 0 nothing and any
 * other code reported. MonsterPhysicalAttack sends a confused or charmed monster at a random
 * listed group of monsters; otherwise it draws a party member by weight, lets a friend cover a
 * badly wounded one, then handles a return from Valhalla, revenge or a counterattack. Every
 * message goes through battle.Say, and the monster's initiative is cleared at the end of its turn
 * whatever happened.
 */
#include "battle/monster_turn.h"

#include <vector>

#include "battle/battle.h"
#include "battle/monster_targets.h"
#include "battle/physical_attack.h"
#include "battle/special_attacks.h"
#include "battle/spell_monster_casting.h"
#include "core/abilities.h"

namespace zem {
namespace {

// Action codes of a monster's action table.
constexpr int kPhysicalAttack = 1;
// Codes 2..10 are mage spells of level 1..9, 11..19 priest spells, 20..28 the third school's.
constexpr int kFirstSpell = 2;
constexpr int kLastSpell = 28;
constexpr int kFirstSpecialAttack = 29;
constexpr int kLastSpecialAttack = 141;
// With 9 levels per school, code 12 gives school (12 - 2) / 9 = 1 and level (12 - 2) % 9 + 1 = 2.
constexpr int kLevelsPerSchool = 9;

// The kind of creature that may come back from Valhalla.
constexpr std::int16_t kMayReturn = 2;

// A group of the monster list, each as likely; 0 when the list is empty.
int RandomListedGroup(Game& game) {
    // Collecting the listed groups first makes each one equally likely whatever gaps lie between
    // them.
    std::vector<int> listed;
    for (int group = 1; group < kMonsterGroups; ++group) {
        if (game.battle.listedGroups[group])
            listed.push_back(group);
    }
    if (listed.empty())
        return 0;
    // Dice gives 1..n and is shifted to an index; with groups {1, 3} listed, a roll of 2 picks
    // group 3.
    return listed[static_cast<std::size_t>(game.random.Dice(1, static_cast<int>(listed.size()), 0) -
                                           1)];
}

// A friend steps in front of a target left with less than an eighth of its hit points.
Fighter Cover(Battle& battle, const Fighter& target) {
    // maxHp / 8 is integer division: with maxHp 20 the bound is 2, so hp 1 is covered and hp 2 is
    // not; below 8 maximum hit points the bound is 0 and a target with hp 0 or more is never
    // covered.
    if (target->hp >= target->maxHp / 8)
        return target;
    Game& game = battle.game;
    for (int position = 1; position <= static_cast<int>(game.party.Members().size()); ++position) {
        const Fighter friendly = PartyFighter(game, position);
        if (!friendly || friendly == target || !HasAbility(*friendly, Ability::kCover) ||
            !CanAct(*friendly))
            continue;
        // The roll is 1..agility and must beat 12, so a friend with agility 12 or less never
        // covers; the first friend in party order who passes takes the blow.
        if (game.random.Dice(1, friendly->stats[Stat::kAgility], 0) > 12) {
            battle.Say(friendly->name + "は\n" + target->name + "をかばった");
            return friendly;
        }
    }
    return target;
}

bool ReturnsFromValhalla(Battle& battle, Character& fallen) {
    Random& random = battle.game.random;
    // The fallen returns only with the ability, sex equal to kMayReturn and a vitality roll
    // strictly below a d10, e.g. 3 against 7; the dice are rolled only once the first two hold.
    if (!HasAbility(fallen, Ability::kValhalla) || fallen.sex != kMayReturn ||
        random.Dice(1, fallen.stats[Stat::kVitality], 0) >= random.Dice(1, 10, 0))
        return false;
    battle.Say(fallen.name + "は\nヴァルハラから帰還した！");
    // Every condition bit is cleared and hit points set to 1.
    fallen.conditions = 0;
    fallen.hp = 1;
    return true;
}

void Avenge(Battle& battle, const Fighter& monster) {
    Game& game = battle.game;
    for (int position = 1; position <= static_cast<int>(game.party.Members().size()); ++position) {
        const Fighter avenger = PartyFighter(game, position);
        // Only the first able avenger in party order strikes, once.
        if (avenger && HasAbility(*avenger, Ability::kRevenge) && CanAct(*avenger)) {
            battle.Say(avenger->name + "はあだ討ちにでた");
            PhysicalAttack(battle, avenger, monster, MainHandWeapon(battle, *avenger),
                           battle.texts);
            return;
        }
    }
}

void StrikeBack(Battle& battle, const Fighter& target, const Fighter& monster) {
    // Both sides must be able to act, and the target's roll of 1..agility must exceed 10.
    if (!HasAbility(*target, Ability::kCounterattack) || !CanAct(*target) || !CanAct(*monster) ||
        battle.game.random.Dice(1, target->stats[Stat::kAgility], 0) <= 10)
        return;
    battle.Say(target->name + "は反撃にでた");
    PhysicalAttack(battle, target, monster, MainHandWeapon(battle, *target), battle.texts);
}

// Codes 2..28: a spell of school (code - 2) / 9 and level (code - 2) % 9 + 1.
void CastSpell(Battle& battle, const Fighter& monster, int code) {
    const int school = (code - kFirstSpell) / kLevelsPerSchool;
    const int level = (code - kFirstSpell) % kLevelsPerSchool + 1;
    battle.Say(CastMonsterSpell(battle, monster, school, level).texts);
}

void Act(Battle& battle, const Fighter& monster, int code) {
    if (code == kPhysicalAttack) {
        MonsterPhysicalAttack(battle, monster);
    } else if (code >= kFirstSpell && code <= kLastSpell) {
        CastSpell(battle, monster, code);
    } else if (code >= kFirstSpecialAttack && code <= kLastSpecialAttack) {
        MonsterSpecialAttack(battle, monster, code);
    } else if (code != 0) {
        // An unknown code is reported and the turn is spent doing nothing.
        battle.problems.Report(monster->name + " has action " + std::to_string(code) +
                               " in its action table, which is no action; it does nothing");
    }
}

}  // namespace

void MonsterPhysicalAttack(Battle& battle, const Fighter& monster) {
    Game& game = battle.game;
    // A confused or charmed monster strikes the first living monster of a random listed group;
    // when no fighter results, for instance with an empty list, it strikes nobody.
    if (Has(*monster, Condition::kConfused | Condition::kCharmed)) {
        const int group = RandomListedGroup(game);
        const Fighter target = MonsterFighter(game, group, FirstLivingMonster(game.battle, group));
        if (target)
            PhysicalAttack(battle, monster, target, 0, battle.texts);
        return;
    }
    const Fighter chosen = ChooseMonsterTarget(battle, *monster);
    if (!chosen)
        return;
    // Cover may hand back a different member; the blow, the Valhalla check and the retaliation all
    // concern whoever took it.
    const Fighter target = Cover(battle, chosen);
    PhysicalAttack(battle, monster, target, 0, battle.texts);
    // The Valhalla check is made before the monster's own state is looked at, so a fallen member
    // may return even when the monster died.
    const bool targetFell = IsDead(*target) && !ReturnsFromValhalla(battle, *target);
    // Nobody avenges a friend on, or strikes back at, a monster its own blow has already killed.
    if (IsDead(*monster))
        return;
    if (targetFell)
        Avenge(battle, monster);
    else if (!IsDead(*target))
        StrikeBack(battle, target, monster);
}

void TakeMonsterTurn(Battle& battle, const Fighter& monster) {
    Character& self = *monster;
    // Dice(1, 20, 0) gives 1..20, so entry 0 of the action table is never read here.
    Act(battle, monster, self.actionTable[battle.game.random.Dice(1, 20, 0)]);
    // Nothing more for a monster that fell in its own turn.
    if (!IsDead(self)) {
        if (self.hp <= self.maxHp)
            self.hp += self.regeneration;
        if (Has(self, Condition::kHiding) && battle.game.random.Dice(1, 4, 0) == 1) {
            self.conditions &= ~Condition::kHiding;
            battle.Say(self.name + "は\n\nあらわれた");
        }
    }
    // Initiative is cleared even for a monster that died in its turn.
    self.initiative = 0;
}

}  // namespace zem

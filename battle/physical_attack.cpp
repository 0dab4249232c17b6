/*
 * Works out one physical blow from a party member or a monster. PhysicalAttack builds a Strike
 * holding the battle, both fighters, the weapon record and the growing text. It rolls the damage
 * first, so that a reflected or absorbed blow can send back or restore that same amount.
 * GetsThrough, RollToHit and Land then run in that order, each adding lines to the one text. Land
 * goes on to MonsterTouch for a monster attacker and to WeaponEdge for anyone else. Aftermath then
 * settles experience, death counting and hiding from the feltDefender flag that the earlier steps
 * set.
 */
#include "battle/physical_attack.h"

#include <algorithm>
#include <array>

#include "battle/battle.h"
#include "battle/harm.h"
#include "battle/inflicted_effects.h"
#include "core/abilities.h"
#include "core/character_rules.h"
#include "core/class_bits.h"

namespace zem {
namespace {

// What a monster's touch may bring, in the order it is tried.
constexpr std::array kTouchEffects{Resist::kFear,      Resist::kFreeze,    Resist::kShock,
                                   Resist::kSleep,     Resist::kPoison,    Resist::kBlindness,
                                   Resist::kSilence,   Resist::kConfusion, Resist::kCharm,
                                   Resist::kParalysis, Resist::kStoning};
// What a weapon's edge may bring, in the order it is tried.
constexpr std::array kWeaponEffects{Resist::kFear,      Resist::kSleep,  Resist::kSilence,
                                    Resist::kConfusion, Resist::kFreeze, Resist::kShock,
                                    Resist::kCharm};

// The hit roll's three results; kFall is the attacker stumbling on a low roll, and the caller only
// adds a line for it.
enum class Landing { kHit, kMiss, kFall };

// One attack being worked out.
struct Strike {
    // Every step reads and changes the fighters through these references; a() and d() hand out the
    // writable Character behind each Fighter even though the reference is const.
    Battle& battle;
    const Fighter& attacker;
    const Fighter& defender;
    const ItemDef* weapon;  // none for bare hands and monsters
    // Set by BaseDamage, then used for the texts and for how many levels a monster's touch drains.
    int hits = 0;
    // Rolled once by RollDamage before any defence is tried; reflection deals it back, absorption
    // restores it to the defender, and Drain returns a sixth of it.
    std::int32_t damage = 0;
    // The one text of the attack.
    std::string text = {};
    // The attack itself felled the defender (its blows, a beheading or a critical hit).
    bool feltDefender = false;

    Random& random() { return battle.game.random; }
    Character& a() { return *attacker; }
    Character& d() { return *defender; }
    int HitBonus() const { return weapon != nullptr ? weapon->hitBonus : 0; }
    // A weapon's chance in a hundred for the effect at that index; 0 without a weapon, so bare
    // hands bring no weapon effect and no ordinary critical hit.
    int Chance(int effect) const { return weapon != nullptr ? weapon->effectChances[effect] : 0; }
    // True for any outcome other than not resisted, so reflection or immunity also count as
    // resisting here.
    bool Resists(int index) {
        return ResistRoll(d().resistances[index], 0, random()) != Resistance::kNotResisted;
    }
    // A weapon slays only a monster whose class bit is among the weapon's slayer bits; slaying
    // doubles the damage and skips the defender's physical resistance roll.
    bool Slays() const {
        return weapon != nullptr && defender.IsMonster() &&
               (defender->classBit & weapon->slayerBits) != 0;
    }
    // A chance in a hundred that is tried only when there is one.
    bool Rolls(int chance) { return chance > 0 && random().Dice(1, 100, 0) < chance; }
    // Adds `line` to the attack's text on a line of its own.
    void Add(const std::string& line) {
        // Empty results from callees such as DealDamage are dropped, so no blank line enters the
        // text.
        if (!line.empty())
            text += "\n" + line;
    }
    // The inflict-effect rule, its message built onto the attack's text.
    void Inflict(const Affliction& affliction) {
        // InflictEffect is handed the text so far; a non-empty result replaces the text whole, and
        // an empty one leaves it as it was.
        std::string message = InflictEffect(battle, text, attacker, defender, affliction);
        if (!message.empty())
            text = std::move(message);
    }
};

// The swing count is at least 1: a count below 1 is reported as bad data and treated as one, so
// the hit die always has a side to roll.
int Swings(Strike& s) {
    if (s.a().attacks < 1) {
        s.battle.problems.Report(s.a().name + " has " + std::to_string(s.a().attacks) +
                                 " swings; it strikes as with one");
        return 1;
    }
    return s.a().attacks;
}

double BaseDamage(Strike& s) {
    Character& a = s.a();
    // Hits are a die of the swing count; with a weapon they are raised afterwards to the weapon's
    // minimum hits before its damage is rolled.
    s.hits = s.random().Dice(1, Swings(s), 0);
    double damage = 0;
    if (s.attacker.IsMonster()) {
        for (int hit = 0; hit < s.hits; ++hit)
            damage += RollDataDice(s.battle, a.damageDice, a.name);
        return damage;
    }
    if (s.weapon == nullptr) {
        const int bonus = StrengthBonus(a.stats[Stat::kStrength]);
        for (int hit = 0; hit < s.hits; ++hit) {
            // Bare hands roll per hit a die of 8 for a ninja, of level + 3 for a monk (8 for a
            // level 5 monk) and of 4 for anyone else, plus the strength bonus.
            const int sides = a.classBit == ClassBit::kNinja  ? 8
                              : a.classBit == ClassBit::kMonk ? a.level + 3
                                                              : 4;
            damage += s.random().Dice(1, sides, 0) + bonus;
        }
        return damage;
    }
    s.hits = std::max<int>(s.hits, s.weapon->minimumHits);
    // The weapon's hit bonus is added to strength before the bonus is looked up, so strength 15
    // with a +2 weapon takes the bonus for 17.
    const int bonus = StrengthBonus(a.stats[Stat::kStrength] + s.weapon->hitBonus);
    for (int hit = 0; hit < s.hits; ++hit)
        damage += RollDataDice(s.battle, s.weapon->damageDice, s.weapon->name) + bonus;
    return s.Slays() ? damage * 2 : damage;
}

// Integer halving as the game does it: round first, then drop the half.
double HalvedWhole(double damage) {
    // RoundHalfToEven returns an int, so the halving is whole: 7.5 rounds to 8 and halves to 4,
    // 6.5 rounds to 6 and halves to 3, and 5 halves to 2.
    return RoundHalfToEven(damage) / 2;
}

// The multipliers apply in this order and the halvings round as they go, so the order changes the
// result. A base of 10 on a sleeping defender becomes 20, a berserk attacker makes it 30, and a
// poisoned attacker halves it to 15 before the defender's physical multiplier, hide and damage
// reduction apply.
std::int32_t RollDamage(Strike& s) {
    Character& a = s.a();
    Character& d = s.d();
    double damage = BaseDamage(s);
    if (Has(d, Condition::kAsleep) && !HasAbility(d, Ability::kLightSleeper))
        damage *= 2;
    // The eighth is taken in whole numbers: with 100 max hp the limit is 12, so 11 hp qualifies
    // and 12 does not.
    if (HasAbility(a, Ability::kDesperateFury) && a.hp < a.maxHp / 8)
        damage *= 1.5;
    if (HasAbility(a, Ability::kBerserk))
        damage *= 1.5;
    // Power strike also needs strength above 17, and then a die of 8 showing 2.
    if (HasAbility(a, Ability::kPowerStrike) && a.stats[Stat::kStrength] > 17 &&
        s.random().Dice(1, 8, 0) == 2)
        damage *= 1.5;
    if (HasAbility(d, Ability::kBerserk))
        damage *= 2;
    if (Has(a, Condition::kPoisoned) && !HasAbility(a, Ability::kFightsPoisoned))
        damage = HalvedWhole(damage);
    damage *= d.damageMultipliers[Resist::kPhysical];
    // The cut follows the attacker's vitality: with vitality 18 the blow keeps 82 of each hundred.
    if (HasAbility(d, Ability::kHardenedHide))
        damage *= (100 - a.stats[Stat::kVitality]) / 100.0;
    if (Has(d, Condition::kDamageReduction))
        damage = HalvedWhole(damage);
    // A blow never heals, whatever the dice and the multipliers of the data say.
    return std::max(RoundHalfToEven(damage), 0);
}

// The already rolled damage is dealt to the attacker instead, and the line reports the hit count.
void SendBack(Strike& s) {
    s.Add(s.d().name + "は攻撃を反射した！！" + std::to_string(s.hits) + "あたり");
    s.Add(DealDamage(s.battle, s.attacker, s.damage, s.defender));
}

// The defender's answer to the blow before the hit roll; false when the attack ends there.
bool GetsThrough(Strike& s) {
    Character& d = s.d();
    // Power strike passes through reflection and immunity, but not through the other resistance
    // outcomes.
    const bool power = HasAbility(s.a(), Ability::kPowerStrike);
    int outcome = Resistance::kNotResisted;
    // A slaying weapon skips the resistance roll, though a reflection condition still catches it.
    if (!s.Slays())
        outcome = ResistRoll(d.resistances[Resist::kPhysical], 0, s.random());
    if (outcome == Resistance::kNotResisted && Has(d, Condition::kReflectsPhysical)) {
        // The reflection condition is spent on the first blow that meets it, even when power
        // strike then passes through.
        d.conditions &= ~Condition::kReflectsPhysical;
        outcome = Resistance::kReflected;
    }
    switch (outcome) {
        case Resistance::kNotResisted:
            return true;
        case Resistance::kReflected:
            if (power)
                return true;
            SendBack(s);
            return false;
        case Resistance::kImmune:
            if (power)
                return true;
            s.Add(d.name + "は攻撃を吸収した！");
            // The immune outcome restores the rolled damage to the defender instead of dealing it.
            Restore(d, s.damage);
            return false;
        default:
            s.Add(d.name + "は攻撃を無効化した！");
            return false;
    }
}

// The checks run in this order. A hiding attacker always hits. A blind one that rolls 1 on a die
// of 2 hits only with blind fighting and otherwise misses. A hiding defender is always missed.
// Only then is the d100 rolled.
Landing RollToHit(Strike& s) {
    Character& a = s.a();
    if (Has(a, Condition::kHiding))
        return Landing::kHit;
    if (Has(a, Condition::kBlind) && s.random().Dice(1, 2, 0) == 1)
        return HasAbility(a, Ability::kBlindFighting) ? Landing::kHit : Landing::kMiss;
    if (Has(s.d(), Condition::kHiding))
        return Landing::kMiss;
    // A roll below toHit misses. Level 10, strength bonus 2 and base AC 3 give 35, so any roll
    // under 35 misses.
    const int toHit =
        50 - a.level - StrengthBonus(a.stats[Stat::kStrength] + s.HitBonus()) - s.d().baseAC;
    const int roll = s.random().Dice(1, 100, 1);
    if (roll == 100)
        return Landing::kHit;
    // Rolls of 3 or less make the attacker fall unless it has lucky strike, whatever toHit is; 100
    // is tested first, so it always hits.
    if (roll <= 3)
        return HasAbility(a, Ability::kLuckyStrike) ? Landing::kHit : Landing::kFall;
    return roll < toHit ? Landing::kMiss : Landing::kHit;
}

// Life drain only has to pass the defender's drain resistance; a weapon's drain also needs its own
// chance roll. Either one gives back a sixth of the damage in whole numbers, 5 for 30.
void Drain(Strike& s) {
    const bool lifeDrain = HasAbility(s.a(), Ability::kLifeDrain);
    const int chance = s.Chance(Resist::kDrain);
    if (!lifeDrain && chance <= 0)
        return;
    if (s.Resists(Resist::kDrain) || !(lifeDrain || s.Rolls(chance)))
        return;
    Restore(s.a(), s.damage / 6);
    s.Add(s.a().name + "は\nＨＰを吸収した");
}

// Kills the defender outright and marks it felled, so that Aftermath counts and announces its
// death.
void Behead(Strike& s, const std::string& words) {
    Kill(s.d(), false);
    s.feltDefender = true;
    s.Add(s.d().name + words);
}

// Each touch effect is tried in kTouchEffects order with the monster's own chances. Level drain
// strikes only party members, and only when the hit count is below the member's level. It drains
// one level per hit, so 3 hits on a level 5 member take 3 levels. Ashes come last, after any
// beheading.
void MonsterTouch(Strike& s) {
    Character& a = s.a();
    Character& d = s.d();
    for (const int effect : kTouchEffects)
        s.Inflict({effect, a.effectChances[effect], true});
    if (!s.defender.IsMonster() && !IsDead(d) && !Has(d, Condition::kWardedFromLevelDrain) &&
        s.Rolls(a.effectChances[Resist::kLevelDrain]) && s.hits < d.level &&
        !s.Resists(Resist::kLevelDrain)) {
        DrainLevels(d, s.hits, s.random());
        s.Add(d.name + "は\nレベルを下げられた！");
    }
    if (!IsDead(d) && !Has(d, Condition::kWardedFromBeheading) &&
        s.Rolls(a.effectChances[Resist::kCritical]) && !HasAbility(d, Ability::kNeckGuard) &&
        !HasAbility(d, Ability::kNoNeck) && !s.Resists(Resist::kCritical))
        Behead(s, "は\nくびをはねられた！");
    s.Inflict({Resist::kAshes, a.effectChances[Resist::kAshes], true});
}

// Counts the slots from 1 to kItemSlots that hold an item whose flags carry a position bit; each
// one shrinks the critical-hit die below.
int EquippedSlots(const Character& c) {
    int equipped = 0;
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (c.items[slot] != 0 && (c.itemFlags[slot] & ItemFlag::kPositionMask) != 0)
            ++equipped;
    }
    return equipped;
}

// Without the critical-hits ability, only a weapon's critical chance can behead. With it, a chance
// value is drawn and a d100 roll below it beheads. A level 10 attacker with 4 equipped slots draws
// on a die of 20. Above level 100 the die is 100 minus 5 per slot. Bare-handed kill with nothing
// equipped sets the chance to 100.
void CriticalHit(Strike& s) {
    Character& a = s.a();
    if (IsDead(s.d()))
        return;
    if (!HasAbility(a, Ability::kCriticalHits)) {
        if (s.Rolls(s.Chance(Resist::kCritical)) && !s.Resists(Resist::kCritical))
            Behead(s, "は\n致命傷をうけた");
        return;
    }
    // Piercing is read as an ability value of exactly -1 rather than through HasAbility, and it
    // skips the critical resistance roll.
    const bool piercing = a.abilities[Ability::kPiercingCriticals] == -1;
    if (!piercing && s.Resists(Resist::kCritical))
        return;
    const int equipped = EquippedSlots(a);
    int chance = 100;
    if (!(HasAbility(a, Ability::kBareHandedKill) && equipped == 0)) {
        chance = a.level > 100 ? s.random().Dice(1, 100 - 5 * equipped, 1)
                               : s.random().Dice(1, a.level + 22 - 3 * equipped, 1);
    }
    if (s.random().Dice(1, 100, 1) < chance) {
        // Only kills made through the critical-hits ability add to the attacker's critical kill
        // count.
        ++a.criticalKills;
        Behead(s, "は\nくびをはねられた！");
    }
}

// Each weapon effect uses the weapon's own chance, so bare hands try none; the critical hit comes
// last, on a defender the effects left alive.
void WeaponEdge(Strike& s) {
    for (const int effect : kWeaponEffects)
        s.Inflict({effect, s.Chance(effect)});
    CriticalHit(s);
}

// A blocked blow deals no damage and brings nothing after it, not even the waking.
void Land(Strike& s) {
    Character& d = s.d();
    if (HasAbility(d, Ability::kBlocking) &&
        s.random().Dice(1, s.a().stats[Stat::kAgility], 0) > 13) {
        s.Add(d.name + "は攻撃を受け止めた！");
        return;
    }
    s.Add(d.name + "に　" + std::to_string(s.hits) + "あたり" + std::to_string(s.damage) +
          "のダメージ");
    const bool wasAlive = !IsDead(d);
    Damage(d, s.damage, true);
    // Only a blow that took the defender from alive to dead counts as felling it.
    s.feltDefender = wasAlive && IsDead(d);
    // Even a blow that does no harm wakes the defender and clears its head.
    d.conditions &= ~(Condition::kAsleep | Condition::kConfused);
    // Protection from conditions stops the drain and every effect, but not the damage or the
    // waking above.
    if (Has(d, Condition::kProtectedFromConditions))
        return;
    Drain(s);
    if (s.attacker.IsMonster())
        MonsterTouch(s);
    else
        WeaponEdge(s);
}

// What follows the attack's text: returns the death it brought ("" for none).
std::string Aftermath(Strike& s) {
    Character& a = s.a();
    Character& d = s.d();
    // Any blow that leaves the defender standing ends the attacker's hiding, even one that missed
    // or never got through.
    if (d.hp > 0)
        a.conditions &= ~Condition::kHiding;
    if (!s.feltDefender)
        return {};
    if (s.defender.IsMonster()) {
        // Taking experience moves the monster's experience to the attacker and sets the monster to
        // level 1 before its death is counted.
        if (HasAbility(a, Ability::kTakesExperience)) {
            a.experience += d.experience;
            d.experience = 0;
            d.level = 1;
        }
        CountMonsterDeath(s.battle, d, &a);
    }
    std::string death = Kill(d, true);
    // A hiding attacker that felled its foe stays hidden only when a die of its agility shows 10
    // or more.
    if (!Has(a, Condition::kHiding) || s.random().Dice(1, a.stats[Stat::kAgility], 0) < 10)
        a.conditions &= ~Condition::kHiding;
    return death;
}

}  // namespace

void PhysicalAttack(Battle& battle, const Fighter& attacker, const Fighter& defender, int weapon,
                    std::vector<std::string>& texts) {
    // The weapon number is looked up in the item table; 0 leaves the strike without a weapon.
    Strike s{battle, attacker, defender,
             weapon != 0 ? battle.game.database.items.Find(weapon) : nullptr};
    s.text = attacker->name + "の攻撃！！";
    s.damage = RollDamage(s);
    if (GetsThrough(s)) {
        switch (RollToHit(s)) {
            case Landing::kHit:
                Land(s);
                break;
            case Landing::kMiss:
                s.Add(s.d().name + "に ダメージをあたえられない！");
                break;
            case Landing::kFall:
                s.Add(s.a().name + "は　ころんだ・・・");
                break;
        }
    }
    // The attack text is pushed before Aftermath, so a death text always comes second.
    texts.push_back(std::move(s.text));
    if (std::string death = Aftermath(s); !death.empty())
        texts.push_back(std::move(death));
}

}  // namespace zem

#include <algorithm>
#include <limits>

#include "battle/elemental_damage.h"
#include "battle/special_attack_routines.h"
#include "core/abilities.h"
#include "core/class_bits.h"
#include "core/item_slots.h"
#include "items/derived_values.h"

// What a monster does in its turn besides blows on single victims: fleeing, stealing, breathing,
// hiding, and strengthening or scattering its side.

namespace zem::special_attacks {
namespace {

// A monster that leaves the battle is marked dead, and nobody earns anything for it.
void Leave(Character& monster) {
    monster.conditions = Condition::kDead;
}

// Every monster still in the battle, in group and slot order.
template <typename Action>
void ForEachLivingMonster(Game& game, Action action) {
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
            Character& monster = game.battle.monsterGroups[group][slot];
            if (HoldsMonster(monster) && !IsDead(monster))
                action(monster);
        }
    }
}

// The element of each breath and the condition it may leave behind.
struct BreathKind {
    int code;
    int element;
    int followUp;
};
constexpr BreathKind kBreaths[] = {
    {36, Resist::kFire, 0},
    {37, Resist::kLightning, Resist::kShock},
    {38, Resist::kCold, Resist::kFreeze},
    {39, Resist::kPoisonGas, Resist::kPoison},
};

// A thief or a ninja may duck half of a breath.
bool Ducks(Random& random, const Character& member) {
    return (member.classBit == ClassBit::kNinja || member.classBit == ClassBit::kThief) &&
           random.Dice(1, member.stats[Stat::kAgility], 0) > 10;
}

constexpr int kStealTries = 12;
constexpr std::int16_t kUnstealableKind = 11;
// Monsters this dull only reach for what is not worn.
constexpr int kDullWits = 9;

// A slot the monster may take from: an item of the table that is not of the unstealable kind,
// and not worn unless the monster is clever.
bool MayTake(const GameDatabase& database, const Character& victim, int slot, bool clever) {
    const ItemDef* item = database.items.Find(victim.items[slot]);
    if (victim.items[slot] == 0 || item == nullptr || item->kind == kUnstealableKind)
        return false;
    return clever || (victim.itemFlags[slot] & ItemFlag::kPositionMask) == 0;
}

constexpr int kReflectDraws = 20;
constexpr int kReflectingIndexes = 13;

}  // namespace

void Flee(Attack& attack) {
    Leave(*attack.monster);
    attack.battle.Say(attack.monster->name + "は\n逃げた・・・");
}

// Every member not gone takes half the monster's hit points, weakened a fifth by each of the
// party's breath shields, perhaps halved twice and perhaps shaken off by luck, through the
// member's breath and element resistances (and their multipliers, once).
void Breathe(Attack& attack) {
    const auto* kind =
        std::find_if(std::begin(kBreaths), std::end(kBreaths),
                     [&attack](const BreathKind& k) { return k.code == attack.code; });
    if (kind == std::end(kBreaths))
        return;
    Battle& battle = attack.battle;
    Random& random = attack.random();
    const double shields = battle.game.battle.partyShields.breath;
    const std::size_t said = battle.texts.size();
    for (const Fighter& member : PartyFighters(attack.game())) {
        if (IsGone(*member))
            continue;
        if (HasAbility(*member, Ability::kBreathImmune)) {
            battle.Say(attack.sourceText + "\n" + member->name + "は攻撃を無効化した！");
            continue;
        }
        std::int32_t damage = RoundHalfToEven(attack.monster->hp / 2.0 * (1 - 0.2 * shields));
        if (Ducks(random, *member))
            damage /= 2;
        if (random.Dice(1, member->stats[Stat::kLuck], 0) > 10)
            damage /= 2;
        if (random.Dice(1, member->stats[Stat::kLuck], 0) > 17)
            damage = 0;
        battle.Say(ElementalDamage(battle, attack.sourceText,
                                   {damage, Resist::kBreath, kind->element, kind->followUp, false},
                                   attack.monster, member));
    }
    if (battle.texts.size() == said)
        battle.Say(attack.sourceText);
}

void Hide(Attack& attack) {
    attack.monster->conditions |= Condition::kHiding;
    attack.battle.Say(attack.sourceText);
}

// The whole side runs off at the signal; nobody is killed, so nothing is earned.
void Scatter(Attack& attack) {
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (int slot = 1; slot < kMonsterGroupSlots; ++slot)
            Leave(attack.game().battle.monsterGroups[group][slot]);
    }
    attack.battle.Say(attack.sourceText);
}

void RestoreSelf(Attack& attack) {
    attack.monster->hp = attack.monster->maxHp;
    attack.battle.Say(attack.sourceText);
}

// Up to twelve grabs at a random slot of a random member (one with ability 81 keeps its pockets);
// with an item in hand the monster runs off. A miss goes unnoticed.
void StealAndFlee(Attack& attack) {
    Game& game = attack.game();
    const Fighter victim = RandomPartyMember(game);
    if (!victim || HasAbility(*victim, Ability::kPickproof))
        return;
    const bool clever = attack.monster->stats[Stat::kWisdom] > kDullWits;
    for (int grab = 0; grab < kStealTries; ++grab) {
        const int slot = game.random.Dice(1, kItemSlots, 0);
        if (!MayTake(game.database, *victim, slot, clever))
            continue;
        RemoveItems(*victim, slot, 1);
        CompactItems(*victim);
        RecomputeDerivedValues(game.database, *victim);
        Leave(*attack.monster);
        attack.battle.Say(attack.monster->name + "は\n\n" + victim->name +
                          "からアイテムを盗み\nそして逃げ出した\n");
        return;
    }
}

void RaiseMonstersAttack(Attack& attack) {
    ForEachLivingMonster(attack.game(), [](Character& monster) {
        monster.damageDice[0] = static_cast<std::int32_t>(std::min<std::int64_t>(
            std::int64_t{monster.damageDice[0]} * 2, std::numeric_limits<std::int32_t>::max()));
    });
    attack.battle.Say(attack.sourceText + "\nモンスターの攻撃力がＵＰした");
}

void WardMonsters(Attack& attack) {
    ForEachLivingMonster(attack.game(),
                         [](Character& monster) { monster.resistances[Resist::kMagic] = 100; });
    attack.battle.Say(attack.sourceText + "\nモンスターは守られた");
}

// The monster's own group turns magic back (a negative resistance reflects).
void WallOfLight(Attack& attack) {
    MonsterGroup& group = attack.game().battle.monsterGroups[attack.monster.group];
    for (int slot = 1; slot < kMonsterGroupSlots; ++slot)
        group[slot].resistances[Resist::kMagic] = -1;
    attack.battle.Say(attack.sourceText);
}

// A fire that burns the party at the end of each round, for as many rounds as the monster has
// swings, with the monster's damage dice.
void FireStorm(Attack& attack) {
    const Character& monster = *attack.monster;
    const auto narrow = [](std::int64_t value) {
        return static_cast<std::int16_t>(
            std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max()));
    };
    LingeringEffect& fire = attack.game().battle.partyLingering[Resist::kFire];
    fire.dice = {narrow(monster.damageDice[0]), narrow(monster.damageDice[1]),
                 narrow(monster.damageDice[2])};
    fire.roundsLeft = monster.attacks;
    attack.battle.Say(attack.sourceText);
}

// The first of up to twenty drawn indexes 1..13 that the monster neither absorbs nor reflects
// becomes its one reflecting resistance; the others return to its kind's.
void ReflectWall(Attack& attack) {
    attack.battle.Say(attack.sourceText + "\nモンスターの反射耐性が変化した");
    Character& monster = *attack.monster;
    const Character& kind = attack.game().battle.monsterGroups[attack.monster.group][0];
    for (int draw = 0; draw < kReflectDraws; ++draw) {
        const int index = attack.random().Dice(1, kReflectingIndexes, 0);
        const std::int16_t resistance = monster.resistances[index];
        if (resistance < 0 || resistance > 100)
            continue;
        for (int other = 1; other <= kReflectingIndexes; ++other)
            monster.resistances[other] = kind.resistances[other];
        monster.resistances[index] = -1;
        return;
    }
}

}  // namespace zem::special_attacks

#include "battle/special_actions.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "battle/battle.h"
#include "battle/elemental_damage.h"
#include "battle/harm.h"
#include "battle/party_commands.h"
#include "core/abilities.h"
#include "core/class_bits.h"
#include "core/item_slots.h"

namespace zem {
namespace {

// A breather has a breath a level, ten at most, each battle.
constexpr int kMostBreaths = 10;
// The monster types a dispel reaches, each with the ability it takes.
constexpr std::int32_t kUndead = 2;
constexpr std::int32_t kDemon = 1024;

void Hide(Battle& battle, Character& actor) {
    const int bonus = actor.classBit == ClassBit::kNinja ? 15 : 5;
    const int chance = battle.game.random.Dice(
        1, actor.level + actor.stats[Stat::kAgility] + actor.stats[Stat::kLuck], bonus);
    if (battle.game.random.Dice(1, 100, 0) < chance) {
        actor.conditions |= Condition::kHiding;
        battle.Say(actor.name + "は影に隠れた");
    } else {
        battle.Say(actor.name + "は隠れることが出来なかった");
    }
}

// Every living monster of the group takes a handful of coins, as long as the purse holds out;
// one the purse cannot pay for is hit by nothing, but the throw is still seen.
void ThrowCoins(Battle& battle, const Fighter& actor) {
    const int group = actor->targetGroup;
    if (group < 1 || group >= kMonsterGroups)
        return;
    for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
        Character& monster = battle.game.battle.monsterGroups[group][slot];
        if (IsDead(monster))
            continue;
        std::int32_t coins = battle.game.random.Dice(4, actor->level, 0);
        if (actor->gold > static_cast<float>(coins))
            actor->gold -= static_cast<float>(coins);
        else
            coins = 0;
        std::string text = actor->name + "はぜにを投げた！\n" + monster.name + "は\n" +
                           std::to_string(coins) + "のダメージをうけた";
        monster.hp -= coins;
        if (monster.hp <= 0)
            text += "\n" + KillMonster(battle, monster, &*actor);
        battle.Say(std::move(text));
    }
    actor->conditions &= ~Condition::kHiding;
}

bool CanDispel(const Character& actor, const Character& kind) {
    if (actor.level < kind.level || kind.identified == 0)
        return false;
    return (kind.classBit == kUndead && HasAbility(actor, Ability::kDispelsToo)) ||
           (kind.classBit == kDemon && HasAbility(actor, Ability::kDispels));
}

// The undead or demons of the group fade away one by one, each by a die of the actor's piety;
// they leave nothing behind and are not counted as killed.
void Dispel(Battle& battle, const Character& actor) {
    const int group = actor.targetGroup;
    if (group < 1 || group >= kMonsterGroups ||
        !CanDispel(actor, battle.game.battle.monsterGroups[group][0])) {
        battle.Say(actor.name + "は呪いを解けなかった");
        return;
    }
    int dispelled = 0;
    for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
        Character& monster = battle.game.battle.monsterGroups[group][slot];
        if (IsDead(monster) || battle.game.random.Dice(1, actor.stats[Stat::kFaith], 1) <= 6)
            continue;
        monster.hp = 0;
        monster.conditions = Condition::kDead;
        ++dispelled;
    }
    battle.Say(actor.name + "は\n" + std::to_string(dispelled) + "体のモンスターをディスペルした");
}

// "1Ｄ6＋0", as the screens write a monster's dice.
std::string DiceText(const std::array<std::int32_t, 3>& dice) {
    return std::to_string(dice[0]) + "Ｄ" + std::to_string(dice[1]) + "＋" +
           std::to_string(dice[2]);
}

std::string ItemName(const GameDatabase& database, int item) {
    const ItemDef* definition = database.items.Find(item);
    return definition != nullptr ? definition->name : "";
}

// What the first living monster of the group may carry: a die of agility above 12 tells both
// pocket items, the common and the rare one.
void SearchPocket(Battle& battle, const Character& actor) {
    const int slot = FirstLivingMonster(battle.game.battle, actor.targetGroup);
    if (slot == 0)
        return;
    const Character& monster = battle.game.battle.monsterGroups[actor.targetGroup][slot];
    std::string text = actor.name + "は\n" + monster.name + "の\nふところを探った\n";
    if (battle.game.random.Dice(1, actor.stats[Stat::kAgility], 0) > 12) {
        text += ItemName(battle.game.database, monster.lastAction) + "か" +
                ItemName(battle.game.database, monster.lastSpell) + "\nを持っている可能性がある";
    } else {
        text += "しかし何も探ることが出来なかった";
    }
    battle.Say(std::move(text));
}

// A die of IQ above 7 reads the group's kind through: its name, blows, hit points and worth, then
// its strength, IQ, agility and luck.
void SeeThrough(Battle& battle, const Character& actor) {
    const int group = actor.targetGroup;
    if (group < 1 || group >= kMonsterGroups)
        return;
    const Character& kind = battle.game.battle.monsterGroups[group][0];
    if (battle.game.random.Dice(1, actor.stats[Stat::kWisdom], 0) <= 7) {
        battle.Say(actor.name + "はみぬくことが出来なかった");
        return;
    }
    std::ostringstream experience;
    experience << kind.experience;
    battle.Say(actor.name + "はみぬいた\n名前：" + kind.name + "\n攻撃：" +
               DiceText(kind.damageDice) + "\nＨＰ：" + DiceText(kind.hpDice) + "\nＥＸＰ：" +
               experience.str());
    battle.Say(actor.name + "はみぬいた\n力：" + std::to_string(kind.stats[Stat::kStrength]) +
               "\n知恵：" + std::to_string(kind.stats[Stat::kWisdom]) + "\n素早さ：" +
               std::to_string(kind.stats[Stat::kAgility]) + "\n運：" +
               std::to_string(kind.stats[Stat::kLuck]));
}

// Stealing reads the pocket of the first living monster; a deft hand (ability 10) needs a die of
// agility above 5, others above 10, and room in the pack. The rare item comes on a 2 of a d30.
// Whatever happens, the group's pocket is empty afterwards, and the thief is seen.
void Steal(Battle& battle, Character& actor) {
    BattleState& state = battle.game.battle;
    const int living = FirstLivingMonster(state, actor.targetGroup);
    if (living == 0)
        return;
    MonsterGroup& monsters = state.monsterGroups[actor.targetGroup];
    std::string text = actor.name + "は\n" + monsters[living].name + "の\nふところを探った\n";
    const Character& pocket = monsters[1];
    if (pocket.lastAction <= 0) {
        text += "しかし何も持っていなかった";
    } else {
        const int needed = HasAbility(actor, Ability::kStealsDeftly) ? 5 : 10;
        const bool caught = FirstEmptySlot(actor) != 0 &&
                            battle.game.random.Dice(1, actor.stats[Stat::kAgility], 0) > needed;
        const int item =
            caught ? (battle.game.random.Dice(1, 30, 0) == 2 ? pocket.lastSpell : pocket.lastAction)
                   : 0;
        const ItemDef* definition = item > 0 ? battle.game.database.items.Find(item) : nullptr;
        if (definition != nullptr) {
            AddItemToCharacter(actor, static_cast<std::int16_t>(item), definition->kind,
                               ItemFlag::kUnidentified, 1);
            ++battle.game.save.itemsObtained[static_cast<std::size_t>(item)];
            text += "そしてアイテムを盗んだ！";
        } else {
            text += "しかし何も持っていなかった";
        }
        for (Character& monster : monsters)
            monster.lastAction = monster.lastSpell = 0;
    }
    actor.conditions &= ~Condition::kHiding;
    battle.Say(std::move(text));
}

// Fire from a breather's throat: up to its level (ten at most) breaths a battle, each weaker than
// the last; a breather below level 10 reaches only the first living monster.
void Breathe(Battle& battle, const Fighter& actor) {
    BattleState& state = battle.game.battle;
    const int group = actor->targetGroup;
    if (FirstLivingMonster(state, group) == 0)
        return;
    const int left = std::min<int>(actor->level, kMostBreaths) - actor->breathsUsed;
    ++actor->breathsUsed;
    const int used = actor->breathsUsed;
    const std::string sourceText = actor->name + "は\n炎のブレスを吐いた";
    for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
        const Fighter monster = MonsterFighter(battle.game, group, slot);
        if (!monster || IsDead(*monster))
            continue;
        std::int32_t damage = 0;
        if (left >= 1) {
            const double roll =
                battle.game.random.Dice(1, actor->hp / 2, actor->stats[Stat::kVitality]);
            damage = RoundHalfToEven(roll / (used + 1) * (1 - 0.2 * state.monsterShields.breath));
            if (battle.game.random.Dice(1, monster->stats[Stat::kLuck], 0) > 10)
                damage /= 2;
            damage = std::min(damage, HasAbility(*actor, Ability::kFierceBreath) ? 300 : 150);
        }
        battle.Say(ElementalDamage(battle, sourceText,
                                   {damage, Resist::kBreath, Resist::kFire, 0, false}, actor,
                                   monster));
        if (actor->level < kMostBreaths)
            return;
    }
}

}  // namespace

void CarryOutSpecialAction(Battle& battle, int position) {
    const Fighter actor = PartyFighter(battle.game, position);
    if (!actor)
        return;
    switch (actor->action) {
        case ActionCode::kHide:
            Hide(battle, *actor);
            return;
        case ActionCode::kThrowCoins:
            ThrowCoins(battle, actor);
            return;
        case ActionCode::kDispel:
            Dispel(battle, *actor);
            return;
        case ActionCode::kSearch:
            SearchPocket(battle, *actor);
            return;
        case ActionCode::kSeeThrough:
            SeeThrough(battle, *actor);
            return;
        case ActionCode::kSteal:
            Steal(battle, *actor);
            return;
        case ActionCode::kBreath:
            Breathe(battle, actor);
            return;
        default:
            return;
    }
}

}  // namespace zem

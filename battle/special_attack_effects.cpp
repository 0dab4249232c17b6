#include <algorithm>

#include "battle/elemental_damage.h"
#include "battle/harm.h"
#include "battle/special_attack_routines.h"
#include "core/character_rules.h"
#include "core/item_slots.h"
#include "game/party_rules.h"
#include "items/derived_values.h"

// The special attacks with a routine of their own that fall on party members.

namespace zem::special_attacks {
namespace {

constexpr int kSelfDestruct = 34;
constexpr int kBreakArmour = 86;
constexpr int kMainHand = 1;
constexpr int kArmour = 3;
constexpr int kLowestDrainedMaxHp = 15;
constexpr int kDodgeDie = 18;

// The first attack of a single victim; none when the draw found nobody.
Fighter OneVictim(Attack& attack, Reach reach) {
    const std::vector<Fighter> victims = DrawVictims(attack, {reach});
    return victims.empty() ? Fighter{} : victims.front();
}

void Tell(Attack& attack, const std::string& line) {
    attack.battle.Say(attack.sourceText + "\n" + line);
}

bool Resists(Attack& attack, const Character& victim, int index) {
    return ResistRoll(victim.resistances[index], 0, attack.random()) != Resistance::kNotResisted;
}

}  // namespace

// 33 crashes into the victim with a die of its hit points and takes as much itself; 34 throws
// all of them and dies whatever the victim's defences. Neither is a blow that can be turned
// aside: the victim simply loses the hit points. A fall is credited to the victim.
void Ram(Attack& attack) {
    const Fighter victim = OneVictim(attack, Reach::kOneAble);
    if (!victim)
        return;
    Battle& battle = attack.battle;
    Character& monster = *attack.monster;
    const bool selfDestruct = attack.code == kSelfDestruct;
    const std::int32_t amount = selfDestruct ? monster.hp : attack.random().Dice(1, monster.hp, 0);
    Tell(attack, DealDamage(battle, victim, amount, attack.monster));
    const std::string death = selfDestruct ? KillMonster(battle, monster, victim.record)
                                           : DealDamage(battle, attack.monster, amount, victim);
    battle.Say(selfDestruct ? death : attack.sourceText + "\n" + death);
}

// As many levels as the monster has swings, unless the victim resists level drain.
void DrainLevelsBySmile(Attack& attack) {
    const Fighter victim = OneVictim(attack, Reach::kOneAble);
    if (!victim)
        return;
    if (Resists(attack, *victim, Resist::kLevelDrain)) {
        Tell(attack, "しかし何もおこらなかった");
        return;
    }
    DrainLevels(*victim, std::max<int>(attack.monster->attacks, 0), attack.random());
    Tell(attack, victim->name + "は\nレベルを下げられた！");
}

// Half the victim's hit points (it keeps at least 1), unless it resists physical harm.
void HalveHitPoints(Attack& attack) {
    const Fighter victim = OneVictim(attack, Reach::kOneAble);
    if (!victim)
        return;
    if (Resists(attack, *victim, Resist::kPhysical)) {
        Tell(attack, "しかし何もおこらなかった");
        return;
    }
    const std::int32_t left = std::max(victim->hp / 2, 1);
    const std::int32_t amount = std::max(victim->hp - left, 0);
    victim->hp -= amount;
    Tell(attack, victim->name + "に　" + std::to_string(amount) + "のダメージ");
}

// The victim lands elsewhere on the square as a party of its own, under the smallest party number
// nobody holds. A party of one is never thrown apart.
void ThrowOut(Attack& attack) {
    Game& game = attack.game();
    if (game.party.Members().size() < 2)
        return;
    const Fighter victim = OneVictim(attack, Reach::kAnyOne);
    const int number = SmallestFreePartyNumber(game, true);
    if (!victim || number == 0)
        return;
    Character& thrown = *victim;
    thrown.partyId = static_cast<std::int16_t>(number);
    thrown.floor = game.maze.currentFloor;
    thrown.posX = game.maze.x;
    thrown.posY = game.maze.y;
    thrown.partyPosition = 0;
    LeaveParty(game, game.party.members[static_cast<std::size_t>(victim.place)]);
    Tell(attack, thrown.name + "は\n投げ飛ばされた");
}

// The victim may dodge by luck or resist by its darkness resistance; otherwise it is gone from
// the maze, back in town with nothing left of its hit points.
void SendAway(Attack& attack) {
    Game& game = attack.game();
    if (game.party.Members().size() < 2)
        return;
    const Fighter victim = OneVictim(attack, Reach::kOneAble);
    if (!victim)
        return;
    Character& lost = *victim;
    if (attack.random().Dice(1, kDodgeDie, 0) < lost.stats[Stat::kLuck]) {
        Tell(attack, lost.name + "はかわした");
        return;
    }
    if (Resists(attack, lost, Resist::kDark)) {
        Tell(attack, lost.name + "は抵抗した");
        return;
    }
    lost.partyId = 0;
    lost.floor = 0;
    lost.posX = lost.posY = 0;
    lost.partyPosition = 0;
    lost.ac = lost.baseAC;
    lost.hp = 0;
    LeaveParty(game, game.party.members[static_cast<std::size_t>(victim.place)]);
    Tell(attack, lost.name + "は\n次元の彼方に消え去った");
}

// 85 breaks the weapon in the victim's main hand, 86 the armour it wears; with nothing there the
// blow breaks nothing.
void BreakGear(Attack& attack) {
    const Fighter victim = OneVictim(attack, Reach::kOneAbleFront);
    if (!victim)
        return;
    const bool armour = attack.code == kBreakArmour;
    const int position = armour ? kArmour : kMainHand;
    Character& member = *victim;
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (member.items[slot] == 0 ||
            (member.itemFlags[slot] & ItemFlag::kPositionMask) != position)
            continue;
        RemoveItems(member, slot, member.itemCounts[slot]);
        CompactItems(member);
        RecomputeDerivedValues(attack.game().database, member);
        Tell(attack, member.name + (armour ? "の\n鎧は破壊された" : "の\n武器は破壊された"));
        return;
    }
    attack.battle.Say(attack.sourceText);
}

// Everybody dies: every member still alive, and the monster itself, which earns the party
// nothing.
void SelfDestructParty(Attack& attack) {
    Battle& battle = attack.battle;
    battle.Say(attack.sourceText);
    for (const Fighter& member : PartyFighters(attack.game())) {
        if (!IsGone(*member))
            battle.Say(Kill(*member, true));
    }
    Character& monster = *attack.monster;
    monster.hp = 0;
    monster.conditions = Condition::kDead;
    battle.Say(monster.name + "は力尽きて死んでしまった");
}

// A point of every spell level 1..9 of the first two schools, unless the mind resists (the
// attack is still seen).
void DrainMagic(Attack& attack) {
    const Fighter victim = OneVictim(attack, Reach::kOneAble);
    if (!victim)
        return;
    if (Resists(attack, *victim, Resist::kMind)) {
        attack.battle.Say(attack.sourceText);
        return;
    }
    for (int school = 0; school < 2; ++school) {
        for (int level = 1; level <= 9; ++level) {
            std::int16_t& points = victim->spellPoints[SpellPointIndex(school, level)];
            if (points > 0)
                --points;
        }
    }
    Tell(attack, victim->name + "のＭＰを吸い取った");
}

// A die of 10 off the maximum hit points of a victim with more than 15, unless the mind resists;
// the hit points follow the maximum down.
void LowerMaxHp(Attack& attack) {
    const Fighter victim = OneVictim(attack, Reach::kOneAble);
    if (!victim)
        return;
    if (Resists(attack, *victim, Resist::kMind)) {
        attack.battle.Say(attack.sourceText);
        return;
    }
    Character& member = *victim;
    if (member.maxHp > kLowestDrainedMaxHp) {
        member.maxHp -= attack.random().Dice(1, 10, 0);
        member.hp = std::min(member.hp, member.maxHp);
    }
    Tell(attack, member.name + "の最大ＨＰを下げた");
}

void StripPartyGuard(Attack& attack) {
    ForEachPartyMember(attack.game(), StripGuard);
    Tell(attack, "パーティーの防御は全て打ち消された");
}

}  // namespace zem::special_attacks

#pragma once

// The routines of the monsters' special attacks, one per family of action codes, and what they
// share. Only the special attacks use this header.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/fighters.h"

namespace zem::special_attacks {

// One special attack being carried out.
struct Attack {
    Battle& battle;
    const Fighter& monster;
    int code = 0;
    // The monster's name and the attack's text: every victim's line opens with it.
    std::string sourceText;

    Game& game() const { return battle.game; }
    Random& random() const { return battle.game.random; }
};

// Who an attack falls on: one able member (not gone or hidden), one of the front row, any member,
// every member in turn, every able member of the front row, or `draws` draws of an able member
// (of the front row) where the same member may come up again.
enum class Reach { kNobody, kOneAble, kOneAbleFront, kAnyOne, kAll, kFront, kAble, kAbleFront };
struct Victims {
    Reach reach = Reach::kNobody;
    int draws = 1;
};
std::vector<Fighter> DrawVictims(Attack& attack, const Victims& victims);

// The monster's own damage dice, and the same without their bonus.
std::int32_t Dice(Attack& attack);
std::int32_t DiceWithoutBonus(Attack& attack);

// Every party member's armour class back to its base: magic protections are gone.
void StripGuard(Character& member);

// Damage, conditions and drains, by table (special_attack_damage.cpp).
bool IsTableAttack(int code);
void TableAttack(Attack& attack);
// The blows of Armageddon (88), before its summons.
void ArmageddonBlows(Attack& attack);

// Attacks with a routine of their own on the party (special_attack_effects.cpp).
void Ram(Attack& attack);                 // 33, 34
void DrainLevelsBySmile(Attack& attack);  // 42, 43
void HalveHitPoints(Attack& attack);      // 54
void ThrowOut(Attack& attack);            // 67
void SendAway(Attack& attack);            // 68
void BreakGear(Attack& attack);           // 85, 86
void SelfDestructParty(Attack& attack);   // 117
void DrainMagic(Attack& attack);          // 130
void LowerMaxHp(Attack& attack);          // 131
void StripPartyGuard(Attack& attack);     // 132

// The monster's doings that are not blows (monster_actions.cpp).
void Flee(Attack& attack);                 // 29
void Breathe(Attack& attack);              // 36..39
void Hide(Attack& attack);                 // 45
void Scatter(Attack& attack);              // 71
void RestoreSelf(Attack& attack);          // 72
void StealAndFlee(Attack& attack);         // 87
void RaiseMonstersAttack(Attack& attack);  // 121
void WardMonsters(Attack& attack);         // 122
void WallOfLight(Attack& attack);          // 134
void FireStorm(Attack& attack);            // 135
void ReflectWall(Attack& attack);          // 141

// More monsters (summons.cpp).
void CallForHelp(Attack& attack);   // 35
void Armageddon(Attack& attack);    // 88
void Summon(Attack& attack);        // 90..95
void CallTheWomen(Attack& attack);  // 140

}  // namespace zem::special_attacks

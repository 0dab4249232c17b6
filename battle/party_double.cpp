/*
 * Turns a monster group into a copy of a random party member: RaiseDouble copies the character,
 * resets its conditions and health, recounts its swings, rebuilds its action table and arms it
 * from its main-hand weapon. The finished copy goes into both slot 0 (the template the monster
 * list names) and slot 1, so the group holds exactly one monster. Nothing changes when there is no
 * party member to copy.
 */
#include "battle/party_double.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/battle.h"
#include "battle/fighters.h"
#include "battle/harm.h"
#include "core/character_rules.h"
#include "town/level_up.h"

namespace zem {
namespace {

constexpr int kSpecialAttackEntry = 1;
constexpr int kBreathEntry = 2;
constexpr std::int16_t kDragon = 64;
constexpr std::int16_t kMayReturn = 2;
constexpr std::int16_t kReturnAttack = 70;
constexpr int kFirstMageEntry = 2;     // entry level + 2 casts a mage spell of that level
constexpr int kFirstPriestEntry = 11;  // entry level + 11 casts a priest spell of that level
constexpr int kMageSpellCode = 1;      // action code level + 1: a mage spell
constexpr int kPriestSpellCode = 10;   // action code level + 10: a priest spell
constexpr int kHighestSpellLevel = 9;
constexpr std::int16_t kMiddleRange = 2;

// The special attack a double uses by the class it copies.
constexpr std::array<std::pair<std::int32_t, std::int16_t>, 13> kClassAttacks{{
    {1, 47},
    {2, 56},
    {4, 69},
    {8, 78},
    {16, 64},
    {128, 68},
    {16384, 52},
    {8192, 50},
    {32, 31},
    {2048, 53},
    {256, 67},
    {512, 66},
    {1024, 45},
}};

// A class bit missing from the table gives code 0, which Act treats as doing nothing.
std::int16_t ClassAttack(std::int32_t classBit) {
    const auto found =
        std::find_if(kClassAttacks.begin(), kClassAttacks.end(),
                     [classBit](const auto& entry) { return entry.first == classBit; });
    return found == kClassAttacks.end() ? 0 : found->second;
}

// Only entry 1, entry 2 and the spell entries are written; the other entries keep what the copied
// character held.
void RebuildActionTable(Game& game, Character& copy) {
    copy.actionTable[kSpecialAttackEntry] = ClassAttack(copy.classBit);
    // A dragon gets a code from 27 to 30 in its breath entry; others keep the copied entry unless
    // their sex is kMayReturn.
    if (copy.race == kDragon)
        copy.actionTable[kBreathEntry] = static_cast<std::int16_t>(game.random.Dice(1, 4, 26));
    else if (copy.sex == kMayReturn)
        copy.actionTable[kBreathEntry] = kReturnAttack;
    // Each mage level with spell points is kept with chance 1/2: level 3 writes code 4 into entry
    // 5, and Act reads code 4 as school 0, level 3.
    for (int level = 1; level <= kHighestSpellLevel; ++level) {
        if (copy.maxSpellPoints[SpellPointIndex(SpellSchool::kMage, level)] > 0 &&
            game.random.Dice(1, 2, 0) == 1)
            copy.actionTable[level + kFirstMageEntry] =
                static_cast<std::int16_t>(level + kMageSpellCode);
    }
    // Priest level 3 writes code 13 into entry 14, which Act reads as school 1, level 3; mage
    // entries 3..11 and priest entries 12..20 never overlap.
    for (int level = 1; level <= kHighestSpellLevel; ++level) {
        if (copy.maxSpellPoints[SpellPointIndex(SpellSchool::kPriest, level)] > 0 &&
            game.random.Dice(1, 2, 0) == 1)
            copy.actionTable[level + kFirstPriestEntry] =
                static_cast<std::int16_t>(level + kPriestSpellCode);
    }
}

void ArmLikeTheOriginal(Battle& battle, Character& copy) {
    const int weapon = MainHandWeapon(battle, copy);
    if (weapon == 0) {
        // Without a weapon, class bit 1024 hits for 1d8, class bit 16384 for 1d(level + 3), and
        // every other class for 1d4.
        const std::int32_t sides = copy.classBit == 1024    ? 8
                                   : copy.classBit == 16384 ? copy.level + 3
                                                            : 4;
        copy.damageDice = {1, sides, 0};
        return;
    }
    const ItemDef& item = *battle.game.database.items.Find(weapon);
    copy.damageDice = {item.damageDice[0], item.damageDice[1], item.damageDice[2]};
    // A weapon of middle range or more sets longRange, which lets the double reach the whole party
    // in TargetWeights; otherwise longRange stays as copied.
    if (item.range >= kMiddleRange)
        copy.longRange = 1;
    // Effect chances are replaced only when a weapon is held.
    copy.effectChances = item.effectChances;
}

}  // namespace

int RaiseDouble(Battle& battle, int group) {
    const Fighter original = RandomPartyMember(battle.game);
    if (!original)
        return 0;
    Character copy = *original;
    copy.slot = kDoubleMonsterNumber;
    copy.conditions = 0;
    // At least 1 maximum hit point, so the double starts alive.
    copy.maxHp = std::max(copy.maxHp, 1);
    copy.hp = copy.maxHp;
    // Unidentified, the double still looks like the one it copies.
    copy.altName = copy.name;
    RecountSwings(copy);
    RebuildActionTable(battle.game, copy);
    ArmLikeTheOriginal(battle, copy);
    MonsterGroup& monsters = battle.game.battle.monsterGroups[group];
    // Slot 0 takes a copy before the character is moved into slot 1.
    monsters[0] = copy;
    monsters[1] = std::move(copy);
    return 1;
}

}  // namespace zem

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/indexed_array.h"

namespace zem {

inline constexpr int kItemSlots = 12;
inline constexpr int kAbilityCount = 101;
inline constexpr int kSpellSchools = 3;
inline constexpr int kSpellLevels = 10;
inline constexpr int kSpellEntries = 5;

// Indexes of `stats`.
namespace Stat {
inline constexpr int kStrength = 0;
inline constexpr int kWisdom = 1;
inline constexpr int kFaith = 2;
inline constexpr int kVitality = 3;
inline constexpr int kAgility = 4;
inline constexpr int kLuck = 5;
}  // namespace Stat

// Resistance indexes, shared by resistances, damage multipliers and effect chances.
namespace Resist {
inline constexpr int kPhysical = 1;
inline constexpr int kMagic = 2;
inline constexpr int kBreath = 3;
inline constexpr int kFire = 4;
inline constexpr int kWater = 5;
inline constexpr int kWind = 6;
inline constexpr int kEarth = 7;
inline constexpr int kCold = 8;
inline constexpr int kLightning = 9;
inline constexpr int kPoisonGas = 10;
inline constexpr int kMind = 11;
inline constexpr int kLight = 12;
inline constexpr int kDark = 13;
inline constexpr int kMystic = 14;
inline constexpr int kSleep = 15;
inline constexpr int kParalysis = 16;
inline constexpr int kFear = 17;
inline constexpr int kConfusion = 18;
inline constexpr int kFreeze = 19;
inline constexpr int kShock = 20;
inline constexpr int kCharm = 21;
inline constexpr int kPoison = 22;
inline constexpr int kSilence = 23;
inline constexpr int kBlindness = 24;
inline constexpr int kFly = 25;
inline constexpr int kCarrot = 26;
inline constexpr int kSickness = 27;
inline constexpr int kDrain = 28;
inline constexpr int kStoning = 29;
inline constexpr int kLevelDrain = 30;
inline constexpr int kCritical = 31;
inline constexpr int kAshes = 32;
inline constexpr int kLoss = 33;
}  // namespace Resist

// The longest name a character may have: the save keeps one code per character, CP932 double-byte
// ones included, in positions 1..50 of nameCodes.
inline constexpr int kNameLength = 50;

// The one creature record: the adventurers of the roster, the monster definitions of the database
// and the live monsters of a battle (copies). Fields are declared in file order; VisitFields in
// character_layout.h lists them for reading, writing and dumping, and is the one map of the
// record's 1,302 bytes. Fields that only one side uses are zero on the other.
struct Character {
    std::int32_t slot = 0;  // roster slot 1..50 (0 = empty); a monster's own number
    std::int32_t level = 0;
    std::array<std::int16_t, 51> nameCodes{};     // name A, positions 1..50
    std::string name;                             // name A as text, rebuilt from nameCodes
    std::array<std::int16_t, 21> altNameCodes{};  // name B: a monster's unidentified name
    std::string altName;
    std::int16_t race = 0;
    std::int32_t classBit = 0;  // for a monster, its monster type
    // 1 male, 2 female (anything but 1 shows as female); it doubles as the creature's kind in
    // battle: 4 marks a monster, 2 one that may return from Valhalla.
    std::int16_t sex = 0;
    std::int16_t alignment = 0;  // 1 law, 2 neutral, 4 chaos
    std::int16_t age = 0;
    std::int16_t daysSinceBirthday = 0;
    std::int32_t conditions = 0;
    std::int16_t partyId = 0;
    std::int16_t partyPosition = 0;
    std::int16_t floor = 0;  // 0 idle in town, -1 in the town party, 1..21 in the maze
    std::int16_t posX = 0;
    std::int16_t posY = 0;
    float gold = 0;
    float experience = 0;                      // for a monster, what it is worth
    std::array<std::int16_t, 3> groupDice{};   // count, sides, bonus
    std::array<std::int32_t, 3> hpDice{};      // count, sides, bonus
    std::array<std::int32_t, 3> damageDice{};  // count, sides, bonus
    float marks = 0;
    std::int32_t baseAC = 0;
    std::int32_t ac = 0;
    std::int32_t deaths = 0;
    std::int32_t hp = 0;
    std::int32_t maxHp = 0;
    std::array<std::int16_t, 6> stats{};  // indexed by Stat
    std::int16_t identified = 0;          // a battle monster: -1 once identified
    std::int16_t longRange = 0;           // a monster that may attack the back row
    std::int16_t attacks = 0;             // swings per round
    std::int16_t regeneration = 0;
    IndexedArray<std::int16_t, 0, 20> actionTable;  // a monster's action for each d20 result 1..20
    std::int16_t reserved308 = 0;
    IndexedArray<std::int16_t, 15, 33> effectChances;  // percent chance that a hit inflicts index k
    IndexedArray<std::int16_t, 0, 33> resistances;     // percent by resistance index; 0 is unused
    IndexedArray<float, 1, 33> damageMultipliers;      // damage taken is multiplied by it
    std::array<float, 2> reserved548{};
    std::int16_t reserved556 = 0;
    std::int16_t ninjaMark = 0;  // -1 for ninjas, set with the class intrinsics
    std::array<std::int16_t, kItemSlots + 1> items{};  // slots 1..12, 0 = empty
    std::array<std::int16_t, kItemSlots + 1> itemFlags{};
    std::array<std::int16_t, kItemSlots + 1> itemCounts{};
    std::array<std::int16_t, kSpellSchools * kSpellLevels * kSpellEntries> spellsKnown{};
    std::array<std::int16_t, kSpellSchools * kSpellLevels> spellPoints{};
    std::array<std::int16_t, kSpellSchools * kSpellLevels> maxSpellPoints{};
    std::int32_t targetExclusion =
        0;  // a monster whose type shares a bit never targets this member
    std::array<std::uint8_t, 8> reserved1062{};
    std::int32_t criticalKills = 0;
    std::int32_t honours = 0;  // 0x10: reached the ending
    float walked = 0;
    std::int16_t initiative = 0;
    std::int16_t action = 0;
    std::int16_t targetGroup = 0;
    std::int16_t lastAction = 0;  // a monster: its common pocket item
    std::int16_t lastSpell = 0;   // a monster: its rare pocket item
    std::int16_t spellNumber = 0;
    std::int16_t usedItem = 0;
    std::int16_t reserved1096 = 0;
    std::int16_t breathsUsed = 0;
    std::array<std::int16_t, kAbilityCount> abilities{};

    friend bool operator==(const Character&, const Character&) = default;
};

// Position of (school, level, entry) in `spellsKnown` and of (school, level) in the spell points.
constexpr int SpellKnownIndex(int school, int level, int entry) {
    return school + kSpellSchools * level + kSpellSchools * kSpellLevels * entry;
}
constexpr int SpellPointIndex(int school, int level) {
    return school + kSpellSchools * level;
}

// Bits of `conditions`, named as the screens name them.
namespace Condition {
inline constexpr std::int32_t kAsleep = 1;
inline constexpr std::int32_t kParalysed = 2;
inline constexpr std::int32_t kAfraid = 4;
inline constexpr std::int32_t kConfused = 8;
inline constexpr std::int32_t kFrozen = 16;
inline constexpr std::int32_t kShocked = 32;
inline constexpr std::int32_t kCharmed = 64;
inline constexpr std::int32_t kPoisoned = 128;
inline constexpr std::int32_t kSilenced = 256;
inline constexpr std::int32_t kBlind = 512;
inline constexpr std::int32_t kFly = 1024;
inline constexpr std::int32_t kCarrot = 2048;
inline constexpr std::int32_t kDiseased = 4096;
inline constexpr std::int32_t kStoned = 8192;
inline constexpr std::int32_t kDead = 16384;
inline constexpr std::int32_t kAshes = 32768;
inline constexpr std::int32_t kLost = 65536;
inline constexpr std::int32_t kHiding = 262144;
inline constexpr std::int32_t kCursedByEquipment = 524288;
inline constexpr std::int32_t kWardedFromBeheading = 1048576;
inline constexpr std::int32_t kWardedFromLevelDrain = 2097152;
inline constexpr std::int32_t kDamageReduction = 4194304;
inline constexpr std::int32_t kReflectsMagic = 8388608;
inline constexpr std::int32_t kReflectsPhysical = 16777216;
inline constexpr std::int32_t kProtectedFromConditions = 33554432;
}  // namespace Condition

// Item flag bits of a slot.
namespace ItemFlag {
inline constexpr std::int16_t kPositionMask = 0x0F;  // equipment position 1..7, 0 = carried
inline constexpr std::int16_t kCursed = 0x10;
inline constexpr std::int16_t kUnidentified = 0x20;
inline constexpr std::int16_t kCannotEquip = 0x40;
}  // namespace ItemFlag

}  // namespace zem

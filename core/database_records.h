#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/indexed_array.h"

namespace zem {

// The fixed records of the game database besides the monsters (which are Characters). Each struct
// lists its fields in file order; its Visit function is the layout on disk, with the offsets noted
// for empty strings.

inline constexpr std::size_t kItemRecordSize = 416;
inline constexpr std::size_t kSpellRecordSize = 24;
inline constexpr std::size_t kTrapRecordSize = 10;
inline constexpr std::size_t kSkillRecordSize = 72;
inline constexpr std::size_t kInhabitantRecordSize = 28;

struct ItemDef {
    std::int16_t number = 0;
    std::int16_t level = 0;  // treasure level, also how hard the item is to identify
    std::array<std::int16_t, 31> nameCodes{};  // true name, positions 1..30
    std::string name;
    std::array<std::int16_t, 21> altNameCodes{};  // unidentified name, positions 1..20
    std::string altName;
    std::int16_t kind = 0;
    std::int16_t offHand = 0;    // non-zero: may be held in the off hand
    std::int16_t twoHanded = 0;  // non-zero: the main hand takes the off hand too
    std::int16_t range = 0;      // 1 short, 2 middle, 3 long
    std::int16_t reserved120 = 0;
    std::int16_t useBreakChance = 0;      // percent: used up when its spell is used
    std::int16_t releaseBreakChance = 0;  // percent: breaks after its hidden power is released
    std::int16_t successor = 0;           // the item it turns into when it breaks
    std::int32_t price = 0;
    std::int16_t hitBonus = 0;
    std::array<std::int16_t, 3> damageDice{};  // count, sides, bonus
    std::int16_t minimumHits = 0;
    std::int16_t armourClass = 0;
    std::int16_t hiddenPower = 0;
    std::int16_t spell = 0;  // 1..2000 casts it when used; 2001..2100 teaches spell (value - 2000)
    std::int16_t regeneration = 0;
    IndexedArray<std::int16_t, 15, 33> effectChances;  // percent chance that a hit inflicts index k
    std::int16_t cursed = 0;                           // -1: curses whoever equips it
    std::array<std::int16_t, 34> reserved190{};
    std::int16_t slayerBits = 0;  // monster types it deals double damage to
    std::array<std::int16_t, 3> reserved260{};
    // Who may use the item (CanUseItem): each mask holds the values allowed. Race bits as
    // Character::race (2047 every race), sex 1 male and 2 female (3 both), alignment 1 law,
    // 2 neutral and 4 chaos (7 all), class bits as Character::classBit (61439 every class).
    std::int16_t raceMask = 0;
    std::int16_t sexMask = 0;
    std::int16_t alignmentMask = 0;
    std::int32_t classMask = 0;
    std::array<std::uint8_t, 136> reserved276{};
    std::int16_t grantedSkill = 0;  // skill held while the item is equipped
    std::int16_t useCode = 0;       // 1 dictionary, 2 encyclopedia

    friend bool operator==(const ItemDef&, const ItemDef&) = default;
};

template <typename Io, typename Record>
requires std::is_same_v<std::remove_const_t<Record>, ItemDef>
void VisitFields(Io& io, Record& r) {
    io("number", r.number);                          //   0
    io("level", r.level);                            //   2
    io("nameCodes", r.nameCodes);                    //   4 Int16 x 31
    io("name", r.name);                              //  66 string
    io("altNameCodes", r.altNameCodes);              //  68 Int16 x 21
    io("altName", r.altName);                        // 110 string
    io("kind", r.kind);                              // 112
    io("offHand", r.offHand);                        // 114
    io("twoHanded", r.twoHanded);                    // 116
    io("range", r.range);                            // 118
    io("reserved120", r.reserved120);                // 120
    io("useBreakChance", r.useBreakChance);          // 122
    io("releaseBreakChance", r.releaseBreakChance);  // 124
    io("successor", r.successor);                    // 126
    io("price", r.price);                            // 128 Long
    io("hitBonus", r.hitBonus);                      // 132
    io("damageDice", r.damageDice);                  // 134 Int16 x 3
    io("minimumHits", r.minimumHits);                // 140
    io("armourClass", r.armourClass);                // 142
    io("hiddenPower", r.hiddenPower);                // 144
    io("spell", r.spell);                            // 146
    io("regeneration", r.regeneration);              // 148
    io("effectChances", r.effectChances.values);     // 150 Int16 x 19, index k at 120 + 2k
    io("cursed", r.cursed);                          // 188
    io("reserved190", r.reserved190);                // 190 Int16 x 34
    io("slayerBits", r.slayerBits);                  // 258
    io("reserved260", r.reserved260);                // 260 Int16 x 3
    io("raceMask", r.raceMask);                      // 266
    io("sexMask", r.sexMask);                        // 268
    io("alignmentMask", r.alignmentMask);            // 270
    io("classMask", r.classMask);                    // 272 Long
    io("reserved276", r.reserved276);                // 276 136 bytes
    io("grantedSkill", r.grantedSkill);              // 412
    io("useCode", r.useCode);                        // 414
}

struct SpellDef {
    std::int16_t number = 0;
    std::int16_t school = 0;  // 0 wizard, 1 cleric, 2 alchemy
    std::int16_t level = 0;   // 1..9 castable, 10 and more forbidden
    std::int16_t entry = 0;   // 0..4 within the level
    std::string name;         // what the player types to cast it
    std::int16_t effect = 0;
    std::int16_t element = 0;            // resistance index of its damage
    std::int16_t targetType = 0;         // 1 monster, 2 group, 3 all groups, 4 member, 5 party
    std::int16_t flags = 0;              // 1 in battle, 2 outside battle, 4 monsters cast it
    std::array<std::int16_t, 3> dice{};  // count, sides, bonus

    friend bool operator==(const SpellDef&, const SpellDef&) = default;
};

namespace SpellFlag {
inline constexpr std::int16_t kInBattle = 1;
inline constexpr std::int16_t kOutsideBattle = 2;
inline constexpr std::int16_t kMonsters = 4;
}  // namespace SpellFlag

template <typename Io, typename Record>
requires std::is_same_v<std::remove_const_t<Record>, SpellDef>
void VisitFields(Io& io, Record& r) {
    io("number", r.number);          //  0
    io("school", r.school);          //  2
    io("level", r.level);            //  4
    io("entry", r.entry);            //  6
    io("name", r.name);              //  8 string
    io("effect", r.effect);          // 10
    io("element", r.element);        // 12
    io("targetType", r.targetType);  // 14
    io("flags", r.flags);            // 16
    io("dice", r.dice);              // 18 Int16 x 3
}

struct TrapDef {
    std::int16_t number = 0;
    std::int16_t chestValue = 0;  // a safe opening pays 25 times this
    std::int16_t effect = 0;
    std::string text;  // what the chest screens may say of the trap besides its name
    std::string name;  // shown on the chest screen, typed to disarm

    friend bool operator==(const TrapDef&, const TrapDef&) = default;
};

template <typename Io, typename Record>
requires std::is_same_v<std::remove_const_t<Record>, TrapDef>
void VisitFields(Io& io, Record& r) {
    io("number", r.number);          // 0
    io("chestValue", r.chestValue);  // 2
    io("effect", r.effect);          // 4
    io("text", r.text);              // 6 string
    io("name", r.name);              // 8 string
}

struct SkillDef {
    std::int16_t number = 0;
    std::string name;
    // By class index 0..16: the lowest level at which the class may take the skill, 0 = never.
    std::array<std::int32_t, 17> minimumLevel{};

    friend bool operator==(const SkillDef&, const SkillDef&) = default;
};

template <typename Io, typename Record>
requires std::is_same_v<std::remove_const_t<Record>, SkillDef>
void VisitFields(Io& io, Record& r) {
    io("number", r.number);              // 0
    io("name", r.name);                  // 2 string
    io("minimumLevel", r.minimumLevel);  // 4 Long x 17
}

// A maze inhabitant: fourteen Int16, of which 2..11 are the items it offers for sale.
struct Inhabitant {
    static constexpr int kFirstOffer = 2;
    static constexpr int kLastOffer = 11;
    std::array<std::int16_t, 14> values{};

    friend bool operator==(const Inhabitant&, const Inhabitant&) = default;
};

template <typename Io, typename Record>
requires std::is_same_v<std::remove_const_t<Record>, Inhabitant>
void VisitFields(Io& io, Record& r) {
    io("values", r.values);  // 0 Int16 x 14
}

}  // namespace zem

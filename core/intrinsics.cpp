/*
 * Resets a character's battle values to neutral, then writes fixed adjustments chosen first by
 * class bit and then by race bit.
 */
#include "core/intrinsics.h"

namespace zem {
namespace {

constexpr std::int16_t kFull = 100;

void ApplyRace(Character& c) {
    switch (c.race) {
        case 1:   // human
        case 4:   // dwarf
        case 8:   // gnome
        case 64:  // dragon
            c.baseAC = 10;
            c.resistances[Resist::kMagic] = 1;
            break;
        case 2:  // elf
            c.baseAC = 12;
            c.resistances[Resist::kMagic] = 3;
            break;
        case 16:  // hobbit
            c.baseAC = 9;
            c.resistances[Resist::kMagic] = 0;
            break;
        case 32:  // fairy
            c.baseAC = 6;
            c.resistances[Resist::kMagic] = 5;
            break;
        case 128:  // demon
            c.baseAC = 10;
            c.resistances[Resist::kDark] = kFull;
            break;
        case 256:  // angel
            c.baseAC = 9;
            c.resistances[Resist::kMagic] = kFull;
            c.resistances[Resist::kLight] = kFull;
            break;
        case 1024:  // silva: cold bites twice as gently
            c.baseAC = 10;
            c.damageMultipliers[Resist::kCold] = 0.5f;
            break;
        case 512:  // artificial human: no sleep, fear or confusion
            c.baseAC = 10;
            c.resistances[Resist::kSleep] = kFull;
            c.resistances[Resist::kFear] = kFull;
            c.resistances[Resist::kConfusion] = kFull;
            break;
        // A race value that matches no case, including one with several bits set, leaves baseAC as
        // it was.
        default:
            break;
    }
}

}  // namespace

void ApplyRaceAndClassIntrinsics(Character& c) {
    c.regeneration = 0;
    c.ninjaMark = 0;
    // Every resistance from kPhysical to kLoss drops to 0 and every multiplier returns to 1.0, so
    // values from an earlier recomputation never linger.
    for (int index = Resist::kPhysical; index <= Resist::kLoss; ++index) {
        c.resistances[index] = 0;
        c.damageMultipliers[index] = 1.0f;
    }
    c.reserved548 = {};

    if (c.classBit == 1024)
        c.ninjaMark = -1;
    if (c.classBit == 256)
        c.resistances[Resist::kFear] = kFull;
    // Race runs after class, and no race case lowers fear, so the class-256 value survives.
    ApplyRace(c);
}

}  // namespace zem

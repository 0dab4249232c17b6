/*
 * Checks CanUseItem against a table of item masks and one character. Each case sets the item's
 * race, sex, alignment and class masks and the character's four values. An item is expected to be
 * usable only when every mask shares a bit with the matching value. Each failing case changes
 * exactly one mask, or the character's class bit, so the character's value falls outside it.
 */
#include "items/usability.h"

#include <gtest/gtest.h>

namespace zem {
namespace {

struct Masks {
    std::int16_t race, sex, alignment;
    std::int32_t classes;
};

struct Who {
    std::int16_t race, sex, alignment;
    std::int32_t classBit;
};

struct UsabilityCase {
    const char* what;
    Masks masks;
    Who who;
    bool usable;
};

// Each field holds the bit the standard character uses, and the class mask also holds 32768. A
// failing case therefore fails only because of its own change.
constexpr Masks kEverybody{2047, 3, 7, 61439};
// The character's fields are single bits, not indexes: race 1 meets race mask 2 | 4 as 6 & 1 = 0,
// which is why "another race" is unusable.
constexpr Who kHumanMaleNeutralFighter{1, 1, 2, 1};

const UsabilityCase kCases[] = {
    {"an item for everybody", kEverybody, kHumanMaleNeutralFighter, true},
    {"every mask naming exactly the one value", {1, 1, 2, 1}, kHumanMaleNeutralFighter, true},
    {"another class", {2047, 3, 7, 256 | 1024}, kHumanMaleNeutralFighter, false},
    {"another race", {2 | 4, 3, 7, 61439}, kHumanMaleNeutralFighter, false},
    {"another sex", {2047, 2, 7, 61439}, kHumanMaleNeutralFighter, false},
    {"another alignment", {2047, 3, 1 | 4, 61439}, kHumanMaleNeutralFighter, false},
    {"a mask of nothing", {2047, 3, 7, 0}, kHumanMaleNeutralFighter, false},
    {"the highest class bit", kEverybody, {1024, 2, 4, 32768}, true},
    {"the highest class bit left out", {2047, 3, 7, 0x7FFF}, {1, 1, 2, 32768}, false},
};

TEST(CanUseItem, EveryMaskMustHoldTheCharactersValue) {
    for (const UsabilityCase& c : kCases) {
        ItemDef item;
        item.raceMask = c.masks.race;
        item.sexMask = c.masks.sex;
        item.alignmentMask = c.masks.alignment;
        item.classMask = c.masks.classes;
        Character character;
        character.race = c.who.race;
        character.sex = c.who.sex;
        character.alignment = c.who.alignment;
        character.classBit = c.who.classBit;
        // Streaming the case's text makes a failing row name itself in the output.
        EXPECT_EQ(CanUseItem(item, character), c.usable) << c.what;
    }
}

}  // namespace
}  // namespace zem

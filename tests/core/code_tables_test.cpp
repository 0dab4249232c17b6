/*
 * Checks the tables that turn numeric game codes into display text, and the search for a party
 * member who has an ability. ConditionName picks one name from a bitmask of conditions. The race
 * and class lookups accept only exact codes. ItemKindName falls back to a catch-all name.
 * ClassIndex maps a class bit to a small index. PartyHasAbility walks the counted members in
 * marching order.
 */
#include <gtest/gtest.h>

#include "core/code_tables.h"
#include "core/party.h"

namespace zem {
namespace {

// When several condition bits are set, only the winning one is named: Dead with Poisoned shows
// "死", and Lost outranks Ashes and Dead. Zero, and a bit with no name such as kCursedByEquipment,
// give an empty string.
TEST(CodeTables, ConditionNameNamesTheMostImportantCondition) {
    const struct {
        std::int32_t conditions;
        std::string_view name;
    } cases[] = {
        {0, ""},
        {Condition::kDead | Condition::kPoisoned, "死"},
        {Condition::kLost | Condition::kAshes | Condition::kDead, "消滅"},
        {Condition::kFly | Condition::kCarrot, "蝿"},
        {Condition::kCarrot | Condition::kDiseased, "ニンジン"},
        {Condition::kAsleep | Condition::kConfused, "混乱"},
        {Condition::kAfraid | Condition::kPoisoned | Condition::kSilenced, "恐怖"},
        {Condition::kSilenced, "沈黙"},
        {Condition::kHiding, "隠れている"},
        {Condition::kReflectsPhysical | Condition::kReflectsMagic, "物理攻撃反射"},
        {Condition::kProtectedFromConditions, "状態変化防御"},
        {Condition::kCursedByEquipment, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConditionName(c.conditions), c.name) << c.conditions;
}

// A race value that combines two codes, such as 3, is not a race and gives an empty string. For
// classes, the first argument chooses the prefix: 1 gives "Ｌ－", 4 gives "Ｃ－", 2 gives "Ｎ－" and 3
// gives none. Class 64 has no abbreviation of its own, so only the prefix is left.
TEST(CodeTables, AbbreviationsAcceptOnlyExactCodes) {
    EXPECT_EQ(RaceAbbreviation(1), "Ｈｕｍ");
    EXPECT_EQ(RaceAbbreviation(512), "Ｍｕｔ");
    EXPECT_EQ(RaceAbbreviation(1024), "Ｓｉｌ");
    EXPECT_EQ(RaceAbbreviation(3), "");
    EXPECT_EQ(RaceAbbreviation(0), "");
    EXPECT_EQ(RaceName(512), "");  // not offered at creation

    EXPECT_EQ(ClassAbbreviation(1, 1), "Ｌ－Ｆｉｇ");
    EXPECT_EQ(ClassAbbreviation(4, 32768), "Ｃ－Ａｌｃ");
    EXPECT_EQ(ClassAbbreviation(3, 1), "Ｆｉｇ");
    EXPECT_EQ(ClassAbbreviation(2, 64), "Ｎ－");
    EXPECT_EQ(ClassAbbreviation(0, 0), "");
    EXPECT_EQ(ClassName(2048), "魔剣士");
    EXPECT_EQ(AlignmentName(4), "混沌");
}

// Only kinds 1 to 7 and 12 are checked to have names here; zero, negative and other gaps all read
// as "その他".
TEST(CodeTables, ItemKindsWithoutANameAreOther) {
    EXPECT_EQ(ItemKindName(1), "武器");
    EXPECT_EQ(ItemKindName(7), "アクセサリ");
    EXPECT_EQ(ItemKindName(12), "護符・宝珠");
    for (const int kind : {0, 8, 11, 13, -1})
        EXPECT_EQ(ItemKindName(kind), "その他") << kind;
}

// Powers of two give one plus the bit position, so 2048 (bit 11) gives 12. The value 3 is not
// rejected and yields 3, while zero and negative values give 0.
TEST(CodeTables, ClassIndexIsOnePlusTheBitPosition) {
    const struct {
        std::int32_t classBit;
        int index;
    } cases[] = {{1, 1}, {2, 2}, {128, 8}, {2048, 12}, {32768, 16}, {3, 3}, {0, 0}, {-4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ClassIndex(c.classBit), c.index) << c.classBit;
}

// members[0] lies outside the marching order, so the counted members are 7, 3 and 9 in that order.
// Member 7 has no entries, so ability 42 is first found on 3. Slot 12 holds ability 5 but is not
// counted. Abilities that nobody has, or that are out of range, give 0.
TEST(Party, PartyHasAbilityFindsTheFirstMemberInMarchingOrder) {
    Roster roster;
    Party party;
    party.count = 3;
    party.members = {0, 7, 3, 9, 0, 0, 0};
    roster[3].abilities[42] = 1;
    roster[9].abilities[42] = -1;
    roster[9].abilities[100] = 1;
    roster[12].abilities[5] = 1;  // not in the party

    EXPECT_EQ(PartyHasAbility(roster, party, 42), 3);
    EXPECT_EQ(PartyHasAbility(roster, party, 100), 9);
    EXPECT_EQ(PartyHasAbility(roster, party, 5), 0);
    EXPECT_EQ(PartyHasAbility(roster, party, 101), 0);
    EXPECT_EQ(PartyHasAbility(roster, party, -1), 0);
}

}  // namespace
}  // namespace zem

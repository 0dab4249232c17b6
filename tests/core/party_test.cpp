/*
 * Checks Party, which keeps seven member entries. Entry 0 is outside the marching order, and count
 * says how many of the following entries are members. Members, PositionOf and Contains read only
 * those counted entries. Form, Join and Disband rewrite the entries and the count but keep the
 * party number and the selection.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/party.h"

namespace zem {
namespace {

// Copies the span into ints so that whole member lists can be compared with EXPECT_EQ.
std::vector<int> MembersOf(const Party& party) {
    const std::span<const std::int16_t> members = party.Members();
    return {members.begin(), members.end()};
}

// The entry 11 at index 0 never appears. A count of -1 reads as 0, and 7 reads as 6.
TEST(Party, MembersAreTheCountedSlotsFrontFirstWithTheCountClampedToZeroAndSix) {
    const struct {
        int count;
        std::vector<int> members;
    } cases[] = {
        {-1, {}},
        {0, {}},
        {1, {7}},
        {3, {7, 3, 9}},
        {6, {7, 3, 9, 12, 4, 5}},
        {7, {7, 3, 9, 12, 4, 5}},
    };
    for (const auto& c : cases) {
        Party party;
        party.members = {11, 7, 3, 9, 12, 4, 5};
        party.count = c.count;
        EXPECT_EQ(MembersOf(party), c.members) << c.count;
    }
}

// Positions start at 1 for the first counted entry. Entry 0 (11), the uncounted 12, the value 0
// and out-of-range slots all give 0, and Contains must agree with PositionOf in every case.
TEST(Party, PositionOfIsTheMarchingPlaceOnlyForCountedMembers) {
    Party party;
    party.members = {11, 7, 3, 9, 12, 0, 0};
    party.count = 3;
    const struct {
        int slot;
        int position;
    } cases[] = {{7, 1}, {3, 2}, {9, 3}, {12, 0}, {11, 0}, {0, 0}, {-7, 0}, {50, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(party.PositionOf(c.slot), c.position) << c.slot;
        EXPECT_EQ(party.Contains(c.slot), c.position != 0) << c.slot;
    }
}

// A shorter list zeroes the entries after it, so members[3] is 0 after forming two. A list of
// seven is cut to six.
TEST(Party, FormKeepsTheFirstSixAndClearsTheRest) {
    Party party;
    party.number = 4;
    party.members = {0, 1, 2, 3, 4, 5, 6};
    party.count = 6;
    const std::vector<std::int16_t> two{8, 2};
    party.Form(two);
    EXPECT_EQ(MembersOf(party), (std::vector<int>{8, 2}));
    EXPECT_EQ(party.members[3], 0);
    EXPECT_EQ(party.number, 4);

    const std::vector<std::int16_t> seven{1, 2, 3, 4, 5, 6, 7};
    party.Form(seven);
    EXPECT_EQ(MembersOf(party), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Seven joins are tried; the seventh, slot 16, is dropped once six are in.
TEST(Party, JoinAddsAtTheBackUntilTheSixthMember) {
    Party party;
    for (int slot = 10; slot < 17; ++slot)
        party.Join(slot);
    EXPECT_EQ(MembersOf(party), (std::vector<int>{10, 11, 12, 13, 14, 15}));
}

// The entries return to the default-constructed values, but number 2 and selection 5 survive.
TEST(Party, DisbandEmptiesTheOrderButKeepsNumberAndSelection) {
    Party party;
    party.number = 2;
    party.selected = 5;
    party.Join(5);
    party.Join(8);
    party.Disband();
    EXPECT_TRUE(party.Members().empty());
    EXPECT_EQ(party.members, (Party{}.members));
    EXPECT_EQ(party.number, 2);
    EXPECT_EQ(party.selected, 5);
}

}  // namespace
}  // namespace zem

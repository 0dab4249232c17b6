/*
 * Checks the entry rules shared by the inn, the shop and the temple. Without a party, each entry
 * function and RequireParty returns false, shows the same notice and starts no music scene. With a
 * party, each one opens silently. The temple also stays shut when nobody it could help is at hand.
 */
#include "town/castle.h"

#include "tests/town/town_fixture.h"

namespace zem {
namespace {

using CastleTest = testing::TownTest;

// Pairs each entry function with a name so that a failing loop case says which facility it was.
struct Facility {
    const char* name;
    bool (*enter)(Game&);
};

const Facility kFacilities[] = {
    {"inn", EnterInn},
    {"shop", EnterShop},
    {"temple", EnterTemple},
};

TEST_F(CastleTest, WithoutAPartyNoFacilityOpens) {
    // The character is placed in the roster but never joins, so the party stays empty; the three
    // facilities plus RequireParty give four notices.
    testing::PutCharacter(game, 1, "病人").conditions = Condition::kDead;
    for (const Facility& facility : kFacilities) {
        EXPECT_FALSE(facility.enter(game)) << facility.name;
    }
    EXPECT_FALSE(RequireParty(game));
    EXPECT_EQ(ui.Calls(), std::vector<std::string>(4, "NOTICE |パーティーを組んでいません"));
    EXPECT_TRUE(music.scenes.empty());
}

TEST_F(CastleTest, AFacilityOpensForAParty) {
    Join(1, "アン");
    // A stoned character outside the party doesn't stop the facilities opening.
    testing::PutCharacter(game, 2, "病人").conditions = Condition::kStoned;
    for (const Facility& facility : kFacilities)
        EXPECT_TRUE(facility.enter(game)) << facility.name;
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(CastleTest, TheTempleWithNobodyToHelpStaysShut) {
    Join(1, "アン").conditions = Condition::kPoisoned;  // nothing the temple cures
    testing::PutCharacter(game, 2, "塔").conditions = Condition::kDead;
    game.roster()[2].floor = 3;  // the dead in the tower cannot be brought

    EXPECT_FALSE(EnterTemple(game));

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |寺院の中にはだれもいません"});
    EXPECT_TRUE(music.scenes.empty());
}

}  // namespace
}  // namespace zem

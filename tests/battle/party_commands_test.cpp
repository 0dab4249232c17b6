/*
 * Checks how a member's command is stored and how the two auto modes fill in commands for the
 * whole party. The fixture forms four members and marks monster groups 2 and 3 as listed. It
 * defines item 40 with range 2 and item 41 with range 1, both of kind 1, and Hold puts one of them
 * in a member's item slot 1 with given flags. GiveCommand writes a PartyCommand onto the member's
 * own fields and CommandOf reads it back, so each test can compare whole commands.
 */
#include "battle/party_commands.h"

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

// Four members before monsters listed in groups 2 and 3.
class PartyCommandsTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        const char* names[] = {"一", "二", "三", "四"};
        for (const char* name : names)
            Member(name);
        // Group 2 is the first listed group, which the auto modes fight. Group 3 is the one a
        // repeated command keeps aiming at.
        game.battle.listedGroups[2] = true;
        game.battle.listedGroups[3] = true;
        ItemDef& bow = *game.database.items.Find(40);
        // The two items differ only in range, so the back-row cases turn on range alone.
        bow.kind = 1;
        bow.range = 2;
        ItemDef& sword = *game.database.items.Find(41);
        sword.kind = 1;
        sword.range = 1;
    }
    void Hold(int position, int item, std::int16_t flags) {
        At(position)->items[1] = static_cast<std::int16_t>(item);
        At(position)->itemFlags[1] = flags;
    }
};

TEST_F(PartyCommandsTest, ACommandIsKeptOnTheMemberWhereTheRoundReadsIt) {
    // The fields are in the order action, target group, spell, item, as the checks below read them
    // back.
    const PartyCommand command{ActionCode::kItem, 4, 17, 230};

    GiveCommand(*At(2), command);

    EXPECT_EQ(At(2)->action, ActionCode::kItem);
    EXPECT_EQ(At(2)->targetGroup, 4);
    EXPECT_EQ(At(2)->spellNumber, 17);
    EXPECT_EQ(At(2)->usedItem, 230);
    EXPECT_EQ(CommandOf(*At(2)), command);
}

TEST_F(PartyCommandsTest, NormalAutoFightsTheFirstListedGroupWhereverTheMemberReaches) {
    const struct {
        const char* what;
        int position;
        std::int32_t conditions;
        int item;
        std::int16_t flags;
        PartyCommand command;
    } cases[] = {
        {"the front row fights", 1, 0, 0, 0, {ActionCode::kFight, 2}},
        {"a fly defends", 1, Condition::kFly, 0, 0, {ActionCode::kDefend}},
        {"the hidden strike by surprise", 4, Condition::kHiding, 0, 0, {ActionCode::kFight, 2}},
        {"the back row with a bow in hand fights", 4, 0, 40, 1, {ActionCode::kFight, 2}},
        {"the back row with a sword defends", 4, 0, 41, 1, {ActionCode::kDefend}},
        {"a bow not yet identified does not count",
         4,
         0,
         40,
         1 | ItemFlag::kUnidentified,
         {ActionCode::kDefend}},
        {"the asleep are left alone", 1, Condition::kAsleep, 0, 0, {ActionCode::kSteal, 1}},
    };
    for (const auto& c : cases) {
        Character& member = *At(c.position);
        member.conditions = c.conditions;
        Hold(c.position, c.item, c.flags);
        // Each case starts from a steal command, so a command that is still steal afterwards shows
        // that normal auto left the member alone.
        GiveCommand(member, {ActionCode::kSteal, 1});

        // The whole party is given commands, but only the case's member is checked.
        GiveNormalAutoCommands(game);

        EXPECT_EQ(CommandOf(member), c.command) << c.what;
        // Only conditions are reset here. The held item is set anew by Hold in the next case.
        member.conditions = 0;
    }
}

TEST_F(PartyCommandsTest, RepeatAutoDoesAgainWhatEachMemberDidLastRound) {
    const struct {
        const char* what;
        std::int16_t lastAction;
        PartyCommand command;
    } cases[] = {
        {"fought: fights the first group", ActionCode::kFight, {ActionCode::kFight, 2}},
        {"nothing yet: as normal auto", ActionCode::kNone, {ActionCode::kFight, 2}},
        {"cast: casts the same spell at the same target",
         ActionCode::kSpell,
         {ActionCode::kSpell, 3, 12}},
        {"chain cast", ActionCode::kChainSpell, {ActionCode::kChainSpell, 3, 12}},
        {"used an item: defends", ActionCode::kItem, {ActionCode::kDefend}},
        {"stole: defends", ActionCode::kSteal, {ActionCode::kDefend}},
        {"searched: defends", ActionCode::kSearch, {ActionCode::kDefend}},
        {"saw through: defends", ActionCode::kSeeThrough, {ActionCode::kDefend}},
        {"defended", ActionCode::kDefend, {ActionCode::kDefend}},
        {"dispelled: again, at the same group", ActionCode::kDispel, {ActionCode::kDispel, 3}},
        {"breathed", ActionCode::kBreath, {ActionCode::kBreath, 3}},
        {"threw coins", ActionCode::kThrowCoins, {ActionCode::kThrowCoins, 3}},
        {"hid", ActionCode::kHide, {ActionCode::kHide}},
    };
    Character& member = *At(1);
    // lastSpell is set to 12 and targetGroup to 3 each time. A repeated spell, dispel, breath or
    // coin throw can then be seen keeping them, while a repeated fight goes to the first listed
    // group 2 rather than 3.
    for (const auto& c : cases) {
        member.lastAction = c.lastAction;
        member.lastSpell = 12;
        member.targetGroup = 3;

        GiveRepeatAutoCommands(game);

        EXPECT_EQ(CommandOf(member), c.command) << c.what;
    }
    // A flying member whose last action was a spell defends rather than casting again.
    member.lastAction = ActionCode::kSpell;
    member.conditions = Condition::kFly;

    GiveRepeatAutoCommands(game);

    EXPECT_EQ(CommandOf(member), PartyCommand{ActionCode::kDefend});
}

}  // namespace
}  // namespace zem

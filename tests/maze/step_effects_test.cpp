/*
 * Checks ApplyStepEffects, which is applied once per step. It counts a step for each member not
 * dead, ashed or lost. It applies regeneration, paid regeneration and doubling up to the maximum
 * hp, and takes 1 hp for poison. It returns an hp label per changed member and whether the party
 * was rebuilt. A member killed by poison is announced and moved to the end of the party.
 */
#include "maze/step_effects.h"

#include "core/abilities.h"
#include "core/full_width.h"
#include "game/party_panel_rows.h"
#include "tests/maze/maze_fixture.h"

namespace zem {
namespace {

using StepEffectsTest = testing::MazeTest;

TEST_F(StepEffectsTest, RegenerationHealsPaysGoldForOneMoreAndDoubles) {
    struct Case {
        std::string what;
        std::int16_t regeneration;
        bool paid;
        float gold;
        bool doubled;
        std::int32_t hp;
        std::int32_t hpAfter;
        float goldAfter;
        bool marked;
    };
    // Traced from "all three": regeneration 2 plus 1 paid point, doubled, is 6, so 3 hp becomes 9
    // and gold 5 becomes 4. A gain from 8 hp is capped at 10. At the maximum nothing is paid and
    // no label appears. Negative regeneration heals nothing, yet the paid point still costs 1 gold
    // and earns a label.
    const Case cases[] = {
        {"all three", 2, true, 5, true, 3, 9, 4, true},
        {"regeneration", 2, false, 5, false, 3, 5, 5, true},
        {"doubled", 2, false, 5, true, 3, 7, 5, true},
        {"paid only", 0, true, 5, false, 3, 4, 4, true},
        {"paid, doubled", 0, true, 5, true, 3, 5, 4, true},
        {"paid without gold", 2, true, 0, false, 3, 5, 0, true},
        {"paid without gold or regeneration", 0, true, 0, false, 3, 3, 0, true},
        {"not above the maximum", 2, true, 5, true, 8, 10, 4, true},
        {"at the maximum", 2, true, 5, true, 10, 10, 5, false},
        {"gold without the ability", 0, false, 5, false, 3, 3, 5, false},
        {"negative regeneration never hurts", -3, true, 5, false, 3, 3, 4, true},
    };
    for (const Case& c : cases) {
        // Disbanding before each case gives a fresh member in slot 1.
        game.party.Disband();
        Character& member = Member(1, "アン");
        member.regeneration = c.regeneration;
        member.abilities[Ability::kPaidRegeneration] = c.paid ? 1 : 0;
        member.abilities[Ability::kDoubleRegeneration] = c.doubled ? 1 : 0;
        member.gold = c.gold;
        member.hp = c.hp;

        const StepEffects effects = ApplyStepEffects(game);

        EXPECT_EQ(member.hp, c.hpAfter) << c.what;
        EXPECT_EQ(member.gold, c.goldAfter) << c.what;
        ASSERT_EQ(effects.hpLabels.size(), c.marked ? 1u : 0u) << c.what;
        if (c.marked) {
            EXPECT_EQ(effects.hpLabels[0].rosterSlot, 1) << c.what;
            // The label is the new hp in full-width digits with a plus mark.
            EXPECT_EQ(effects.hpLabels[0].text, FullWidthNumber(c.hpAfter) + "＋") << c.what;
        }
        EXPECT_FALSE(effects.partyRebuilt) << c.what;
    }
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(StepEffectsTest, EveryMemberWalksButTheDeadTheAshesAndTheLost) {
    struct Case {
        std::int32_t conditions;
        bool walks;
    };
    // Sleep, paralysis, stoning and the carrot condition do not stop walking. Dead, ashes and lost
    // do.
    const Case cases[] = {
        {0, true},
        {Condition::kAsleep | Condition::kParalysed, true},
        {Condition::kStoned | Condition::kCarrot, true},
        {Condition::kDead, false},
        {Condition::kAshes, false},
        {Condition::kLost, false},
    };
    for (const Case& c : cases) {
        game.party.Disband();
        Character& member = Member(1, "アン");
        // Poison is added in every case, so the 1 hp loss from 10 to 9 lands on exactly the
        // members that walk.
        member.conditions = c.conditions | Condition::kPoisoned;
        member.walked = 7;

        ApplyStepEffects(game);

        EXPECT_EQ(member.walked, c.walks ? 8 : 7) << c.conditions;
        EXPECT_EQ(member.hp, c.walks ? 9 : 10) << c.conditions;
    }
}

TEST_F(StepEffectsTest, PoisonStopsRegenerationAndCostsOneHitPoint) {
    Character& member = Member(1, "アン");
    member.conditions = Condition::kPoisoned;
    member.regeneration = 3;
    member.abilities[Ability::kPaidRegeneration] = 1;
    member.gold = 5;

    const StepEffects effects = ApplyStepEffects(game);

    // 10 less 1 for poison. Regeneration and the paid point are both skipped, so gold stays 5.
    EXPECT_EQ(member.hp, 9);
    EXPECT_EQ(member.gold, 5);
    ASSERT_EQ(effects.hpLabels.size(), 1u);
    // A poison loss is marked with a minus.
    EXPECT_EQ(effects.hpLabels[0].text, "９－");
    // The party panel shows neither mark for a member who would regenerate but is poisoned.
    EXPECT_EQ(PartyPanelRows(game)[0].hpText, "９　");
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(StepEffectsTest, AMemberKilledByPoisonIsAnnouncedAndTheOthersWalkOn) {
    Character& first = Member(1, "アン");
    first.conditions = Condition::kPoisoned;
    first.hp = 5;
    Character& victim = Member(2, "ボブ");
    victim.conditions = Condition::kPoisoned;
    // At 1 hp this member dies of the poison.
    victim.hp = 1;
    Character& healer = Member(3, "カイ");
    healer.regeneration = 2;
    healer.hp = 5;
    Member(4, "ディー");

    const StepEffects effects = ApplyStepEffects(game);

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |ボブは\n死んだ・・・"});
    EXPECT_EQ(victim.conditions & Condition::kDead, Condition::kDead);
    EXPECT_EQ(victim.hp, 0);
    EXPECT_EQ(first.hp, 4);
    EXPECT_EQ(healer.hp, 7);
    for (const int slot : {1, 2, 3, 4})
        EXPECT_EQ(game.roster()[slot].walked, 1) << slot;
    EXPECT_TRUE(effects.partyRebuilt);
    // The dead member moves to the end: order 1, 2, 3, 4 becomes 1, 3, 4, 2.
    EXPECT_EQ(Members(), (std::vector<int>{1, 3, 4, 2}));
    // The rebuilt panel shows the labels set before the death afresh; those after it stay.
    ASSERT_EQ(effects.hpLabels.size(), 1u);
    // Only the healer's label, set after the death, remains. Member 1's poison label from before
    // the death is not returned.
    EXPECT_EQ(effects.hpLabels[0].rosterSlot, 3);
    EXPECT_EQ(effects.hpLabels[0].text, "７＋");
}

}  // namespace
}  // namespace zem

/*
 * Tests PartyPanelRows and the order RebuildParty leaves behind. PartyPanelRows builds one display
 * row per marching member, with its numbered name, class, AC, HP with a mark, state and roster
 * slot. The fixture's Join adds a town party member, and TearDown checks the game's invariants
 * after each test, so every setup must leave a consistent party.
 */
#include <gtest/gtest.h>

#include "core/abilities.h"
#include "game/invariants.h"
#include "game/party_panel_rows.h"
#include "game/party_rules.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::ScriptedUi;

class PartyPanelTest : public ::testing::Test {
  protected:
    // An empty string from CheckInvariants means no rule was broken.
    void TearDown() override { EXPECT_EQ(CheckInvariants(game), ""); }

    // A member of the town party, marching last.
    Character& Join(int slot, const std::string& name, std::int16_t alignment = 2) {
        Character& member = testing::PutCharacter(game, slot, name, alignment);
        // Floor -1 puts the member in town, and partyPosition is set to its index in members, so
        // the pair stays consistent for the invariant check.
        member.floor = -1;
        member.partyId = game.party.number;
        // Pre-increment leaves members[0] unused and puts the new member last.
        game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
        member.partyPosition = static_cast<std::int16_t>(game.party.count);
        return member;
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

TEST_F(PartyPanelTest, TheHpMarkTellsWhetherTheMemberHealsOrSuffersOnTheWay) {
    struct Case {
        const char* what;
        std::int32_t conditions;
        std::int16_t regeneration;
        float gold;
        std::int16_t paidRegeneration;
        std::string hp;
    };
    // The mark after the HP is ＋ for healing, － for poison and a full-width space for neither.
    // Regeneration above zero cancels poison to a blank, but paid regeneration does not: poisoned
    // and paying still shows －. Paying counts only with both the ability and gold. The last case
    // shows that paid regeneration with gold gives ＋ even when regeneration is negative.
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, "１２　"},
        {"poisoned and regenerating", Condition::kPoisoned, 2, 0, 0, "１２　"},
        {"poisoned", Condition::kPoisoned, 0, 0, 0, "１２－"},
        {"poisoned, paying for regeneration", Condition::kPoisoned, 0, 5, 1, "１２－"},
        {"regenerating", 0, 1, 0, 0, "１２＋"},
        {"paying for regeneration", 0, 0, 5, 1, "１２＋"},
        {"paying without gold", 0, 0, 0, 1, "１２　"},
        {"gold without the ability", 0, 0, 5, 0, "１２　"},
        {"negative regeneration, paying", 0, -1, 5, 1, "１２＋"},
    };
    for (const Case& c : cases) {
        // The party is reset on each pass, so Join puts the member at position 1 again; the same
        // roster slot is reused.
        game.party = Party{};
        Character& member = Join(1, "アン");
        member.hp = 12;
        member.conditions = c.conditions;
        member.regeneration = c.regeneration;
        member.gold = c.gold;
        member.abilities[Ability::kPaidRegeneration] = c.paidRegeneration;
        const std::vector<PartyPanelRow> rows = PartyPanelRows(game);
        ASSERT_EQ(rows.size(), 1u) << c.what;
        EXPECT_EQ(rows[0].hpText, c.hp) << c.what;
    }
}

TEST_F(PartyPanelTest, ARowNamesTheMemberAndShowsItsConditionOrMaximumHp) {
    Character& ann = Join(7, "Ann", 1);
    ann.ac = -3;
    ann.maxHp = 40;
    Character& bob = Join(4, "ボブ", 4);
    bob.classBit = 2;
    bob.ac = 9;
    bob.maxHp = 25;
    // With both dead and poisoned, the row shows only 死.
    bob.conditions = Condition::kDead | Condition::kPoisoned;
    Character& cursed = Join(9, "カイ");
    cursed.maxHp = 31;
    cursed.conditions = Condition::kCursedByEquipment;  // a state without a name of its own

    const std::vector<PartyPanelRow> rows = PartyPanelRows(game);

    ASSERT_EQ(rows.size(), 3u);
    // The line is the marching position in full-width digits, then the name in full width. The
    // class text puts an alignment letter before the class; here alignment 1 gives Ｌ and 4 gives
    // Ｃ.
    EXPECT_EQ(rows[0].line, "１：Ａｎｎ");
    EXPECT_EQ(rows[0].classText, "Ｌ－Ｆｉｇ");
    EXPECT_EQ(rows[0].acText, "-3");
    EXPECT_EQ(rows[0].stateText, "40");
    EXPECT_EQ(rows[0].rosterSlot, 7);
    EXPECT_EQ(rows[1].line, "２：ボブ");
    EXPECT_EQ(rows[1].classText, "Ｃ－Ｗｉｚ");
    EXPECT_EQ(rows[1].acText, "9");
    EXPECT_EQ(rows[1].stateText, "死");
    EXPECT_EQ(rows[1].rosterSlot, 4);
    // Cursed by equipment has no name to show, so the row falls back to the maximum HP, as for a
    // healthy member.
    EXPECT_EQ(rows[2].stateText, "31");
}

TEST_F(PartyPanelTest, AfterARebuildTheDeadAreListedBehindTheLiving) {
    Join(1, "一").conditions = Condition::kDead;
    Join(2, "二");
    Join(3, "三").conditions = Condition::kAsleep;
    Join(4, "四");

    // RebuildParty puts the dead and the asleep behind the others, keeps join order within each
    // group, and renumbers the lines to match.
    RebuildParty(game);
    const std::vector<PartyPanelRow> rows = PartyPanelRows(game);

    std::vector<std::string> lines;
    std::vector<int> slots;
    for (const PartyPanelRow& row : rows) {
        lines.push_back(row.line);
        slots.push_back(row.rosterSlot);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"１：二", "２：四", "３：一", "４：三"}));
    EXPECT_EQ(slots, (std::vector<int>{2, 4, 1, 3}));
}

}  // namespace
}  // namespace zem

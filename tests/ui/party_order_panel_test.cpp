/*
 * Drives the party order panel through keys sent to its reorder list. F and B move the selected
 * member and wrap past either end, Escape closes the panel without changing the party, and O
 * copies the listed order into party.members and each member's partyPosition. SetUp places three
 * members in roster slots 4, 7 and 9 and opens the panel, so the list starts with them in marching
 * order. Listed reads the order the panel shows, and Marching reads the order the party actually
 * holds.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "game/party_rules.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"
#include "ui/maze/party_order_panel.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

using testing::PutCharacter;
using testing::RecordingMusic;
using testing::ScriptedUi;

class PartyOrderPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Party members are stored from index 1, because count is incremented before it is used.
        // Each member's partyPosition is set to the same index.
        for (const int slot : {4, 7, 9}) {
            Character& member = PutCharacter(game, slot, "員" + std::to_string(slot));
            member.floor = -1;
            game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
            member.partyPosition = static_cast<std::int16_t>(game.party.count);
        }
        window.resize(300, 300);
        window.show();
        panel.setGeometry(0, 0, 200, 200);
        panel.Open();
    }

    // The list is looked up by its object name "lstReorder" each time it is needed.
    ListEx& ReorderList() { return *panel.findChild<ListEx*>("lstReorder"); }
    std::vector<int> Listed() {
        std::vector<int> listed;
        for (int row = 0; row < ReorderList().ListCount(); ++row)
            listed.push_back(ReorderList().ItemData(row));
        return listed;
    }
    std::vector<int> Marching() const {
        return {game.party.members[1], game.party.members[2], game.party.members[3]};
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
    QWidget window;
    PartyOrderPanel panel{&window, game};
};

TEST_F(PartyOrderPanelTest, MovesWrapAroundAndTheMovedMemberStaysSelected) {
    // With row 0 (slot 4) selected, F moves that member one place toward the front and wraps it to
    // the last row, giving 7, 9, 4. B then wraps it from the last row back to row 0.
    QTest::keyClick(&ReorderList(), Qt::Key_F);
    EXPECT_EQ(Listed(), (std::vector<int>{7, 9, 4}));
    EXPECT_EQ(ReorderList().ListIndex(), 2);
    QTest::keyClick(&ReorderList(), Qt::Key_B);
    EXPECT_EQ(Listed(), (std::vector<int>{4, 7, 9}));
    EXPECT_EQ(ReorderList().ListIndex(), 0);
    EXPECT_EQ(Marching(), (std::vector<int>{4, 7, 9}));  // nothing applied yet
}

TEST_F(PartyOrderPanelTest, OkMakesTheOrderThePartysAndEscapeLeavesItAlone) {
    // The spy counts Closed for both the Escape close and the O close, which is why two signals
    // are expected.
    QSignalSpy closed(&panel, &PartyOrderPanel::Closed);
    QTest::keyClick(&ReorderList(), Qt::Key_F);
    QTest::keyClick(&ReorderList(), Qt::Key_Escape);
    EXPECT_EQ(Marching(), (std::vector<int>{4, 7, 9}));
    EXPECT_FALSE(panel.isVisible());

    panel.Open();
    QTest::keyClick(&ReorderList(), Qt::Key_F);
    QTest::keyClick(&ReorderList(), Qt::Key_O);
    EXPECT_EQ(Marching(), (std::vector<int>{7, 9, 4}));
    // The member in roster slot 4 is third in the applied order, so its partyPosition follows the
    // marching index.
    EXPECT_EQ(game.roster()[4].partyPosition, 3);
    EXPECT_EQ(closed.count(), 2);
}

}  // namespace
}  // namespace zem

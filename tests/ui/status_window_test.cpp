/*
 * Tests the status window that opens for roster slot 2 in town. The fixture opens a save file in a
 * temporary folder, names two items, puts roster slots 2 and 6 into the party in that order, and
 * gives slot 2 both items. Play registers a callback for the modal window, and ShowStatusWindow
 * then opens that window. The callback checks that the command list has the focus, types the keys,
 * runs the optional look, and presses Escape if the window is still open. ScriptedUi answers
 * queued selection prompts and records every call, and SavedGame reads the file back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "items/status_sheet.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/saved_game.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "ui/widgets/elided_label.h"
#include "ui/widgets/list_ex.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

using testing::PutCharacter;
using testing::ReadSavedGame;
using testing::RecordingMusic;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::WhenTheDialogShows;

constexpr int kSword = 5;
constexpr int kCharm = 9;

class StatusWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.saveFile.Open(folder / "ZEM1.DAT", game.save);
        ItemDef& sword = *game.database.items.Find(kSword);
        sword.name = "銀の剣";
        sword.kind = 1;
        ItemDef& charm = *game.database.items.Find(kCharm);
        charm.name = "お守り";
        charm.kind = 7;
        // Count is incremented before it is used, so members fill from index 1. Slot 2 goes to
        // members[1] with partyPosition 1, and slot 6 goes to members[2] with partyPosition 2. The
        // hp of 8 against 12 is what the window shows as "8/12".
        for (const int slot : {2, 6}) {
            Character& member = PutCharacter(game, slot, slot == 2 ? "アン" : "ボブ");
            member.floor = -1;
            member.hp = 8;
            member.maxHp = 12;
            game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
            member.partyPosition = static_cast<std::int16_t>(game.party.count);
        }
        Character& anne = game.roster()[2];
        anne.items[1] = kSword;
        anne.items[2] = kCharm;
    }

    // Opens the status window of roster slot 2 in town and plays `keys` on its command list, then
    // reads what `look` wants before the window closes.
    void Play(const std::vector<Qt::Key>& keys,
              const std::function<void(QWidget& window)>& look = {}) {
        WhenTheDialogShows([&](QWidget& window, QWidget& focus) {
            EXPECT_EQ(focus.objectName(), "lstCommand");
            for (const Qt::Key key : keys)
                QTest::keyClick(&focus, key);
            if (look)
                look(window);
            // Escape is sent only if the keys left the window open, since a key such as L has
            // already closed it.
            if (window.isVisible())
                QTest::keyClick(&focus, Qt::Key_Escape);
        });
        ShowStatusWindow(nullptr, game, 2, StatusContext::kTown);
    }

    static QString Text(QWidget& window, const char* label) {
        return window.findChild<QLabel*>(label)->text();
    }
    // This returns the label's full text, not the possibly shortened text it displays.
    static QString Name(QWidget& window) {
        return window.findChild<ElidedLabel*>("lblName")->Text();
    }
    static std::vector<std::string> Rows(QWidget& window, const char* list) {
        const ListEx& rows = *window.findChild<ListEx*>(list);
        std::vector<std::string> texts;
        for (int row = 0; row < rows.ListCount(); ++row)
            texts.push_back(rows.List(row));
        return texts;
    }

    // This reads the file on disk, so tests check what was written rather than the game in memory.
    SaveState SavedGame() const { return ReadSavedGame(folder / "ZEM1.DAT"); }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    // The game takes ui and music, and members are built in declaration order, so those two must
    // be declared first.
    Game game{ui, music, 1};
};

TEST_F(StatusWindowTest, ShowsTheCharacterItsBelongingsAndTheTownCommands) {
    Play({}, [](QWidget& window) {
        EXPECT_EQ(Name(window), "アン");
        EXPECT_EQ(Text(window, "lblHP"), "8/12");
        EXPECT_EQ(Rows(window, "lstItem"),
                  (std::vector<std::string>{" 1:  銀の剣", " 2:  お守り"}));
        EXPECT_EQ(
            Rows(window, "lstCommand"),
            (std::vector<std::string>{"E)装備", "T)渡す", "P)お金を集める", "D)捨てる", "K)スキル",
                                      "N)次へ", "B)前へ", "R)呪文書を読む", "L)戻る"}));
    });
}

// The queued answer 1 picks the first item, the sword, for dropping. The charm then moves up to
// row 1, and a notice names the dropped sword. The saved roster shows the charm in items[1], so
// the file was written.
TEST_F(StatusWindowTest, DroppingAnItemShowsTheListAgainAndLeavingSaves) {
    ui.AnswerSelect(1);
    Play({Qt::Key_D}, [](QWidget& window) {
        EXPECT_EQ(Rows(window, "lstItem"), std::vector<std::string>{" 1:  お守り"});
    });
    EXPECT_EQ(ui.Calls().back(), "NOTICE |銀の剣\n捨てました");
    EXPECT_EQ(SavedGame().roster[2].items[1], kCharm);
}

// The answers are used in queue order: 1 puts the sword in the main hand and 0 skips the
// accessory. The sword's flag becomes 1 and its row gains a "*", the charm's flag stays 0, and
// only these two prompts reach the UI.
TEST_F(StatusWindowTest, EquippingGoesThroughEveryPosition) {
    ui.AnswerSelect(1);  // the sword in the main hand
    ui.AnswerSelect(0);  // no accessory
    Play({Qt::Key_E}, [](QWidget& window) {
        EXPECT_EQ(Rows(window, "lstItem"),
                  (std::vector<std::string>{" 1:* 銀の剣", " 2:  お守り"}));
    });
    EXPECT_EQ(game.roster()[2].itemFlags[1], 1);
    EXPECT_EQ(game.roster()[2].itemFlags[2], 0);
    // アン has no skill to choose from, so no skill window follows.
    EXPECT_EQ(ui.Calls().size(), 2u);
}

// Fifty letters cannot fit at 520 by 420. The window must keep that size, the label must keep the
// full name while displaying text that ends in "…" and fits its width, and the label must end
// before the first stat column starts.
TEST_F(StatusWindowTest, ALongNameIsCutShortWithinItsColumnOnASmallWindow) {
    std::string longName;
    for (int letter = 0; letter < 50; ++letter)
        longName += "あ";
    game.roster()[2].name = longName;
    constexpr QSize kSmall(520, 420);
    Play({}, [&](QWidget& window) {
        window.resize(kSmall);
        EXPECT_EQ(window.size(), kSmall) << "the name widened the window";
        const auto& name = *window.findChild<ElidedLabel*>("lblName");
        EXPECT_EQ(name.Text().toStdString(), longName);
        EXPECT_TRUE(name.ShownText().endsWith("…")) << name.ShownText().toStdString();
        EXPECT_LE(name.fontMetrics().horizontalAdvance(name.ShownText()), name.width());
        const QWidget& nextColumn = *window.findChild<QLabel*>("lblStat0Label");
        EXPECT_LE(name.geometry().right(), nextColumn.geometry().left());
    });
}

// Each Play opens the window afresh for slot 2. One N shows ボブ, and a second N wraps back to アン
// because the party has two members.
TEST_F(StatusWindowTest, NextShowsTheNextMemberAndWrapsAround) {
    Play({Qt::Key_N}, [](QWidget& window) { EXPECT_EQ(Name(window), "ボブ"); });
    Play({Qt::Key_N, Qt::Key_N}, [](QWidget& window) { EXPECT_EQ(Name(window), "アン"); });
}

// The gold is changed only in memory, so finding 77 in the file shows that leaving through L saved
// the game.
TEST_F(StatusWindowTest, TheWayBackClosesTheWindowAndSaves) {
    game.roster()[2].gold = 77;
    Play({Qt::Key_L}, [](QWidget& window) { EXPECT_FALSE(window.isVisible()); });
    EXPECT_EQ(SavedGame().roster[2].gold, 77);
}

}  // namespace
}  // namespace zem

/*
 * Drives the roster window and its neighbours through scripted keys. WhenTheDialogShows runs a
 * callback once the modal window is up, and the callback presses keys on the focused widget or
 * reads the list's lines. The tests then check the value ShowRosterWindow returns, the roster and
 * the party, and the notices and inputs recorded by ScriptedUi. The same helpers also cover the
 * preview panel's layout and the skill window's limit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "core/code_tables.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "ui/windows/roster_preview_panel.h"
#include "ui/windows/roster_window.h"
#include "ui/windows/skill_window.h"

namespace zem {
namespace {

using testing::PutCharacter;
using testing::RecordingMusic;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::WhenTheDialogShows;

// Keys are held as plain ints so that brace lists of Qt::Key values can be passed; each one is
// clicked on `focus` in order.
void Press(QWidget& focus, const std::vector<int>& keys) {
    for (const int key : keys)
        QTest::keyClick(&focus, static_cast<Qt::Key>(key));
}

// The keys are moved into the callback because it runs later, after this function has returned.
void PressWhenShown(std::vector<int> keys) {
    WhenTheDialogShows([keys = std::move(keys)](QWidget&, QWidget& focus) { Press(focus, keys); });
}

// Reads the first QListWidget under `window`; a window without one yields an empty list.
QStringList Lines(QWidget& window) {
    QStringList lines;
    auto* list = window.findChild<QListWidget*>();
    for (int row = 0; list != nullptr && row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

class RosterWindowTest : public ::testing::Test {
  protected:
    // The save file lives in the temporary folder; the rename test checks that it still exists
    // afterwards.
    void SetUp() override { game.saveFile.Open(folder / "ZEM1.DAT", game.save); }

    Character& Make(int slot, const std::string& name, std::int16_t alignment = 2) {
        return PutCharacter(game, slot, name, alignment);
    }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

// With an empty roster neither mode opens a window, and both return 0 after showing their own
// notice in that order.
TEST_F(RosterWindowTest, NobodyToListGivesANoticeAndNoWindow) {
    EXPECT_EQ(ShowRosterWindow(nullptr, game, RosterMode::kAddToParty), 0);
    EXPECT_EQ(ShowRosterWindow(nullptr, game, RosterMode::kInTower), 0);
    EXPECT_EQ(ui.Calls(),
              (std::vector<std::string>{"NOTICE |パーティーを組めるキャラクターがいません",
                                        "NOTICE |塔の中には誰もいません"}));
}

// Alignments 1, 4 and 2: once character 1 has joined, only the alignment-2 character is still
// offered. That gives 2 lines (it plus the way back) against 4 before. Key_R closes the window
// with 0.
TEST_F(RosterWindowTest, TheAlignmentFilterFollowsTheParty) {
    Make(1, "善", 1);
    Make(2, "悪", 4);
    Make(3, "中", 2);
    QStringList withEmptyParty;
    QStringList withLawfulMember;
    WhenTheDialogShows([&](QWidget& window, QWidget& focus) {
        withEmptyParty = Lines(window);
        Press(focus, {Qt::Key_Return});  // the lawful one joins; the list is rebuilt
        withLawfulMember = Lines(window);
        Press(focus, {Qt::Key_R});
    });
    EXPECT_EQ(ShowRosterWindow(nullptr, game, RosterMode::kAddToParty), 0);
    EXPECT_EQ(withEmptyParty.size(), 4);  // all three, and the way back
    ASSERT_EQ(withLawfulMember.size(), 2);
    EXPECT_TRUE(withLawfulMember[0].contains("中")) << withLawfulMember[0].toStdString();
    EXPECT_EQ(game.party.count, 1);
    EXPECT_EQ(game.party.members[1], 1);
}

// Adding the candidate on the last line keeps the highlight on a candidate, not on the way back.
TEST_F(RosterWindowTest, AfterTheLastLineJoinsTheHighlightStaysOnACandidate) {
    // After ボブ on the last candidate line joins, アン is the only candidate left. The highlight must
    // move to her, or the next Enter would choose the way back.
    Make(1, "アン");
    Make(2, "ボブ");
    QString highlighted;
    WhenTheDialogShows([&](QWidget& window, QWidget& focus) {
        Press(focus, {Qt::Key_Down, Qt::Key_Return});  // ボブ joins
        highlighted = window.findChild<QListWidget*>()->currentItem()->text();
        Press(focus, {Qt::Key_Return});  // so Enter takes アン rather than leaving
        Press(focus, {Qt::Key_R});
    });
    EXPECT_EQ(ShowRosterWindow(nullptr, game, RosterMode::kAddToParty), 0);
    EXPECT_TRUE(highlighted.contains("アン")) << highlighted.toStdString();
    EXPECT_EQ(game.party.count, 2);
}

// With one candidate, Down moves onto the way back, and Enter there returns 0.
TEST_F(RosterWindowTest, TheWayBackAnswersZero) {
    Make(3, "アン");
    PressWhenShown({Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(ShowRosterWindow(nullptr, game, RosterMode::kView), 0);
}

// Down and Enter choose ボブ in slot 2. The first answer, アン, is refused with a notice, and the
// second answer, カイ, is accepted, so the window returns 2.
TEST_F(RosterWindowTest, RenamingToANameInUseIsRefused) {
    Make(1, "アン");
    Make(2, "ボブ");
    ui.AnswerInput("アン");
    ui.AnswerInput("カイ");
    PressWhenShown({Qt::Key_Down, Qt::Key_Return, Qt::Key_Return});
    EXPECT_EQ(ShowRosterWindow(nullptr, game, RosterMode::kRename), 2);
    EXPECT_EQ(game.roster()[2].name, "カイ");
    EXPECT_EQ(ui.Calls()[1], "NOTICE |同じ名前のキャラクターがいますよ");
    EXPECT_TRUE(std::filesystem::exists(folder / "ZEM1.DAT"));
}

// End then Up highlights E in slot 5, and Return picks it. Home then Down reaches B in slot 2, and
// Return drops E there, so B, C and D each move down one: A E B C D.
TEST_F(RosterWindowTest, MovingSlotFiveToSlotTwo) {
    for (int slot = 1; slot <= 5; ++slot)
        Make(slot, std::string(1, static_cast<char>('A' + slot - 1)));
    QStringList after;
    WhenTheDialogShows([&after](QWidget& window, QWidget& focus) {
        Press(focus, {Qt::Key_End, Qt::Key_Up, Qt::Key_Return, Qt::Key_Home, Qt::Key_Down,
                      Qt::Key_Return});
        after = Lines(window);
        Press(focus, {Qt::Key_Escape});
    });
    EXPECT_EQ(ShowRosterWindow(nullptr, game, RosterMode::kRosterOrder), 0);
    std::string order;
    for (int slot = 1; slot <= 5; ++slot)
        order += game.roster()[slot].name;
    EXPECT_EQ(order, "AEBCD");
    ASSERT_EQ(after.size(), 6);
    EXPECT_TRUE(after[1].contains("Ｅ")) << after[1].toStdString();
    EXPECT_EQ(ui.Calls()[0], "NOTICE |Eを\nどこに移動させますか？");
}

// Large figures and a long name in every item slot give each text of the preview its widest
// content. Every pair of text boxes is then checked for overlap: 10 boxes make 45 pairs.
TEST_F(RosterWindowTest, ThePreviewsTextsDoNotRunIntoEachOther) {
    constexpr int kBlade = 4;
    ItemDef& blade = *game.database.items.Find(kBlade);
    blade.name = "ツーハンデッドソード";
    blade.kind = 1;
    Character& anne = Make(1, "アン");
    anne.experience = 123456789;
    anne.gold = 987654321;
    anne.walked = 55555;
    for (int slot = 1; slot <= kItemSlots; ++slot)
        anne.items[slot] = kBlade;
    // Shown in the game's own face and size.
    QWidget window;
    QFont gameFont("IPAGothic");
    gameFont.setPointSize(11);
    window.setFont(gameFont);
    RosterPreviewPanel panel(&window);

    panel.Show(RosterPreview(game, anne));

    const std::vector<QRect> boxes = panel.TextBoxes();
    // Texts() and TextBoxes() are read as parallel lists, so box i belongs to text i.
    ASSERT_EQ(boxes.size(), panel.Texts().size());
    for (std::size_t first = 0; first < boxes.size(); ++first) {
        for (std::size_t second = first + 1; second < boxes.size(); ++second) {
            EXPECT_FALSE(boxes[first].intersects(boxes[second]))
                << panel.Texts()[first].text << " / " << panel.Texts()[second].text;
        }
    }
}

// Three skills, each open from level 1 for index 1 of minimumLevel. Marking all three and pressing
// Return brings up the limit notice. Space then unmarks the third, which is still highlighted, and
// Return is accepted.
TEST_F(RosterWindowTest, TheSkillWindowRefusesMoreSkillsThanAllowed) {
    for (const int skill : {1, 2, 3}) {
        SkillDef& definition = *game.database.skills.Find(skill);
        definition.name = "技" + std::to_string(skill);
        definition.minimumLevel[1] = 1;
    }
    Character& fighter = Make(1, "アン");
    // All three marked: refused; one unmarked: accepted.
    PressWhenShown({Qt::Key_Space, Qt::Key_Down, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space,
                    Qt::Key_Return, Qt::Key_Space, Qt::Key_Return});
    ChooseSkills(nullptr, game, fighter);
    EXPECT_EQ(ui.Calls(),
              (std::vector<std::string>{"NOTICE |現在、一度に装備できるスキルは『2』個までです"}));
    // The two skills that stay marked read -1, and the unmarked third reads 0.
    EXPECT_EQ(fighter.abilities[1], -1);
    EXPECT_EQ(fighter.abilities[2], -1);
    EXPECT_EQ(fighter.abilities[3], 0);
}

}  // namespace
}  // namespace zem

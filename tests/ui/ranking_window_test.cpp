/*
 * Checks that the observatory's item list fits every line whole in its row at several window
 * sizes, and that a large window leaves the list's font as set. The fixture gives items 1 to 3
 * long names and a six-digit count. Each test builds the records for RecordScreen::kItemList,
 * shows a RankingWindow in an 11-point IPAGothic font and reads its "lstRanking" list back.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTest>

#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"
#include "town/records.h"
#include "ui/qt_text.h"
#include "ui/widgets/list_ex.h"
#include "ui/windows/ranking_window.h"

namespace zem {
namespace {

// The observatory's item list, every name as long as its column, in the game's face and size.
class RankingWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The number is appended to each name so that the three lines differ while keeping the
        // same long length.
        for (int number = 1; number <= 3; ++number) {
            ItemDef& item = *game.database.items.Find(number);
            item.number = static_cast<std::int16_t>(number);
            item.name = "ミスリルのツーハンデッドソー" + std::to_string(number);
            item.altName = "見知らぬ長い両手剣のようなもの";
            item.kind = 1;
            // 123456 gives each row a six-digit count to fit beside the long name.
            game.save.itemsObtained[number] = 123456;
        }
        gameFont.setPointSize(11);
    }

    testing::ScriptedUi ui;
    testing::RecordingMusic music;
    Game game{ui, music, 1};
    QFont gameFont{"IPAGothic"};
};

TEST_F(RankingWindowTest, TheCountColumnShowsWholeAtAnyWindowSize) {
    const Records records = BuildRecords(game, RecordScreen::kItemList);
    ASSERT_EQ(records.lines.size(), 3u);
    // One large size and two smaller ones, so any shrinking the list does at small sizes is
    // exercised as well.
    for (const QSize size : {QSize(760, 520), QSize(1600, 1000), QSize(560, 400)}) {
        SCOPED_TRACE(size.width());
        RankingWindow window(nullptr, records);
        window.setFont(gameFont);
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        const ListEx& list = *window.findChild<ListEx*>("lstRanking");
        // Integer arithmetic: at 760 wide the list must be wider than 760 * 9 / 10 = 684 pixels.
        EXPECT_GT(list.width(), size.width() * 9 / 10) << "the list follows the window";
        const QFontMetricsF metrics(list.font());
        for (const std::string& line : records.lines) {
            // The text is measured in the list's own font rather than gameFont, because the list
            // may have changed its font to make the lines fit.
            EXPECT_LE(metrics.horizontalAdvance(ToQString(line)), list.RowTextRoom()) << line;
        }
    }
}

TEST_F(RankingWindowTest, AWideEnoughWindowKeepsItsOwnFont) {
    RankingWindow window(nullptr, BuildRecords(game, RecordScreen::kItemList));
    window.setFont(gameFont);
    window.resize(1600, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // At 1600 × 1000 the list's point size must equal the window's 11 points.
    EXPECT_EQ(window.findChild<ListEx*>("lstRanking")->font().pointSizeF(), gameFont.pointSizeF());
}

}  // namespace
}  // namespace zem

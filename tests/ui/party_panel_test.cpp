/*
 * Checks that PartyPanel writes each member's row as a full-width number, "：" and the name. A name
 * too wide for its column must be cut short with "…" so that it fits the list's RowTextRoom at the
 * list's own font. The list must also end before the first class label begins.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"
#include "ui/party_panel.h"
#include "ui/qt_text.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

TEST(PartyPanelTest, ALongNameIsCutShortWithinItsColumn) {
    testing::ScriptedUi ui;
    testing::RecordingMusic music;
    Game game{ui, music, 1};
    std::string longName;
    // Fifty "あ" characters are far wider than any column of a 420-wide panel can hold, so this
    // name must be cut.
    for (int letter = 0; letter < 50; ++letter)
        longName += "あ";
    for (const auto& [slot, name] : {std::pair{1, std::string("アン")}, {2, longName}}) {
        testing::PutCharacter(game, slot, name);
        game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
    }
    QFont gameFont("IPAGothic");
    gameFont.setPointSize(11);
    PartyPanel panel(nullptr, game);
    panel.setFont(gameFont);
    panel.resize(420, 160);
    panel.Refresh();
    panel.show();
    // The rows and geometries are read only once the window has been exposed, so they are those of
    // the panel as shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    const ListEx& names = *panel.findChild<ListEx*>("lstParty");
    // The width is measured with the list's own font, not with the game font set on the panel.
    const QFontMetricsF metrics(names.font());
    EXPECT_EQ(names.List(0), "１：アン");
    const QString shown = ToQString(names.List(1));
    EXPECT_TRUE(shown.startsWith("２：あ")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("…")) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), names.RowTextRoom());
    EXPECT_LE(names.geometry().right(), panel.findChild<QLabel*>("lblClass1")->geometry().left());
}

}  // namespace
}  // namespace zem

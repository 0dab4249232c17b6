#include <gtest/gtest.h>

#include <QTest>

#include "game/session.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "ui/main_window.h"
#include "ui/widgets/menu_panel.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;
using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::ScriptedUi;
using testing::TempFolder;

// Every scene panel of the main window, at a small and a large window size, stands wholly inside
// the window and shows every line of its menu. A new panel fails here until it is listed.
TEST(ScreensTest, EveryScenePanelFitsTheWindowAtTwoSizes) {
    const QStringList known = {"fraVorlaine", "fraEdgeOfTowm", "fraGilgamesh", "fraINN",
                               "fraShop",     "fraTemple",     "fraRank",      "fraProvingGrounds",
                               "fraMaze",     "fraBuy"};
    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    RecordingPlayObserver observer;
    MemorySettingsStore settings;
    Game game{ui, music, 1};
    StartGame(game, settings, DataFolder{folder.Path()}, folder / "messages.txt", FixedClock(0));
    MainWindow window(game, settings, observer);
    window.show();

    QStringList found;
    for (MenuPanel* panel : window.findChildren<MenuPanel*>())
        found << panel->objectName();
    EXPECT_EQ(QSet<QString>(found.begin(), found.end()), QSet<QString>(known.begin(), known.end()));

    for (const QSize size : {QSize(333, 333), QSize(1200, 900)}) {
        window.resize(size);
        QCoreApplication::sendPostedEvents();
        for (MenuPanel* panel : window.findChildren<MenuPanel*>()) {
            SCOPED_TRACE(panel->objectName().toStdString() + " at " + std::to_string(size.width()));
            panel->Open();
            EXPECT_TRUE(window.rect().contains(panel->geometry()));
            QListWidget& list = panel->List();
            for (int row = 0; row < list.count(); ++row)
                EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(row))));
        }
        const QWidget* party = window.findChild<QWidget*>("fraParty");
        EXPECT_TRUE(window.rect().contains(party->geometry()));
    }
    window.close();
}

}  // namespace
}  // namespace zem

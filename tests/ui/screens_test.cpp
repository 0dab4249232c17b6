#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>

#include "game/session.h"
#include "items/status_sheet.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "town/records.h"
#include "ui/main_window.h"
#include "ui/scene_layout.h"
#include "ui/widgets/list_ex.h"
#include "ui/widgets/menu_panel.h"
#include "ui/window_placement.h"
#include "ui/windows/config_window.h"
#include "ui/windows/ranking_window.h"
#include "ui/windows/roster_window.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;
using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::WhenTheDialogShows;

// Every scene of the main window; a new one fails the test below until it is listed here.
constexpr SceneId kScenes[] = {SceneId::kEdgeOfTown,
                               SceneId::kTavern,
                               SceneId::kInn,
                               SceneId::kShop,
                               SceneId::kTemple,
                               SceneId::kObservatory,
                               SceneId::kTrainingGrounds,
                               SceneId::kMaze,
                               SceneId::kBattle,
                               SceneId::kChest,
                               SceneId::kConversation};

class ScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartGame(game, settings, DataFolder{folder.Path()}, folder / "messages.txt",
                  FixedClock(0));
        // A party for the inn and the shop, and somebody for the temple to raise.
        for (const int slot : {1, 2}) {
            Character& member = game.roster()[slot];
            member.slot = static_cast<std::int16_t>(slot);
            member.name = std::string(40, 'W');
            member.floor = -1;
            member.partyId = game.party.number;
            member.maxHp = member.hp = 9999;
        }
        Character& patient = game.roster()[3];
        patient.slot = 3;
        patient.name = "病人";
        patient.conditions = Condition::kDead;
        // The inhabitant with the longest title, for the conversation.
        game.maze.currentInhabitant = 11;
        game.messages.Set(9011, "タイガーズ・ネクスト　ボス　ランボルニーグ・ディアボロス");
    }

    // The battle scene shows a battle only when one is pending: one group of the longest name
    // the monster list holds, met again from the start each time it is pushed.
    void PrepareBattle(SceneId scene) {
        if (scene != SceneId::kBattle)
            return;
        constexpr int kRow = 1;
        constexpr int kMonster = 1;
        Character& monster = *game.database.monsters.Find(kMonster);
        monster = Character{};
        monster.slot = kMonster;
        monster.name = monster.altName = "モンスターのとても長い長い名前です";
        monster.hpDice = {1, 1, 9};
        monster.groupDice = {1, 1, 8};
        game.database.encounters.At(kRow, EncounterColumn::kFirstGroup) = kMonster;
        game.maze.currentFloor = 1;
        game.mainMode = MainMode::kNoBattle;
        game.battle.pendingEventCode = kRow;
    }

    // Every piece of text in view stands whole in its control, at a font no smaller than the
    // readable minimum of the window's size.
    void ExpectReadable(MainWindow& window, const std::string& where) {
        const int minimum = ReadableMinimumPixels(window.Scale());
        for (QListWidget* list : window.findChildren<QListWidget*>()) {
            if (!list->isVisible())
                continue;
            SCOPED_TRACE(where + ": " + list->objectName().toStdString());
            EXPECT_GE(QFontInfo(list->font()).pixelSize(), minimum);
            const QRect room = list->viewport()->rect();
            for (int row = 0; row < list->count(); ++row) {
                const QRect line = list->visualItemRect(list->item(row));
                EXPECT_TRUE(room.contains(line)) << row;
                EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(list->item(row)->text()),
                          room.width())
                    << row;
            }
        }
        for (ListEx* list : window.findChildren<ListEx*>()) {
            if (list->isVisible()) {
                EXPECT_GE(QFontInfo(list->font()).pixelSize(), minimum)
                    << where << ": " << list->objectName().toStdString();
            }
        }
        for (QWidget* panel : window.findChildren<MenuPanel*>()) {
            if (panel->isVisible()) {
                EXPECT_TRUE(window.rect().contains(panel->geometry())) << where;
            }
        }
    }

    // Every label and list line of `dialog` in view stands whole at a readable size.
    static void ExpectWhole(QWidget& dialog, const std::string& where) {
        constexpr int kReadablePixels = 10;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            SCOPED_TRACE(where + ": " + label->objectName().toStdString() + " " +
                         label->text().toStdString());
            EXPECT_GE(QFontInfo(label->font()).pixelSize(), kReadablePixels);
            // A label naming a control's access key shows its "&" as an underline.
            QString shown = label->text();
            if (label->buddy() != nullptr)
                shown.remove('&');
            for (const QString& line : shown.split('\n'))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width());
        }
        // A button or check box narrower than it asks for cuts its text short.
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->text().isEmpty()) {
                EXPECT_LE(button->sizeHint().width(), button->width())
                    << where << ": " << button->text().toStdString();
            }
        }
        for (QListWidget* list : dialog.findChildren<QListWidget*>()) {
            if (!list->isVisible())
                continue;
            SCOPED_TRACE(where + ": " + list->objectName().toStdString());
            EXPECT_GE(QFontInfo(list->font()).pixelSize(), kReadablePixels);
            for (int row = 0; row < list->count(); ++row) {
                EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(row)->text()),
                          list->viewport()->width())
                    << row;
            }
        }
    }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    RecordingPlayObserver observer;
    MemorySettingsStore settings;
    Game game{ui, music, 1};
};

// At the first-run size, at 1024 × 768 and at 1920 × 1080, every scene entered after a resize, and
// every scene resized while it shows, reads well.
TEST_F(ScreensTest, EverySceneReadsWellAtEverySize) {
    MainWindow window(game, settings, observer);
    window.show();
    const QSize firstRun =
        OpeningPlacement(settings, "vuro", window.screen()->availableVirtualGeometry()).size();
    const QSize sizes[] = {firstRun, QSize(1024, 768), QSize(1920, 1080)};
    SceneHost& host = window.Host();
    std::vector<SceneId> listed = {SceneId::kCastle};
    listed.insert(listed.end(), std::begin(kScenes), std::end(kScenes));
    std::sort(listed.begin(), listed.end());
    ASSERT_EQ(host.Registered(), listed) << "a scene of the main window is missing from kScenes";

    for (const QSize size : sizes) {
        const std::string at =
            " at " + std::to_string(size.width()) + "x" + std::to_string(size.height());
        window.resize(size);
        QCoreApplication::sendPostedEvents();
        ExpectReadable(window, "castle" + at);
        for (const SceneId scene : kScenes) {
            PrepareBattle(scene);
            host.Push(scene);
            ExpectReadable(window, std::string(observer.reports.back()) + at);
            host.Pop();
        }
    }
    for (const SceneId scene : kScenes) {
        window.resize(sizes[0]);
        PrepareBattle(scene);
        host.Push(scene);
        for (const QSize size : sizes) {
            window.resize(size);
            QCoreApplication::sendPostedEvents();
            ExpectReadable(window,
                           observer.reports.back() + " resized to " + std::to_string(size.width()));
        }
        host.Pop();
    }
    window.close();
}

// The windows the scenes open stand apart from the main window's size: at each of its sizes every
// text in them shows whole, at no less than the smallest readable size.
TEST_F(ScreensTest, TheWindowsShowTheirTextWhole) {
    MainWindow window(game, settings, observer);
    window.show();
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"status", [&] { ShowStatusWindow(&window, game, 1, StatusContext::kTown); }},
        {"records",
         [&] { ShowRankingWindow(&window, BuildRecords(game, RecordScreen::kLevel), observer); }},
        {"roster", [&] { ShowRosterWindow(&window, game, RosterMode::kView); }},
        {"settings", [&] { ShowConfigWindow(&window, game, settings); }},
    };
    for (const QSize size : {QSize(640, 640), QSize(1024, 768), QSize(1920, 1080)}) {
        window.resize(size);
        for (const auto& [name, open] : windows) {
            const std::string where = std::string(name) + " over " + std::to_string(size.width());
            WhenTheDialogShows([&where](QWidget& dialog, QWidget&) {
                ExpectWhole(dialog, where);
                dialog.close();
            });
            open();
        }
    }
    window.close();
}

// A window as small as the old default still shows every menu whole, if smaller than is
// comfortable (the temple's long patient lines aside).
TEST_F(ScreensTest, EveryMenuShowsWholeInASmallWindow) {
    MainWindow window(game, settings, observer);
    window.show();
    window.resize(333, 333);
    QCoreApplication::sendPostedEvents();
    for (const SceneId scene : kScenes) {
        if (scene == SceneId::kTemple)
            continue;
        window.Host().Push(scene);
        for (QListWidget* list : window.findChildren<QListWidget*>()) {
            if (!list->isVisible())
                continue;
            SCOPED_TRACE(list->objectName().toStdString());
            for (int row = 0; row < list->count(); ++row)
                EXPECT_TRUE(
                    list->viewport()->rect().contains(list->visualItemRect(list->item(row))));
        }
        window.Host().Pop();
    }
    window.close();
}

}  // namespace
}  // namespace zem

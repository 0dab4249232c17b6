/*
 * Opens each kind of modal window the game shows and checks its window caption. Each window is
 * closed with Escape from a handler registered before it opens, since opening blocks until it
 * closes. The fixture opens a save file in a temporary folder and puts one character, アン, in slot
 * 1 for the windows that list or show characters.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "ui/widgets/selection_box.h"
#include "ui/windows/ranking_window.h"
#include "ui/windows/roster_window.h"
#include "ui/windows/skill_window.h"
#include "ui/windows/status_window.h"

namespace zem {
namespace {

using testing::PutCharacter;
using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::WhenTheDialogShows;

class WindowTitlesTest : public ::testing::Test {
  protected:
    void SetUp() override { game.saveFile.Open(folder / "ZEM1.DAT", game.save); }

    // The caption of the window `open` shows, which Escape then closes.
    QString TitleOf(const std::function<void()>& open) {
        QString title;
        // The handler reads the caption while the window is showing, then closes it so open() can
        // return.
        WhenTheDialogShows([&title](QWidget& window, QWidget& focus) {
            title = window.windowTitle();
            QTest::keyClick(&focus, Qt::Key_Escape);
        });
        open();
        return title;
    }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    RecordingPlayObserver observer;
    // Members are built in declaration order, so ui and music exist before game takes them, and
    // game exists before anne is put into it.
    Game game{ui, music, 1};
    Character& anne = PutCharacter(game, 1, "アン");
};

TEST_F(WindowTitlesTest, EveryWindowHasTheGamesOwnCaption) {
    SkillDef& skill = *game.database.skills.Find(1);
    skill.name = "技";
    skill.minimumLevel[1] = 1;
    const SelectionRequest request{"誰に？", {{"アン", 1}}, false, {}};
    const struct {
        const char* window;
        std::function<void()> open;
        QString title;
    } cases[] = {
        {"roster", [&] { ShowRosterWindow(nullptr, game, RosterMode::kView); }, "vuro"},
        {"selection box", [&] { RunSelectionBox(nullptr, request); }, "vuro"},
        {"skills", [&] { ChooseSkills(nullptr, game, anne); }, "vuro"},
        {"records",
         [&] {
             ShowRankingWindow(nullptr, {"記録", {"一行"}}, observer);
         },
         "vuro"},
        {"status", [&] { ShowStatusWindow(nullptr, game, 1, StatusContext::kView); }, "ステータス"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleOf(c.open), c.title) << c.window;
}

}  // namespace
}  // namespace zem

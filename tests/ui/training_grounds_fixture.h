#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <functional>

#include "game/invariants.h"
#include "game/roster_rules.h"
#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/modal_dialog_driver.h"
#include "tests/ui/scene_harness.h"
#include "ui/town/training_grounds_scene.h"
#include "ui/widgets/captioned_list.h"

namespace zem::testing {

// Where the main window puts its town menus, in logical units.
inline const QRectF kMenuArea(22, 55, 154, 88);
inline const QStringList kPanels = {"fraProvingGrounds", "fraMaking", "fraBounas", "fraClass",
                                    "fraClassChange"};

// A dialog over the active test window passes for active at once (QWindow::isActive counts the
// window it stands over), so the answer waits until the dialog really has the keyboard.
inline void WhenTheDialogHasTheKeys(std::function<void(QWidget& dialog, QWidget& focus)> answer) {
    WhenTheDialogShows([answer = std::move(answer)](QWidget& dialog, QWidget&) {
        if (!QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; })) {
            ADD_FAILURE() << "the dialog never became the active window";
            return;
        }
        answer(dialog, *QApplication::focusWidget());
    });
}

// The training grounds open over a stub scene on a plain window standing in for the main window,
// with a scripted player, dice that tests may load, and a save file in a temporary folder.
class TrainingGroundsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.saveFile.Open(folder / "ZEM1.DAT", game.save);
        harness.Install<TrainingGroundsScene>(SceneId::kTrainingGrounds);
        window.resize(660, 660);
        harness.host.Resize(LogicalScale(window.size()));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        Open();
    }
    void TearDown() override {
        EXPECT_EQ(CheckInvariants(game), "");
        EXPECT_EQ(harness.brokenInvariants, std::vector<std::string>{});
    }

    // The edge of town sends the party here.
    void Open() { harness.host.Push(SceneId::kTrainingGrounds); }

    QListWidget& List(const char* name) { return *window.findChild<QListWidget*>(name); }
    QStringList Lines(const char* name) {
        QStringList lines;
        for (int row = 0; row < List(name).count(); ++row)
            lines << List(name).item(row)->text();
        return lines;
    }
    QString Caption(const char* panel) {
        return window.findChild<CaptionedList*>(panel)->Caption();
    }
    QString Label(const QString& name) { return window.findChild<QLabel*>(name)->text(); }
    QStringList StatLabels() {
        QStringList values;
        for (int stat = 0; stat < 6; ++stat)
            values << Label(QString("lblPoint%1").arg(stat));
        return values;
    }
    QStringList VisiblePanels() {
        QStringList shown;
        for (const QString& name : kPanels) {
            if (window.findChild<QWidget*>(name)->isVisible())
                shown << name;
        }
        return shown;
    }
    QString Focused() { return window.focusWidget() ? window.focusWidget()->objectName() : ""; }

    // Keys go where the player's would: to the widget with the keyboard.
    void Press(Qt::Key key, int times = 1) {
        for (int press = 0; press < times; ++press)
            QTest::keyClick(window.focusWidget(), key);
    }
    // Moves the selection of the list with the keyboard to `line` and chooses it with Enter.
    void Choose(const QString& line) {
        auto* list = qobject_cast<QListWidget*>(window.focusWidget());
        ASSERT_NE(list, nullptr);
        const QList<QListWidgetItem*> found = list->findItems(line, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << line.toStdString();
        const int row = list->row(found.front());
        while (list->currentRow() < row)
            Press(Qt::Key_Down);
        while (list->currentRow() > row)
            Press(Qt::Key_Up);
        Press(Qt::Key_Return);
    }
    // The six ten-sided dice of the bonus roll add up to `total`.
    void RollBonus(int total) {
        std::vector<double> draws;
        for (int die = 0, left = total; die < 6; ++die) {
            const int face = std::min(10, left - (5 - die));
            draws.push_back(Random::FaceDraw(face, 10));
            left -= face;
        }
        game.random.Script(draws);
    }
    // From the menu to the bonus panel: C, the name, race, alignment ("" when not asked) and sex.
    void StartMaking(const std::string& name, const QString& race, const QString& alignment,
                     const QString& sex, int bonusRoll) {
        ui.AnswerInput(name);
        RollBonus(bonusRoll);
        Press(Qt::Key_C);
        Choose(race);
        if (!alignment.isEmpty())
            Choose(alignment);
        Choose(sex);
    }
    // Spends points on the values from the selected one down, `presses` Right arrows each.
    void SpendDownwards(int values, int presses) {
        for (int value = 0; value < values; ++value) {
            if (value > 0)
                Press(Qt::Key_Down);
            Press(Qt::Key_Right, presses);
        }
    }
    // With every point spent: Enter to the class list, its first class, then "はい".
    void TakeFirstClassAndKeep() {
        Press(Qt::Key_Return);
        Press(Qt::Key_Return);
        Press(Qt::Key_Return);
    }
    int UsedSlots() { return static_cast<int>(RosterListing(game, RosterMode::kView).size()); }
    void PickFirstInRosterWindow() {
        WhenTheDialogHasTheKeys(
            [](QWidget&, QWidget& focus) { QTest::keyClick(&focus, Qt::Key_Return); });
    }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    RecordingPlayObserver observer;
    Game game{ui, music, 1};
    SceneHarness harness{game, observer};
    QWidget& window = harness.window;
};

}  // namespace zem::testing

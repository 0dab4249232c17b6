/*
 * Builds the edge-of-town menu on MenuScene and carries out a chosen row. The training grounds and
 * the tower replace this scene on the host's stack. Settings opens the config window, ending the
 * game closes the main window, and the castle line pops back. Resuming asks the roster window, in
 * its in-tower mode, for a choice and goes to the maze only when resuming succeeds.
 */
#include "ui/town/edge_of_town_scene.h"

#include <QWidget>

#include "town/edge_of_town.h"
#include "ui/scene_host.h"
#include "ui/windows/config_window.h"
#include "ui/windows/roster_window.h"

namespace zem {
namespace {

namespace Line {
enum { kTrainingGrounds, kResume, kTower, kSettings, kEndGame, kCastle };
}
const QStringList kLines = {
    "T)訓 練 場", "O)冒 険 の 再 開",     "D)バ ベ ル の 塔 へ",
    "F)設 定",    "E)ゲ ー ム の 終 了 ", "C)城 へ 戻 る",
};

}  // namespace

EdgeOfTownScene::EdgeOfTownScene(const SceneStage& stage)
    : MenuScene(stage, "fraEdgeOfTowm", "lstEdgeOfTown", kLines, Line::kCastle) {}

void EdgeOfTownScene::CarryOut(int row) {
    switch (row) {
        case Line::kTrainingGrounds:
            // The party is refreshed after the training grounds call, since it may change the
            // roster.
            GoToTrainingGrounds(game());
            host().RefreshParty();
            // Leaving the training grounds leads back to the castle, not to the edge of town.
            host().Replace(SceneId::kTrainingGrounds);
            break;
        case Line::kResume:
            ResumeExpedition();
            break;
        case Line::kTower:
            // When the tower cannot be entered, the scene stays as it is.
            if (EnterTower(game())) {
                host().RefreshParty();
                host().Replace(SceneId::kMaze);
            }
            break;
        case Line::kSettings:
            ShowConfigWindow(&Stage().window, game(), Stage().settings);
            break;
        case Line::kEndGame:
            Stage().window.close();
            break;
        case Line::kCastle:
            host().Pop();
            break;
        default:
            break;
    }
}

void EdgeOfTownScene::ResumeExpedition() {
    const int chosen = ShowRosterWindow(&Stage().window, game(), RosterMode::kInTower);
    // The zem:: qualifier is needed because the member function of the same name hides the free
    // function.
    const bool inMaze = zem::ResumeExpedition(game(), chosen);
    // Refreshed whether or not the expedition resumed.
    host().RefreshParty();
    if (inMaze)
        host().Replace(SceneId::kMaze);
}

}  // namespace zem

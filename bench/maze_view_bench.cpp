// Drawing the maze picture, which happens after every step and turn: the entrance of the default
// floor 1 painted through the Qt canvas at a common window size, in both styles; and a whole move,
// the rules and the picture together, as a key in the maze costs it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "data/content_compiler.h"
#include "maze/floor.h"
#include "maze/movement.h"
#include "ui/maze/maze_picture.h"

namespace zem {
namespace {

// Drawing asks the player nothing.
class NoPlayer final : public Ui {
  public:
    void Notice(std::string_view, std::string_view) override {}
    bool Confirm(std::string_view, std::string_view) override { return false; }
    std::string Input(std::string_view, std::string_view, std::string_view, int) override {
        return "";
    }
    int Select(const SelectionRequest&) override { return -1; }
    void ChooseSkills(Character&) override {}
};

void PaintPicture(benchmark::State& state, ViewStyle style) {
    NoPlayer ui;
    SilentMusic music;
    Game game(ui, music, 1);
    game.database = CompileContent(ZEM_CONTENT_DIR).database;
    game.maze.currentFloor = kEntranceFloor;
    game.maze.facing = 2;  // south, as a new expedition arrives
    LoadFloor(game);
    QImage surface(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&surface);
        PaintMazePicture(painter, surface.size(), game, style);
    }
}
BENCHMARK_CAPTURE(PaintPicture, WireFrame, ViewStyle::kWireFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintPicture, SolidFaces, ViewStyle::kSolidFaces)->Unit(benchmark::kMicrosecond);

// One step south down the west walk of floor 1 and the turn back, each with its picture: the time
// per iteration is that of two moves.
void StepAndTurnWithPictures(benchmark::State& state) {
    NoPlayer ui;
    SilentMusic music;
    Game game(ui, music, 1);
    game.database = CompileContent(ZEM_CONTENT_DIR).database;
    game.party.number = 1;
    Character& walker = game.roster()[1];
    walker.slot = 1;
    walker.hp = walker.maxHp = 10;
    walker.partyId = 1;
    game.party.Join(1);
    MazeState& maze = game.maze;
    maze.currentFloor = kEntranceFloor;
    maze.x = 0;
    maze.y = 2;
    maze.facing = 2;
    LoadFloor(game);
    // Monsters would only be reported; the roll is still made.
    maze.encounterStepFactor = 0;
    maze.encounterBase = 0;
    FloorScripts scripts;
    QImage surface(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        for (const MoveKind kind : {MoveKind::kForward, MoveKind::kTurnAround}) {
            benchmark::DoNotOptimize(MoveParty(game, scripts, kind));
            QPainter painter(&surface);
            PaintMazePicture(painter, surface.size(), game, ViewStyle::kWireFrame);
        }
    }
}
BENCHMARK(StepAndTurnWithPictures)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zem

// Fonts and painting need an application, on the offscreen platform unless another is asked for.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

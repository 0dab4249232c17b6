// Drawing the maze picture, which happens after every step and turn: the entrance of the default
// floor 1 painted through the Qt canvas at a common window size, in both styles.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "data/content_compiler.h"
#include "maze/floor.h"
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

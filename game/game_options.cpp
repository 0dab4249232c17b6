#include "game/game_options.h"

namespace zem {

GameOptions ReadGameOptions(const SettingsStore& settings) {
    GameOptions options;
    options.solidMazeView = ReadInt16(settings, "ダンジョン", "描画", 0) == 1;
    return options;
}

}  // namespace zem

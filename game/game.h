#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/music.h"
#include "core/party.h"
#include "core/random.h"
#include "data/game_database.h"
#include "data/message_table.h"
#include "data/save_file.h"
#include "game/battle_state.h"
#include "game/game_options.h"
#include "game/maze_state.h"
#include "game/ui.h"

namespace zem {

struct ProgramVersion {
    std::int16_t major;
    std::int16_t minor;
    std::int16_t revision;
    friend bool operator==(const ProgramVersion&, const ProgramVersion&) = default;
};

inline constexpr ProgramVersion kProgramVersion{1, 1, 6};

// What the main window is doing in a battle.
namespace MainMode {
inline constexpr std::int16_t kNoBattle = 0;
inline constexpr std::int16_t kCommandInput = 1;
inline constexpr std::int16_t kRound = 2;
inline constexpr std::int16_t kChest = 3;
}  // namespace MainMode

// Everything the running game changes. Rules take it by reference; there is no other game state.
class Game {
  public:
    Game(Ui& ui, Music& music, std::uint64_t seed) : ui(ui), music(music), random(seed) {}
    // Asks for a game whose database is loaded into it later: its record tables start empty.
    struct DatabaseLoadedLater {};
    // The empty database is made in its place, not copied there: it is tens of kilobytes.
    Game(Ui& ui, Music& music, std::uint64_t seed, DatabaseLoadedLater)
        : ui(ui), music(music), random(seed), database(GameDatabase::WithoutRecords()) {}

    // A game made with new is a written block (see AllocateWrittenBlock): at over 200 KB, taking
    // one page fault per page as it is built is a noticeable part of the start.
    static void* operator new(std::size_t size);
    static void operator delete(void* game, std::size_t size);

    Ui& ui;
    Music& music;
    Random random;

    GameDatabase database;
    MessageTable messages;
    SaveState save;
    SaveFile saveFile;

    Party party;
    MazeState maze;
    BattleState battle;
    GameOptions options;
    std::int16_t mainMode = MainMode::kNoBattle;
    // Seconds since midnight when the main window opened; timed maze events count from it.
    std::int32_t startTime = 0;
    // Words the maze inhabitants understand, in the order of the message table.
    std::vector<std::string> conversationKeywords;

    Roster& roster() { return save.roster; }
    const Roster& roster() const { return save.roster; }
};

}  // namespace zem

#pragma once

#include <QStringList>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "maze/square_events.h"

namespace zem {

// What the command line asks of the game.
struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    // A key script to play into the windows.
    std::optional<std::filesystem::path> keys;
    // Where to write what the player notices, line by line.
    std::optional<std::filesystem::path> transcript;
    // Where to write the keys the player presses, as a key script.
    std::optional<std::filesystem::path> record;
    // Close the game after the last key of the script.
    bool quitAtEnd = false;
    // Where to write a picture of the window in front after the last key; the game then ends.
    std::optional<std::filesystem::path> screenshot;
    // Play no music.
    bool mute = false;
    // Squares where a fixed battle waits, to try battles out before their floor events exist.
    std::vector<SquareBattle> squareBattles;
    // Squares where a maze inhabitant stands, to try conversations out in the same way.
    std::vector<SquareInhabitant> squareInhabitants;
    // How long a key of the script may find nowhere to go before the script counts as stuck; the
    // replay's own patience when not given.
    std::optional<std::chrono::seconds> stuckAfter;
};

// The command line read: either options to run the game with, or an answer to give at once
// (--help, --version, or a mistake) with the exit code to end with.
struct CommandLineReading {
    std::optional<Options> options;
    std::string output;  // for standard output
    std::string error;   // for standard error
    int exitCode = 0;
};

inline constexpr int kBadCommandLine = 2;

// `arguments` starts with the program's name.
CommandLineReading ReadCommandLine(const QStringList& arguments);

}  // namespace zem

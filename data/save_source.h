#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/data_problem.h"
#include "data/save_file.h"

namespace zem {

// A save written by hand (content/README.md, "Save sources"): the game-state words, roster
// characters by slot and the tallies, for prepared games in tests and for a starter save.
struct SaveSource {
    SaveState state;
    std::vector<ContentError> errors;
};

// Reads a save source into the state loading its save file would give: anything the source does
// not give is zero, as in a new game; a character's `slot` is its roster index unless given; names
// are held both as name codes and as text. Every problem names the file, the line and the field;
// the state is only meant to be used when there is none.
SaveSource ReadSaveSource(const std::filesystem::path& file);

// Writes `state` as the save file `file`, creating its folder when needed, with the game's own
// writer: a save already there is kept as its backup. Returns "" or what went wrong.
std::string WriteSave(SaveState state, const std::filesystem::path& file);

}  // namespace zem

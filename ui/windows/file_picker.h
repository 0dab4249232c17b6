#pragma once

#include <string>

#include "config/music.h"

class QWidget;

namespace zem {

// What the settings window asks the player to pick.
enum class PickedFile {
    kMusic,    // "*.mid"
    kPicture,  // "*.bmp;*.jpg;*.gif"
};

// frmFileOpen: a file of `kind`, picked in a modal window over `owner` that starts in the folder
// of `current` when it names one. The music keeps looping (checked every 500 ms) while it is open.
// Returns the file's full path, or "" when the player cancelled.
std::string PickFile(QWidget* owner, Music& music, PickedFile kind, const std::string& current);

}  // namespace zem

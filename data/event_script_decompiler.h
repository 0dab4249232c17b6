#pragma once

#include <string>

#include "data/event_scripts.h"
#include "data/message_table.h"

namespace zem {

// The sources of `scripts` (one file, the entries in the order they are tried), with the texts of
// the messages they name that `messages` holds, from which the compiler makes the same scripts.
std::string DecompileEventScripts(const EventScripts& scripts, const MessageTable& messages);

}  // namespace zem

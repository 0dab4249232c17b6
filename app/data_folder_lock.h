#pragma once

#include <QLockFile>
#include <memory>
#include <string>

#include "data/data_folder.h"

namespace zem {

// Keeps a second copy of the game away from a data folder while one plays in it: a lock file in
// the folder, held until the returned lock is destroyed. A lock left behind by a copy that has
// died is taken over. Returns nothing, with `error` saying why, when the folder is in use or
// cannot be locked.
std::unique_ptr<QLockFile> LockDataFolder(const DataFolder& folder, std::string& error);

}  // namespace zem

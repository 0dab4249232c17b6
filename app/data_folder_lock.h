#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "data/data_folder.h"

namespace zem {

// A data folder held by this copy of the game: the lock file `zem.lock` in it, locked with flock()
// and holding this copy's process number. The system lets go of the lock when the holder ends in
// any way, so a copy that crashed never keeps the folder, even when its process number has since
// gone to another program. When the lock is destroyed the file is emptied and left for the next
// copy; a lock file that still names a process was left by a copy that ended without closing.
class DataFolderLock {
  public:
    // Takes over `descriptor`, the lock file open and locked.
    explicit DataFolderLock(int descriptor);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    int descriptor_;
};

// Keeps a second copy of the game away from a data folder while one plays in it. A lock file left
// behind by a copy that has ended is taken over, said on `notes`. Returns nothing, with `error`
// saying why (naming the copy that plays), when the folder is in use or cannot be locked.
std::unique_ptr<DataFolderLock> LockDataFolder(const DataFolder& folder, std::ostream& notes,
                                               std::string& error);

}  // namespace zem

#include "app/data_folder_lock.h"

#include <QFile>

namespace zem {

std::unique_ptr<QLockFile> LockDataFolder(const DataFolder& folder, std::string& error) {
    const std::filesystem::path path = folder.folder / "zem.lock";
    auto lock = std::make_unique<QLockFile>(QFile::decodeName(path.c_str()));
    // Held for a whole session, however long: only a holder that has died makes it stale, also
    // where the file system has no native locks to tell.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    if (lock->error() == QLockFile::LockFailedError) {
        error = "another copy of the game is already playing in " + folder.folder.string();
        qint64 pid = 0;
        QString host;
        QString program;
        if (lock->getLockInfo(&pid, &host, &program))
            error += " (process " + std::to_string(pid) + ")";
    } else {
        error = "cannot create the lock file " + path.string();
    }
    return nullptr;
}

}  // namespace zem

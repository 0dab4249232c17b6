#pragma once

#include <sys/types.h>

#include <cstddef>

namespace zem {

// The system calls that files are read and replaced with. The game uses the system's own; tests
// hand in calls that fail or stop at a chosen moment, to show that no moment of a save can lose a
// game. Each call answers as the system call of the same name does (-1 and errno on failure).
class FileCalls {
  public:
    virtual ~FileCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    // Flushes the file's data to the disk.
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    // A hard link: `to` becomes a second name of `from`.
    virtual int Link(const char* from, const char* to);
    virtual int Unlink(const char* path);
};

// The system's own calls. They keep no state, so one instance serves every caller.
FileCalls& SystemFileCalls();

}  // namespace zem

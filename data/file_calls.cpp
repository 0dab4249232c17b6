/*
 * Forwards each FileCalls method straight to the system call of the same name, returning its
 * result and leaving errno as that call set it. SystemFileCalls hands out one function-local
 * static instance, built on first use and shared by all callers.
 */
#include "data/file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace zem {

int FileCalls::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileCalls::Read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileCalls::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileCalls::Sync(int fd) {
    return ::fsync(fd);
}

int FileCalls::Close(int fd) {
    return ::close(fd);
}

int FileCalls::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileCalls::Link(const char* from, const char* to) {
    return ::link(from, to);
}

int FileCalls::Unlink(const char* path) {
    return ::unlink(path);
}

FileCalls& SystemFileCalls() {
    static FileCalls system;
    return system;
}

}  // namespace zem

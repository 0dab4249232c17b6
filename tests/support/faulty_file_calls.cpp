/*
 * Wraps each file call so that one chosen call, counted among the kinds in kinds_, either fails
 * with EIO or throws SimulatedCrash, while every other call goes through to FileCalls. Strikes
 * does the counting and fires at most once, because faulted_ is set on the first hit. Open records
 * each descriptor's path in openFiles_ so that Write and Sync can mark and clear that path in
 * unflushed_. Rename, Link and Unlink carry the mark along, and LoseUnflushedData later empties
 * every marked file.
 */
#include "tests/support/faulty_file_calls.h"

#include <cerrno>
#include <filesystem>

namespace zem::testing {

FaultyFileCalls::FaultyFileCalls(int faultAt, Fault fault, std::set<CallKind> kinds)
    : faultAt_(faultAt), fault_(fault), kinds_(std::move(kinds)) {}

bool FaultyFileCalls::Strikes(CallKind kind) {
    // The post-increment runs only for a counted kind while no fault has fired, so with faultAt_ 2
    // the third counted call strikes. After a fault, every call passes through and nothing more is
    // counted.
    if (faulted_ || !kinds_.contains(kind) || counted_++ != faultAt_)
        return false;
    // This is set before the throw, so Faulted() is also true after a stop.
    faulted_ = kind;
    if (fault_ == Fault::kStop)
        throw SimulatedCrash{};
    // Only kFail gets here, and the caller sees -1 with errno set, just as from a failing system
    // call.
    errno = EIO;
    return true;
}

void FaultyFileCalls::LoseUnflushedData() const {
    for (const std::string& path : unflushed_) {
        std::error_code ignored;
        // The error_code form keeps one missing path from throwing and stopping the other files
        // from being emptied.
        std::filesystem::resize_file(path, 0, ignored);
    }
}

int FaultyFileCalls::Open(const char* path, int flags, mode_t mode) {
    if (Strikes(CallKind::kOpen))
        return -1;
    const int fd = FileCalls::Open(path, flags, mode);
    if (fd >= 0)
        openFiles_[fd] = path;
    return fd;
}

ssize_t FaultyFileCalls::Read(int fd, void* buffer, std::size_t size) {
    if (Strikes(CallKind::kRead))
        return -1;
    return FileCalls::Read(fd, buffer, size);
}

ssize_t FaultyFileCalls::Write(int fd, const void* data, std::size_t size) {
    if (Strikes(CallKind::kWrite))
        return -1;
    // The path is marked before the real write, so a write that then fails still counts as
    // unflushed. A descriptor not opened through this object maps to an empty path through
    // operator[].
    unflushed_.insert(openFiles_[fd]);
    return FileCalls::Write(fd, data, size);
}

int FaultyFileCalls::Sync(int fd) {
    if (Strikes(CallKind::kSync))
        return -1;
    const int result = FileCalls::Sync(fd);
    // Only a successful flush clears the mark, so a failed real sync leaves the file to lose its
    // data.
    if (result == 0)
        unflushed_.erase(openFiles_[fd]);
    return result;
}

int FaultyFileCalls::Close(int fd) {
    // A descriptor is released even when its close reports a failure.
    const bool fails = Strikes(CallKind::kClose);
    // The descriptor is dropped before the real close, so the map never keeps a number the system
    // may hand out again.
    openFiles_.erase(fd);
    const int result = FileCalls::Close(fd);
    return fails ? -1 : result;
}

int FaultyFileCalls::Rename(const char* from, const char* to) {
    if (Strikes(CallKind::kRename))
        return -1;
    const int result = FileCalls::Rename(from, to);
    // Unflushed data follows the file to its new name.
    if (result == 0 && unflushed_.erase(from) > 0)
        unflushed_.insert(to);
    return result;
}

int FaultyFileCalls::Link(const char* from, const char* to) {
    // This is checked before Strikes, so refused links never advance the count toward faultAt_.
    if (refuseHardLinks_) {
        errno = EPERM;
        return -1;
    }
    if (Strikes(CallKind::kLink))
        return -1;
    const int result = FileCalls::Link(from, to);
    // Both names now reach the same data, so both are marked and either one can be emptied.
    if (result == 0 && unflushed_.contains(from))
        unflushed_.insert(to);
    return result;
}

int FaultyFileCalls::Unlink(const char* path) {
    if (Strikes(CallKind::kUnlink))
        return -1;
    unflushed_.erase(path);
    return FileCalls::Unlink(path);
}

}  // namespace zem::testing

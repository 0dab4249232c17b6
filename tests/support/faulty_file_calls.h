#pragma once

// File calls that fail, or stop the program as a crash would, at one chosen call.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "data/file_calls.h"

namespace zem::testing {

enum class Fault {
    kFail,  // the call fails with an input/output error and the program goes on
    kStop,  // the program stops there as if the power went out (SimulatedCrash is thrown)
};

enum class CallKind { kOpen, kRead, kWrite, kSync, kClose, kRename, kLink, kUnlink };

struct SimulatedCrash {};

class FaultyFileCalls final : public FileCalls {
  public:
    // Faults the call numbered `faultAt` (0 the first call made after construction) of any kind in
    // `kinds`, counting only calls of those kinds.
    FaultyFileCalls(int faultAt, Fault fault, std::set<CallKind> kinds);

    // Whether the chosen call came; when not, every call went through.
    bool Faulted() const { return faulted_.has_value(); }
    CallKind FaultedKind() const { return *faulted_; }

    // Every hard link fails without counting, as on a file system that has none.
    void RefuseHardLinks() { refuseHardLinks_ = true; }

    // After a stop: what a crash does to data written but not yet flushed. The files that hold
    // such data lose all of it (they are left empty).
    void LoseUnflushedData() const;

    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Read(int fd, void* buffer, std::size_t size) override;
    ssize_t Write(int fd, const void* data, std::size_t size) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int Rename(const char* from, const char* to) override;
    int Link(const char* from, const char* to) override;
    int Unlink(const char* path) override;

  private:
    // True when this call is the one to fail; throws when it is the one to stop at.
    bool Strikes(CallKind kind);

    int faultAt_;
    Fault fault_;
    std::set<CallKind> kinds_;
    bool refuseHardLinks_ = false;
    int counted_ = 0;
    std::optional<CallKind> faulted_;
    std::map<int, std::string> openFiles_;  // descriptor -> path
    std::set<std::string> unflushed_;       // paths holding data not yet flushed
};

}  // namespace zem::testing

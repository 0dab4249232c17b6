#include "data/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace zem {
namespace {

namespace fs = std::filesystem;

std::string Describe(const std::string& action, const fs::path& file) {
    return action + " " + file.string() + ": " + std::strerror(errno);
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now so that a failure of the close itself can be reported.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

// Makes the rename itself durable. Returns "" or what went wrong.
std::string SyncFolder(const fs::path& folder) {
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
        return Describe("the new file is in place, but cannot flush the folder", name);
    return {};
}

// A file reached through symbolic links is replaced where the links lead, so the links stay.
fs::path LinkTarget(const fs::path& file) {
    constexpr int kMostLinksFollowed = 40;
    fs::path target = file;
    std::error_code failure;
    for (int followed = 0; followed < kMostLinksFollowed && fs::is_symlink(target, failure);
         ++followed) {
        const fs::path next = fs::read_symlink(target, failure);
        if (failure)
            return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// Keeps the current `file` under the name `backup`. Returns "" or what went wrong; nothing is left
// behind on failure.
std::string KeepBackup(const fs::path& file, const fs::path& backup) {
    // A hard link keeps the old bytes under the backup name without copying them.
    fs::path backupTemporary = backup;
    backupTemporary += ".tmp";
    std::error_code failure;
    fs::remove(backupTemporary, failure);
    fs::create_hard_link(file, backupTemporary, failure);
    if (failure)
        fs::copy_file(file, backupTemporary, fs::copy_options::overwrite_existing, failure);
    if (!failure)
        fs::rename(backupTemporary, backup, failure);
    if (!failure)
        return {};
    std::error_code ignored;
    fs::remove(backupTemporary, ignored);
    return "cannot keep the backup " + backup.string() + ": " + failure.message();
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const fs::path& file, std::string& error) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno != ENOENT)
            error = Describe("cannot read", file);
        return {};
    }
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 64 * 1024> chunk;
    while (true) {
        const ssize_t got = ::read(fd.Get(), chunk.data(), chunk.size());
        if (got == 0)
            return bytes;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = Describe("cannot read", file);
            return {};
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
}

std::string ReplaceFileAtomically(const fs::path& file, const std::vector<std::uint8_t>& bytes,
                                  const fs::path& backup) {
    const fs::path target = LinkTarget(file);
    fs::path temporary = target;
    temporary += ".tmp";
    {
        FileDescriptor fd(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0)
            return Describe("cannot create", temporary);
        if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
            const std::string error = Describe("cannot write", temporary);
            ::unlink(temporary.c_str());
            return error;
        }
    }

    std::error_code failure;
    if (!backup.empty() && fs::exists(target, failure)) {
        if (std::string error = KeepBackup(target, backup); !error.empty()) {
            ::unlink(temporary.c_str());
            return error;
        }
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string error = Describe("cannot replace", target);
        ::unlink(temporary.c_str());
        return error;
    }
    return SyncFolder(target.parent_path());
}

}  // namespace zem

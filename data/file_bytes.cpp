#include "data/file_bytes.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/prefault.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

std::string Describe(const std::string& action, const fs::path& file) {
    return action + " " + file.string() + ": " + std::strerror(errno);
}

class FileDescriptor {
  public:
    FileDescriptor(FileCalls& calls, int fd) : calls_(calls), fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            calls_.Close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now so that a failure of the close itself can be reported.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return calls_.Close(fd) == 0;
    }

  private:
    FileCalls& calls_;
    int fd_;
};

bool WriteAll(FileCalls& calls, int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = calls.Write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

// Writes `bytes` as the new file `file`, flushed to the disk. Returns "" or what went wrong, and
// then leaves no file behind.
std::string WriteFlushedFile(FileCalls& calls, const fs::path& file,
                             const std::vector<std::uint8_t>& bytes) {
    FileDescriptor fd(calls,
                      calls.Open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0)
        return Describe("cannot create", file);
    if (!WriteAll(calls, fd.Get(), bytes) || calls.Sync(fd.Get()) != 0 || !fd.Close()) {
        const std::string error = Describe("cannot write", file);
        calls.Unlink(file.c_str());
        return error;
    }
    return {};
}

// Makes the rename itself durable. Returns "" or what went wrong.
std::string SyncFolder(FileCalls& calls, const fs::path& folder) {
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    FileDescriptor fd(calls, calls.Open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (fd.Get() < 0 || calls.Sync(fd.Get()) != 0)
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
std::string KeepBackup(FileCalls& calls, const fs::path& file, const fs::path& backup) {
    fs::path backupTemporary = backup;
    backupTemporary += ".tmp";
    calls.Unlink(backupTemporary.c_str());
    // A hard link keeps the old bytes under the backup name without copying them; where the file
    // system has no hard links, a flushed copy does the same.
    std::string error;
    if (calls.Link(file.c_str(), backupTemporary.c_str()) != 0) {
        const std::vector<std::uint8_t> bytes = ReadFileBytes(file, error, calls);
        if (error.empty())
            error = WriteFlushedFile(calls, backupTemporary, bytes);
    }
    if (error.empty() && calls.Rename(backupTemporary.c_str(), backup.c_str()) != 0) {
        error = Describe("cannot rename", backupTemporary);
        calls.Unlink(backupTemporary.c_str());
    }
    if (error.empty())
        return {};
    return "cannot keep the backup " + backup.string() + ": " + error;
}

}  // namespace

FileReader::FileReader(const fs::path& file, FileCalls& calls)
    : file_(file), calls_(calls), fd_(calls.Open(file.c_str(), O_RDONLY | O_CLOEXEC, 0)) {
    if (fd_ < 0 && errno != ENOENT)
        error_ = Describe("cannot read", file_);
}

FileReader::~FileReader() {
    if (fd_ >= 0)
        calls_.Close(fd_);
}

std::size_t FileReader::Read(std::span<std::uint8_t> room) {
    while (fd_ >= 0 && !room.empty()) {
        const ssize_t got = calls_.Read(fd_, room.data(), room.size());
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            error_ = Describe("cannot read", file_);
            calls_.Close(fd_);
            fd_ = -1;
        }
    }
    return 0;
}

std::vector<std::uint8_t> ReadFileBytes(const fs::path& file, std::string& error,
                                        FileCalls& calls) {
    FileReader reader(file, calls);
    // Read straight into the result, sized for the whole file at once; the size is only a hint,
    // as the file may change while it is read.
    constexpr std::size_t kFirstRoom = 64 * 1024;
    std::error_code failure;
    const std::uintmax_t expected = fs::file_size(file, failure);
    const std::size_t room = failure ? kFirstRoom : static_cast<std::size_t>(expected) + 1;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(room);
    PrefaultForWriting(bytes.data(), room);
    bytes.resize(room);
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size())
            bytes.resize(2 * bytes.size());
        const std::size_t got = reader.Read(std::span(bytes).subspan(filled));
        if (got == 0)
            break;
        filled += got;
    }
    error = reader.Error();
    if (!error.empty())
        return {};
    bytes.resize(filled);
    return bytes;
}

std::string ReplaceFileAtomically(const fs::path& file, const std::vector<std::uint8_t>& bytes,
                                  const fs::path& backup, FileCalls& calls) {
    const fs::path target = LinkTarget(file);
    fs::path temporary = target;
    temporary += ".tmp";
    if (std::string error = WriteFlushedFile(calls, temporary, bytes); !error.empty())
        return error;

    std::error_code failure;
    if (!backup.empty() && fs::exists(target, failure)) {
        if (std::string error = KeepBackup(calls, target, backup); !error.empty()) {
            calls.Unlink(temporary.c_str());
            return error;
        }
    }
    if (calls.Rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string error = Describe("cannot replace", target);
        calls.Unlink(temporary.c_str());
        return error;
    }
    return SyncFolder(calls, target.parent_path());
}

}  // namespace zem

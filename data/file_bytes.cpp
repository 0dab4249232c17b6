#include "data/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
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

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const fs::path& file, std::string& error) {
    std::error_code failure;
    if (!fs::exists(file, failure))
        return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = Describe("cannot read", file);
        return {};
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

std::string ReplaceFileAtomically(const fs::path& file, const std::vector<std::uint8_t>& bytes,
                                  const fs::path& backup) {
    fs::path temporary = file;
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
    if (!backup.empty() && fs::exists(file, failure)) {
        // A hard link keeps the old bytes under the backup name without copying them; the rename
        // then swaps the new file in.
        fs::path backupTemporary = backup;
        backupTemporary += ".tmp";
        fs::remove(backupTemporary, failure);
        fs::create_hard_link(file, backupTemporary, failure);
        if (failure)
            fs::copy_file(file, backupTemporary, fs::copy_options::overwrite_existing, failure);
        if (!failure)
            fs::rename(backupTemporary, backup, failure);
        if (failure) {
            ::unlink(temporary.c_str());
            return "cannot keep the backup " + backup.string() + ": " + failure.message();
        }
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string error = Describe("cannot replace", file);
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(file.parent_path());
    return {};
}

}  // namespace zem

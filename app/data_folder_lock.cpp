#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

namespace zem {
namespace {

// More than enough for a process number and its line end; anything longer is not a lock of ours.
constexpr std::size_t kLongestContents = 32;

// Another copy may remove the file between our opening and our locking it; each try opens afresh.
constexpr int kTries = 5;

// The process number a lock file holds; none when it holds nothing the game wrote.
std::optional<long> HolderIn(int descriptor) {
    char contents[kLongestContents + 1];
    const ssize_t length = ::pread(descriptor, contents, sizeof contents, 0);
    if (length <= 0 || static_cast<std::size_t>(length) > kLongestContents)
        return std::nullopt;
    const char* end = contents + length;
    if (end[-1] == '\n')
        --end;
    long holder = 0;
    const auto [parsed, error] = std::from_chars(contents, end, holder);
    if (error != std::errc{} || parsed != end || holder <= 0)
        return std::nullopt;
    return holder;
}

bool IsEmpty(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && status.st_size == 0;
}

// Whether `descriptor` is still the file at `path`, not one removed by a copy that has just ended.
bool StillAt(int descriptor, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

void SayTakenOver(int descriptor, const std::filesystem::path& path, std::ostream& notes) {
    if (IsEmpty(descriptor))
        return;
    if (const std::optional<long> holder = HolderIn(descriptor)) {
        notes << "zem: taking over the lock file " << path.string() << " left by process "
              << *holder << ", which has ended\n";
    } else {
        notes << "zem: replacing the unreadable lock file " << path.string() << '\n';
    }
}

bool WriteHolder(int descriptor) {
    const std::string contents = std::to_string(::getpid()) + '\n';
    return ::ftruncate(descriptor, 0) == 0 && ::pwrite(descriptor, contents.data(), contents.size(),
                                                       0) == static_cast<ssize_t>(contents.size());
}

std::string InUse(const DataFolder& folder, int descriptor) {
    std::string error = "another copy of the game is already playing in " + folder.folder.string();
    if (const std::optional<long> holder = HolderIn(descriptor))
        return error + " (process " + std::to_string(*holder) + ")";
    return error + " (its process number is not written yet)";
}

std::string CannotCreate(const std::filesystem::path& path, int number) {
    if (number == EISDIR) {
        return "cannot lock the data folder: " + path.string() +
               " is a folder, where the game keeps its lock file; remove it";
    }
    return "cannot create the lock file " + path.string() + ": " + std::strerror(number);
}

}  // namespace

DataFolderLock::DataFolderLock(int descriptor) : descriptor_(descriptor) {}

DataFolderLock::~DataFolderLock() {
    // Emptied while still locked, so that the next copy finds no process number in it. The file
    // stays for the next start: removing it would have the system free it at the last close, which
    // costs more than all the rest of letting the folder go. Should emptying fail, the next copy
    // says it took over a lock left behind, which is harmless.
    [[maybe_unused]] const int emptied = ::ftruncate(descriptor_, 0);
    ::close(descriptor_);
}

std::unique_ptr<DataFolderLock> LockDataFolder(const DataFolder& folder, std::ostream& notes,
                                               std::string& error) {
    const std::filesystem::path path = folder.folder / "zem.lock";
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            error = CannotCreate(path, errno);
            return nullptr;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int number = errno;
            error = number == EWOULDBLOCK
                        ? InUse(folder, descriptor)
                        : "cannot lock " + path.string() + ": " + std::strerror(number);
            ::close(descriptor);
            return nullptr;
        }
        if (!StillAt(descriptor, path)) {
            ::close(descriptor);
            continue;
        }
        SayTakenOver(descriptor, path, notes);
        if (!WriteHolder(descriptor)) {
            error = "cannot write the lock file " + path.string() + ": " + std::strerror(errno);
            ::unlink(path.c_str());
            ::close(descriptor);
            return nullptr;
        }
        return std::make_unique<DataFolderLock>(descriptor);
    }
    error = "cannot lock " + path.string() + ": other copies keep replacing it";
    return nullptr;
}

}  // namespace zem

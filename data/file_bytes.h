#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "data/file_calls.h"

namespace zem {

// A file read from front to back in pieces, so that a large file never has to be in memory whole.
class FileReader {
  public:
    explicit FileReader(const std::filesystem::path& file, FileCalls& calls = SystemFileCalls());
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Fills the start of `room` and returns how many bytes it put there: 0 at the end of the file,
    // for a file that does not exist, and after a failure.
    std::size_t Read(std::span<std::uint8_t> room);
    // What went wrong (opening anything but a missing file, or reading), or "".
    const std::string& Error() const { return error_; }

  private:
    std::filesystem::path file_;
    FileCalls& calls_;
    int fd_;
    std::string error_;
};

// The whole file, or nothing when it does not exist. Any other failure (a folder in its place, a
// read error) gives nothing and is described in `error`; reading never throws.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file, std::string& error,
                                        FileCalls& calls = SystemFileCalls());

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old or the new file
// whole: the bytes go to a temporary file beside it, are flushed to disk, and the temporary file is
// renamed over the old one. When `backup` is not empty, the previous file is kept there. A file
// that is a symbolic link is replaced at the link's target, and the link stays. Returns "" or what
// went wrong (a folder that cannot be flushed after the rename is reported too).
std::string ReplaceFileAtomically(const std::filesystem::path& file,
                                  const std::vector<std::uint8_t>& bytes,
                                  const std::filesystem::path& backup,
                                  FileCalls& calls = SystemFileCalls());

}  // namespace zem

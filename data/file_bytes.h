#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/file_calls.h"

namespace zem {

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

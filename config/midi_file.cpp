/*
 * Checks a music file before reading it. It returns the file's bytes only when the file exists, is
 * a regular file no larger than kLargestMidiFile, and starts with a MIDI header. Each refusal
 * fills error with the file name and a reason.
 */
#include "config/midi_file.h"

#include <algorithm>

#include "data/file_bytes.h"

namespace zem {
namespace {

// "MThd" and the length of the header that follows, at least 6 bytes.
bool HasMidiHeader(const std::vector<std::uint8_t>& bytes) {
    constexpr std::uint8_t kChunk[] = {'M', 'T', 'h', 'd'};
    constexpr std::size_t kHeaderSize = 14;
    // The 14 bytes are the four-byte chunk name, a four-byte big-endian length and the six header
    // bytes; the length must be 6 to 255.
    return bytes.size() >= kHeaderSize &&
           std::equal(std::begin(kChunk), std::end(kChunk), bytes.begin()) && bytes[4] == 0 &&
           bytes[5] == 0 && bytes[6] == 0 && bytes[7] >= 6;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadMidiFile(const std::filesystem::path& file,
                                                      std::string& error) {
    const std::string cannot = "cannot play the music file " + file.string() + ": ";
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(file, failure);
    if (!std::filesystem::exists(status)) {
        error = cannot + "it is not there";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = cannot + "it is not a plain file";
        return std::nullopt;
    }
    // The size is checked before the read, so an oversized file is refused without being loaded.
    if (std::filesystem::file_size(file, failure) > kLargestMidiFile) {
        error = cannot + "it is far too large for a MIDI file";
        return std::nullopt;
    }
    std::string readError;
    std::vector<std::uint8_t> bytes = ReadFileBytes(file, readError);
    if (!readError.empty()) {
        error = cannot + readError;
        return std::nullopt;
    }
    if (!HasMidiHeader(bytes)) {
        error = cannot + "it is not a MIDI file";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace zem

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zem {

// A standard MIDI file is small; anything far larger is not one, and is not read into memory.
inline constexpr std::uintmax_t kLargestMidiFile = 4 * 1024 * 1024;

// The bytes of the MIDI file at `file`, or nothing with `error` filled in: it is missing, not a
// plain file (a pipe or a device would hold the game up), too large, unreadable, or does not begin
// with a MIDI header.
std::optional<std::vector<std::uint8_t>> ReadMidiFile(const std::filesystem::path& file,
                                                      std::string& error);

}  // namespace zem

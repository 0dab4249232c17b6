#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/cp932.h"

namespace zem {

// Names in both data files are arrays of 16-bit CP932 character codes, each combined with this mask
// by exclusive-or; 0 marks an empty position. No CP932 character has the code 0x7A3C (0x7A is not a
// lead byte), so no character can encode to 0.
inline constexpr std::uint16_t kNameCodeMask = 0x7A3C;

// The positions the database uses for the names of monsters and items: the true name (name A) at
// 1..30, the unidentified one (name B) at 1..20.
inline constexpr int kNameALastPosition = 30;
inline constexpr int kNameBLastPosition = 20;

// The name held at positions first..last of `codes`; zero codes are skipped, not an end. Many names
// in a row share one decoder.
std::string DecodeNameCodes(std::span<const std::int16_t> codes, int first, int last,
                            Cp932CodeDecoder& decoder);
// DecodeNameCodes onto the end of `text`.
void AppendNameCodes(std::string& text, std::span<const std::int16_t> codes, int first, int last,
                     Cp932CodeDecoder& decoder);
std::string DecodeNameCodes(std::span<const std::int16_t> codes, int first, int last);

// Stores `name` one code per character from position `first`, clearing first..last beforehand.
// Characters beyond `last` are dropped and characters CP932 cannot hold become "?". Returns false
// when anything had to be dropped or replaced.
bool EncodeNameCodes(std::string_view name, std::span<std::int16_t> codes, int first, int last);

}  // namespace zem

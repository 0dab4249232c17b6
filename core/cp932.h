#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// The Japanese code page of the data files (Shift-JIS with the Windows extensions). Texts in the
// game are UTF-8; the files carry CP932 bytes or 16-bit character codes.

// Bytes that are not valid CP932 become U+FFFD, one per byte.
std::string Cp932ToUtf8(std::string_view bytes);

// Characters that CP932 cannot hold become "?".
std::string Utf8ToCp932(std::string_view text);

// One 16-bit code per character: a single-byte character is its byte, a double-byte character its
// two bytes with the first one high. A character CP932 cannot hold becomes "?" and clears `exact`.
struct CharacterCodes {
    std::vector<std::uint16_t> codes;
    bool exact = true;
};
CharacterCodes Utf8ToCharacterCodes(std::string_view text);

// The inverse: each code is one character; zero codes are skipped, not treated as an end.
std::string CharacterCodesToUtf8(const std::vector<std::uint16_t>& codes);

}  // namespace zem

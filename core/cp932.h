#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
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

// CharacterCodesToUtf8 for many texts in a row, as the names of a whole database: every character
// is looked up once and remembered, and the converter opens at the first character that is not
// ASCII. Codes that are no character of their own (a lone lead byte, a damaged code) give the same
// text as CharacterCodesToUtf8.
class Cp932CodeDecoder {
  public:
    Cp932CodeDecoder();
    ~Cp932CodeDecoder();
    Cp932CodeDecoder(const Cp932CodeDecoder&) = delete;
    Cp932CodeDecoder& operator=(const Cp932CodeDecoder&) = delete;

    // Each code is combined with `mask` by exclusive-or first; codes that are 0 before that are
    // skipped.
    std::string Decode(std::span<const std::uint16_t> codes, std::uint16_t mask = 0);
    // Decode onto the end of `text`, with no text of its own to make and copy.
    void Append(std::string& text, std::span<const std::uint16_t> codes, std::uint16_t mask = 0);

  private:
    class Converter;
    // The UTF-8 of one code: `length` 0 while not yet looked up, kNotACharacter for a code that is
    // no character of its own.
    struct Utf8Character {
        std::array<char, 4> bytes{};
        std::uint8_t length = 0;
    };
    static constexpr std::uint8_t kNotACharacter = 0xFF;

    const Utf8Character& Lookup(std::uint16_t code);
    Utf8Character Convert(std::uint16_t code);

    // Codes by their first byte; a block is made when a code of it is first met.
    using Block = std::array<Utf8Character, 256>;
    std::array<std::unique_ptr<Block>, 256> known_;
    std::unique_ptr<Converter> converter_;
};

}  // namespace zem

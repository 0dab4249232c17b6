/*
 * Converts between the masked 16-bit code arrays and text. Decoding clamps the position range to
 * the array, views the signed codes as unsigned and passes them to the decoder with the mask.
 * Encoding clears the range, converts UTF-8 to character codes and stores each one masked.
 */
#include "data/name_codes.h"

#include <algorithm>

namespace zem {

void AppendNameCodes(std::string& text, std::span<const std::int16_t> codes, int first, int last,
                     Cp932CodeDecoder& decoder) {
    first = std::max(first, 0);
    // last = 30 on a 21-element array clamps to 20; an empty range appends nothing.
    const int end = std::min<int>(last, static_cast<int>(codes.size()) - 1);
    if (end < first)
        return;
    // The same bits read as unsigned codes.
    const std::span<const std::uint16_t> name(
        reinterpret_cast<const std::uint16_t*>(codes.data()) + first,
        static_cast<std::size_t>(end - first + 1));
    decoder.Append(text, name, kNameCodeMask);
}

std::string DecodeNameCodes(std::span<const std::int16_t> codes, int first, int last,
                            Cp932CodeDecoder& decoder) {
    std::string text;
    AppendNameCodes(text, codes, first, last, decoder);
    return text;
}

std::string DecodeNameCodes(std::span<const std::int16_t> codes, int first, int last) {
    Cp932CodeDecoder decoder;
    return DecodeNameCodes(codes, first, last, decoder);
}

bool EncodeNameCodes(std::string_view name, std::span<std::int16_t> codes, int first, int last) {
    // The same clamping as decoding, so nothing is written outside the array.
    last = std::min<int>(last, static_cast<int>(codes.size()) - 1);
    first = std::max(first, 0);
    for (int i = first; i <= last; ++i)
        codes[i] = 0;

    CharacterCodes characters = Utf8ToCharacterCodes(name);
    const int room = last - first + 1;
    // False when conversion replaced a character or the name is longer than the room; 25
    // characters into positions 1..20 keep the first 20 and return false.
    bool exact = characters.exact && static_cast<int>(characters.codes.size()) <= room;
    for (int i = 0; i < room && i < static_cast<int>(characters.codes.size()); ++i) {
        codes[first + i] = static_cast<std::int16_t>(characters.codes[i] ^ kNameCodeMask);
    }
    return exact;
}

}  // namespace zem

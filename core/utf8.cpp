/*
 * Decodes, encodes and checks UTF-8. NextCodePoint is the lenient decoder used to walk and count
 * text: it takes a sequence length from the lead byte and falls back to U+FFFD, one byte at a
 * time. IsUtf8 is the strict check, which also rejects overlong forms, surrogates and values past
 * U+10FFFF, all of which NextCodePoint lets through. AppendCodePoint writes the 1- to 4-byte form
 * picked by the value's range.
 */
#include "core/utf8.h"

namespace zem {

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    // Reads text[position] unchecked, so callers keep position below text.size(), as the loops
    // over text.size() do.
    const auto lead = static_cast<unsigned char>(text[position]);
    // The lead patterns 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx give lengths 1 to 4; a stray
    // continuation byte or a byte from 0xF8 up gives 0.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A sequence cut off by the end of the text is treated like a bad lead byte and skips one
    // byte.
    if (length == 0 || position + length > text.size()) {
        ++position;
        return lead < 0x80 ? lead : U'\uFFFD';
    }
    // 0x7F >> length keeps the lead's payload bits: for length 2 the mask is 0x1F, so 0xC3 gives
    // 3, and the continuation 0xA9 then adds 0x29, making 3 << 6 | 0x29 = 0xE9.
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto continuation = static_cast<unsigned char>(text[position + i]);
        if ((continuation & 0xC0) != 0x80) {
            // Only the lead byte is passed over, so the byte that broke the sequence is read again
            // as the next lead.
            ++position;
            return U'\uFFFD';
        }
        codePoint = codePoint << 6 | (continuation & 0x3F);
    }
    position += length;
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    // The thresholds match the payload sizes of one, two and three bytes: 7, 11 and 16 bits.
    if (codePoint < 0x80) {
        text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        text.push_back(static_cast<char>(0xC0 | codePoint >> 6));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | codePoint >> 12));
        text.push_back(static_cast<char>(0x80 | (codePoint >> 6 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | codePoint >> 18));
        text.push_back(static_cast<char>(0x80 | (codePoint >> 12 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint >> 6 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool IsUtf8(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        const auto lead = static_cast<unsigned char>(text[position]);
        if (lead < 0x80) {
            ++position;
            continue;
        }
        // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads from 0xF5 up would go
        // past U+10FFFF, so none of them gets a length.
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || position + length > text.size())
            return false;
        // Length is at least 2 here and the end was checked, so the second byte is inside the
        // text.
        const auto second = static_cast<unsigned char>(text[position + 1]);
        // The second byte's range excludes overlong forms, surrogates and code points past
        // U+10FFFF.
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (second < low || second > high)
            return false;
        // From the third byte on, only the 10xxxxxx pattern is checked; the second byte's narrower
        // range has already fixed the value's limits.
        for (std::size_t i = 2; i < length; ++i) {
            if ((static_cast<unsigned char>(text[position + i]) & 0xC0) != 0x80)
                return false;
        }
        position += length;
    }
    return true;
}

}  // namespace zem

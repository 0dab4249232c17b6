/*
 * Converts UTF-8 text to full-width forms one code point at a time. After a half-width kana it
 * looks one code point ahead, so that a following voiced or semi-voiced mark can merge into the
 * kana. FullWidthNumber runs a number's decimal text through the same conversion.
 */
#include "core/full_width.h"

#include <array>

#include "core/utf8.h"

namespace zem {
namespace {

// Full-width katakana for the half-width block U+FF61..U+FF9F, in order.
constexpr std::u32string_view kKatakanaFromHalfWidth =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    U"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

constexpr char32_t kVoicedMark = U'\uFF9E';
constexpr char32_t kSemiVoicedMark = U'\uFF9F';

constexpr std::u32string_view kVoiceable = U"ウカキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u32string_view kSemiVoiceable = U"ハヒフヘホ";

// The voiced kana sits one code point after its plain form (ヴ is the exception), the semi-voiced
// two.
char32_t WithVoicedMark(char32_t kana) {
    return kana == U'ウ' ? U'ヴ' : kana + 1;
}

}  // namespace

std::string ToFullWidth(std::string_view text) {
    std::string result;
    // Each ASCII byte becomes a three-byte full-width character, so triple the input size covers
    // the usual growth.
    result.reserve(text.size() * 3);
    std::size_t position = 0;
    while (position < text.size()) {
        char32_t c = NextCodePoint(text, position);
        if (c == U' ') {
            c = U'\u3000';
        } else if (c >= U'!' && c <= U'~') {
            // Shifts printable ASCII onto U+FF01..U+FF5E: 'A' (U+0041) becomes U+FF21.
            c = c - U'!' + U'\uFF01';
        } else if (c >= U'\uFF61' && c <= U'\uFF9F') {
            c = kKatakanaFromHalfWidth[c - U'\uFF61'];
            // The peek works on a copy, so the mark is consumed only when it joins. A mark that
            // does not fit stays for the next pass, where the table turns it into a lone ゛ or ゜.
            std::size_t next = position;
            if (next < text.size()) {
                const char32_t mark = NextCodePoint(text, next);
                if (mark == kVoicedMark && kVoiceable.find(c) != std::u32string_view::npos) {
                    c = WithVoicedMark(c);
                    position = next;
                } else if (mark == kSemiVoicedMark &&
                           kSemiVoiceable.find(c) != std::u32string_view::npos) {
                    c += 2;
                    position = next;
                }
            }
        }
        AppendCodePoint(result, c);
    }
    return result;
}

std::string FullWidthNumber(long long value) {
    // A negative number's '-' becomes the full-width minus.
    return ToFullWidth(std::to_string(value));
}

}  // namespace zem

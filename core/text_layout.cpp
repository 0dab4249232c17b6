/*
 * Lines up list text in columns by counting UTF-8 code points with NextCodePoint instead of bytes.
 * CharacterCount is the measure that padding and eliding both rest on. FormatSingle prints a whole
 * float without a decimal point or exponent.
 */
#include "core/text_layout.h"

#include <cmath>
#include <cstdio>

#include "core/utf8.h"

namespace zem {

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // Each call moves position forward by at least one byte, so even malformed input ends the
    // loop; "é" takes two bytes and counts as one.
    for (std::size_t position = 0; position < text.size(); ++count)
        NextCodePoint(text, position);
    return count;
}

std::string AlignLeft(std::string_view text, std::size_t width) {
    const std::size_t count = CharacterCount(text);
    // Text already at or past width gets no blanks: the subtraction happens only when count is
    // below width, so it cannot wrap.
    return std::string(text) + std::string(count < width ? width - count : 0, ' ');
}

std::string AlignRight(std::string_view text, std::size_t width) {
    const std::size_t count = CharacterCount(text);
    return std::string(count < width ? width - count : 0, ' ') + std::string(text);
}

std::string ElideToWidth(std::string_view text, std::size_t width) {
    if (CharacterCount(text) <= width)
        return std::string(text);
    if (width == 0)
        return "";
    std::size_t kept = 0;
    // Steps over width - 1 characters to leave one place for the ellipsis: "abcdef" at width 3
    // keeps "ab" and gives "ab…", three characters.
    for (std::size_t count = 1; count < width; ++count)
        NextCodePoint(text, kept);
    return std::string(text.substr(0, kept)) + "…";
}

std::string FormatSingle(float value) {
    char text[32];
    // A whole value below 1e15 prints with %.0f, so 12345678.0f gives "12345678" where %.7g would
    // give "1.234568e+07"; fractions, infinities and NaN take seven significant digits.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f) {
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    } else {
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    }
    return text;
}

}  // namespace zem

#pragma once

#include <string>
#include <string_view>

namespace zem {

// Decodes the code point that starts at `position` and advances past it. Malformed bytes decode as
// U+FFFD one byte at a time, so a scan always ends.
char32_t NextCodePoint(std::string_view text, std::size_t& position);

void AppendCodePoint(std::string& text, char32_t codePoint);

// Whether `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no surrogates and nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace zem

#pragma once

#include <string>
#include <string_view>

namespace zem {

// Column layout of list lines, counted in characters (not bytes), as the screens line them up.

// `text` followed by blanks up to `width` characters; longer text is kept whole.
std::string AlignLeft(std::string_view text, std::size_t width);

// Blanks and then `text`, `width` characters in all; longer text is kept whole.
std::string AlignRight(std::string_view text, std::size_t width);

// `text` cut to at most `width` characters, the last of them an ellipsis when anything was cut, so
// that a long name keeps to its column.
std::string ElideToWidth(std::string_view text, std::size_t width);

// The number of characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// A gold, experience or tally value as the screens print it: whole numbers without a decimal point.
std::string FormatSingle(float value);

}  // namespace zem

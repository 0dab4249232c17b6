#pragma once

#include <string>
#include <string_view>

namespace zem {

// Converts a UTF-8 text to full-width characters as every list line and message number is shown:
// ASCII letters, digits and signs become their full-width forms, the space becomes the ideographic
// space, and half-width katakana become full-width katakana (a following voiced or semi-voiced mark
// joins the kana before it). Every other character is kept.
std::string ToFullWidth(std::string_view text);

// The number written in full-width digits, e.g. 120 -> "１２０".
std::string FullWidthNumber(long long value);

}  // namespace zem

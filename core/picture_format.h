#pragma once

#include <string>
#include <string_view>

namespace zem {

// Fits `value` into a picture such as "@@@@" or "!@@@@@@  ", the way the record screens line up
// their columns. Each "@" holds one character (counted in characters, not bytes). The value fills
// the placeholders from the right, blanks before it; a leading "!" fills them from the left, blanks
// after it. Every other character of the picture is literal text and stays where it stands, so
// "@@@ " keeps its trailing blank.
// A value longer than its placeholders is kept whole: the characters that do not fit go with the
// first placeholder (or the last one after "!"), and a picture without placeholders shows the value
// before its literal text.
std::string FormatPicture(std::string_view value, std::string_view picture);

}  // namespace zem

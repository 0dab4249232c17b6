#pragma once

#include <string>
#include <string_view>

namespace zem {

// The generated text files beside the database keep one record a line: a text's line breaks, tabs
// and backslashes are written as \n, \r, \t and \\.
std::string EscapeLine(std::string_view text);
std::string UnescapeLine(std::string_view text);

}  // namespace zem

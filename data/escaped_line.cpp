/*
 * Turns a text into one line and back. EscapeLine writes each line break, carriage return, tab and
 * backslash as a two-character escape, and UnescapeLine reverses this.
 */
#include "data/escaped_line.h"

namespace zem {

std::string EscapeLine(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\n':
                result += "\\n";
                break;
            case '\r':
                result += "\\r";
                break;
            case '\t':
                result += "\\t";
                break;
            case '\\':
                result += "\\\\";
                break;
            default:
                result.push_back(c);
        }
    }
    return result;
}

std::string UnescapeLine(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    // Most lines hold no escape: the text between escapes is copied whole.
    std::size_t start = 0;
    for (std::size_t escape = text.find('\\'); escape != std::string_view::npos;
         escape = text.find('\\', start)) {
        result.append(text, start, escape - start);
        // A lone backslash that ends the text is kept: start stays on it, so the final append
        // copies it.
        if (escape + 1 == text.size()) {
            start = escape;
            break;
        }
        const char next = text[escape + 1];
        // Any other escaped character stands for itself, so a doubled backslash gives one
        // backslash and a backslash before x gives x.
        result.push_back(next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next);
        start = escape + 2;
    }
    result.append(text, start);
    return result;
}

}  // namespace zem

#include "core/picture_format.h"

#include <algorithm>
#include <vector>

#include "core/text_layout.h"
#include "core/utf8.h"

namespace zem {
namespace {

// The characters of a UTF-8 text, each as its own bytes (a malformed byte is a character of its
// own, as everywhere else that counts characters).
std::vector<std::string_view> SplitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        NextCodePoint(text, position);
        characters.push_back(text.substr(start, position - start));
    }
    return characters;
}

}  // namespace

std::string FormatPicture(std::string_view value, std::string_view picture) {
    const bool fromLeft = picture.starts_with('!');
    if (fromLeft)
        picture.remove_prefix(1);
    const auto placeholders =
        static_cast<std::size_t>(std::count(picture.begin(), picture.end(), '@'));
    const std::string filled =
        fromLeft ? AlignLeft(value, placeholders) : AlignRight(value, placeholders);
    const std::vector<std::string_view> characters = SplitCharacters(filled);
    // What does not fit goes with the placeholder on the side the value grows towards.
    const std::size_t overflow = characters.size() - placeholders;
    const std::size_t overflowPlaceholder = fromLeft ? placeholders : 1;

    std::string result;
    std::size_t next = 0;
    const auto take = [&](std::size_t count) {
        for (; count > 0; --count)
            result += characters[next++];
    };
    if (placeholders == 0)
        take(overflow);
    std::size_t placeholder = 0;
    // Bytes of the picture are copied one by one: "@" is ASCII and never part of a longer
    // character, so literal Japanese text passes through intact.
    for (const char c : picture) {
        if (c != '@') {
            result += c;
            continue;
        }
        ++placeholder;
        take(placeholder == overflowPlaceholder ? overflow + 1 : 1);
    }
    return result;
}

}  // namespace zem

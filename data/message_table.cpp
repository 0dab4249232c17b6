/*
 * Reads, looks up and writes the numbered message file. Load reads the bytes and hands them to
 * Parse. Parse splits on '\n', accepts "\r\n" endings, skips blank and "#" lines, and stores each
 * number and unescaped text in an ordered map, so Serialize writes the entries back sorted by
 * number.
 */
#include "data/message_table.h"

#include <charconv>

#include "data/escaped_line.h"
#include "data/file_bytes.h"

namespace zem {

MessageTable MessageTable::Load(const std::filesystem::path& file, std::string& problems) {
    std::string error;
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, error);
    if (!error.empty()) {
        problems += error + "\n";
        // A read error gives an empty table, with the error added to problems.
        return {};
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                 problems);
}

MessageTable MessageTable::Parse(std::string_view contents, std::string& problems) {
    MessageTable table;
    int lineNumber = 0;
    while (!contents.empty()) {
        const std::size_t end = contents.find('\n');
        std::string_view line = contents.substr(0, end);
        // A last line without a newline is still read.
        contents = end == std::string_view::npos ? std::string_view{} : contents.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        const std::size_t tab = line.find('\t');
        int number = 0;
        const auto [parsed, error] =
            std::from_chars(line.data(), line.data() + line.size(), number);
        // The number must end exactly at the first tab, so "12x\tText", " 12\tText" and a line
        // with no tab are rejected; "-3\tText" is accepted.
        if (tab == std::string_view::npos || error != std::errc{} || parsed != line.data() + tab) {
            problems +=
                "line " + std::to_string(lineNumber) + ": expected a number, a tab and a text\n";
            continue;
        }
        // A number seen twice keeps the later line's text.
        table.texts_.insert_or_assign(table.texts_.end(), number,
                                      UnescapeLine(line.substr(tab + 1)));
    }
    return table;
}

std::string_view MessageTable::Text(int number) const {
    const auto found = texts_.find(number);
    // The view points into the map entry and holds only until Set changes that entry.
    return found == texts_.end() ? std::string_view{} : std::string_view{found->second};
}

std::string MessageTable::Serialize() const {
    std::string result;
    for (const auto& [number, text] : texts_) {
        result += std::to_string(number) + '\t' + EscapeLine(text) + '\n';
    }
    return result;
}

}  // namespace zem

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zem {

// The numbered texts shipped with the game (notices, story lines, the ending). The file holds one
// message per line: the number, a tab, and the text with "\n" for a line break, "\r" for a
// carriage return and "\\" for a backslash. Blank lines and lines starting with "#" are ignored.
class MessageTable {
  public:
    // Reads `file`; a missing file gives an empty table. Malformed lines are skipped and described
    // in `problems`, one per line, so that the caller can report them.
    static MessageTable Load(const std::filesystem::path& file, std::string& problems);
    static MessageTable Parse(std::string_view contents, std::string& problems);

    // The text of message `number`, or "" when the table has none.
    std::string_view Text(int number) const;
    void Set(int number, std::string text) { texts_[number] = std::move(text); }
    const std::map<int, std::string>& All() const { return texts_; }

    // The file form of the table, readable by Parse.
    std::string Serialize() const;

  private:
    std::map<int, std::string> texts_;
};

}  // namespace zem

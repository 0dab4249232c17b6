#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// How the text of a settings file is stored. Files written by the game on Windows are CP932.
enum class IniEncoding { kUtf8, kCp932 };

// The text of ZEM.ini as the Windows profile functions read it: "[section]" headers followed by
// "key=value" lines. Names are compared exactly; blanks around names and values do not count, and
// a value in matching quotes stands without them. Where a section or key appears twice, the first
// one counts. Lines that are neither (comments starting with ";", stray text) are kept untouched.
//
// The document keeps the file's own bytes for every line it does not change, so that writing a
// value back never alters the rest of a player's file, whatever it holds.
class IniDocument {
  public:
    // An empty file, in UTF-8.
    IniDocument() = default;

    // The text of a file, read as UTF-8 when it is valid UTF-8 (a byte order mark is kept) and as
    // CP932 otherwise. Nothing when it is UTF-16 (it begins with a UTF-16 byte order mark), which
    // the game does not read and must not write over.
    static std::optional<IniDocument> FromBytes(std::string_view bytes);
    // The file again, in the encoding and with the line ends it was read with.
    std::string Bytes() const;

    IniEncoding Encoding() const { return encoding_; }

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Stores `value` under `key` of `section`: in place of the key's first line, at the end of its
    // section when the key is new, or in a new section at the end of the file. Returns "" or why
    // the file cannot hold the entry (a name the file would read differently, a line break, or, in
    // a CP932 file, a character CP932 does not have); the document is then unchanged.
    std::string Set(std::string_view section, std::string_view key, std::string_view value);

  private:
    enum class LineKind { kOther, kSection, kEntry };
    struct Line {
        // As in the file, without its line end.
        std::string bytes;
        LineKind kind = LineKind::kOther;
        // The section's name or the entry's key, and the entry's value, as UTF-8.
        std::string name;
        std::string value;
    };

    Line Parse(std::string bytes) const;
    std::string Decoded(std::string_view bytes) const;
    // The text in the file's encoding, or nothing when the encoding cannot hold it.
    std::optional<std::string> Encoded(std::string_view text) const;
    // Index of the first header of `section`, or the line count when there is none.
    std::size_t SectionStart(std::string_view section) const;
    // Index past the last line of the section whose header is at `start`.
    std::size_t SectionEnd(std::size_t start) const;

    IniEncoding encoding_ = IniEncoding::kUtf8;
    bool byteOrderMark_ = false;
    std::string lineEnd_ = "\n";
    std::vector<Line> lines_;
};

}  // namespace zem

/*
 * Splits a settings file into lines that keep their raw bytes beside a decoded kind, name and
 * value, and writes them back unchanged except for lines Set replaces or adds. FromBytes fixes the
 * encoding, byte order mark and line end once, and Parse classifies each line through that
 * encoding. Value and Set find a section by its first header and scan up to the next header of any
 * name. Set checks the names and encodes its new lines before it touches lines_.
 */
#include "config/ini_document.h"

#include "core/cp932.h"
#include "core/utf8.h"

namespace zem {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// Blanks are spaces and tabs only. "  a b\t" gives "a b", and an empty or all-blank text gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Either quote mark counts, but both ends must match: 'x' and "x" are quoted, while "x' is not,
// and a lone " is too short.
bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

// A value the reader would take for something else (blanks around it, or quotes of its own) goes
// into quotes, which the reader takes off again.
std::string Protected(std::string_view value) {
    // A value with a blank at either end goes inside double quotes, so the reader's trim keeps the
    // blank. A value already in quotes gets a second pair, so the reader strips only the outer
    // pair and keeps its own.
    if (Trimmed(value) != value || IsQuoted(value))
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

bool HasLineBreak(std::string_view text) {
    // The explicit length of 3 puts the NUL character in the set; the literal alone would end
    // before it.
    return text.find_first_of(std::string_view("\n\r\0", 3)) != std::string_view::npos;
}

std::string CannotHold(std::string_view what, std::string_view text, std::string_view why) {
    return std::string(what) + " \"" + std::string(text) + "\" " + std::string(why);
}

std::string NameProblem(std::string_view what, std::string_view name) {
    if (name.empty())
        return std::string(what) + " without a name cannot be stored";
    if (HasLineBreak(name))
        return CannotHold(what, name, "cannot be stored: it holds a line break");
    if (Trimmed(name) != name)
        return CannotHold(what, name, "cannot be stored: it begins or ends with a blank");
    return "";
}

std::string SectionProblem(std::string_view section) {
    if (std::string problem = NameProblem("a section", section); !problem.empty())
        return problem;
    if (section.find(']') != std::string_view::npos)
        return CannotHold("the section", section, "cannot be stored: it holds \"]\"");
    return "";
}

std::string KeyProblem(std::string_view key) {
    if (std::string problem = NameProblem("a key", key); !problem.empty())
        return problem;
    if (key.find('=') != std::string_view::npos)
        return CannotHold("the key", key, "cannot be stored: it holds \"=\"");
    // key is not empty here, because NameProblem has already refused an empty name.
    if (key.front() == '[' || key.front() == ';')
        return CannotHold("the key", key, "cannot be stored: it would read as a header or a note");
    return "";
}

}  // namespace

std::optional<IniDocument> IniDocument::FromBytes(std::string_view bytes) {
    // UTF-16 byte order marks, in either byte order, are refused before anything else is read.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return std::nullopt;
    IniDocument document;
    // The UTF-8 mark is noted and stripped so that the encoding check and the first line see only
    // text; Bytes puts it back.
    document.byteOrderMark_ = bytes.starts_with(kUtf8ByteOrderMark);
    if (document.byteOrderMark_)
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    document.encoding_ = IsUtf8(bytes) ? IniEncoding::kUtf8 : IniEncoding::kCp932;
    const std::size_t firstBreak = bytes.find('\n');
    // Only the first line decides the line end: if it ends in CR LF, every line is written back
    // with CR LF.
    if (firstBreak != std::string_view::npos && firstBreak > 0 && bytes[firstBreak - 1] == '\r')
        document.lineEnd_ = "\r\n";

    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A text that ends in a line break gives no empty last line, because the loop stops once
        // the bytes run out.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        document.lines_.push_back(document.Parse(std::string(line)));
    }
    return document;
}

std::string IniDocument::Bytes() const {
    std::string bytes = byteOrderMark_ ? std::string(kUtf8ByteOrderMark) : "";
    for (const Line& line : lines_)
        bytes += line.bytes + lineEnd_;
    return bytes;
}

IniDocument::Line IniDocument::Parse(std::string bytes) const {
    Line line;
    line.bytes = std::move(bytes);
    const std::string decoded = Decoded(line.bytes);
    const std::string_view text = Trimmed(decoded);
    if (text.empty() || text.front() == ';')
        return line;
    if (text.front() == '[') {
        line.kind = LineKind::kSection;
        // The name runs from after "[" to the first "]". With no "]", find returns npos, substr is
        // clamped, and the name is the rest of the line.
        line.name = Trimmed(text.substr(1, text.find(']') - 1));
        return line;
    }
    // Splits at the first "=", so a value may itself hold "=". A line with no "=" stays kOther.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return line;
    line.kind = LineKind::kEntry;
    line.name = Trimmed(text.substr(0, equals));
    const std::string_view value = Trimmed(text.substr(equals + 1));
    line.value = IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
    return line;
}

std::string IniDocument::Decoded(std::string_view bytes) const {
    return encoding_ == IniEncoding::kCp932 ? Cp932ToUtf8(bytes) : std::string(bytes);
}

std::optional<std::string> IniDocument::Encoded(std::string_view text) const {
    if (!IsUtf8(text))
        return std::nullopt;
    if (encoding_ == IniEncoding::kUtf8)
        return std::string(text);
    std::string bytes = Utf8ToCp932(text);
    // A CP932 result is kept only if it converts back to the same UTF-8; a character lost in the
    // round trip makes the whole text unencodable.
    if (Cp932ToUtf8(bytes) != text)
        return std::nullopt;
    return bytes;
}

std::size_t IniDocument::SectionStart(std::string_view section) const {
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        if (lines_[index].kind == LineKind::kSection && lines_[index].name == section)
            return index;
    }
    return lines_.size();
}

std::size_t IniDocument::SectionEnd(std::size_t start) const {
    std::size_t end = start + 1;
    // Any header ends the section, so a later header that repeats the name starts a section that
    // Value and Set do not look into.
    while (end < lines_.size() && lines_[end].kind != LineKind::kSection)
        ++end;
    return end;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    const std::size_t start = SectionStart(section);
    if (start == lines_.size())
        return std::nullopt;
    const std::size_t end = SectionEnd(start);
    for (std::size_t index = start + 1; index < end; ++index) {
        if (lines_[index].kind == LineKind::kEntry && lines_[index].name == key)
            return lines_[index].value;
    }
    return std::nullopt;
}

std::string IniDocument::Set(std::string_view section, std::string_view key,
                             std::string_view value) {
    // Each check returns before lines_ is touched, so a refused entry leaves the document as it
    // was.
    if (std::string problem = SectionProblem(section); !problem.empty())
        return problem;
    if (std::string problem = KeyProblem(key); !problem.empty())
        return problem;
    if (HasLineBreak(value))
        return CannotHold("the value of", key, "cannot be stored: it holds a line break");
    const std::optional<std::string> entry = Encoded(std::string(key) + "=" + Protected(value));
    const std::optional<std::string> header = Encoded("[" + std::string(section) + "]");
    if (!entry || !header) {
        return CannotHold("the entry", std::string(section) + "/" + std::string(key),
                          "cannot be stored: the file's encoding has no place for a character");
    }

    const std::size_t start = SectionStart(section);
    if (start == lines_.size()) {
        // A blank line separates a new section from a last line that holds text. An empty
        // document, or one that ends in a blank line, gets none.
        if (!lines_.empty() && !Trimmed(lines_.back().bytes).empty())
            lines_.push_back(Line{});
        lines_.push_back(Parse(*header));
        lines_.push_back(Parse(*entry));
        return "";
    }
    const std::size_t end = SectionEnd(start);
    for (std::size_t index = start + 1; index < end; ++index) {
        if (lines_[index].kind == LineKind::kEntry && lines_[index].name == key) {
            // The line is rebuilt from key and value, so its old spacing and quoting are lost.
            lines_[index] = Parse(*entry);
            return "";
        }
    }
    // A new key goes after the section's last line that is not blank.
    std::size_t after = end;
    // Trailing blank lines stay before the next section. With the header at 0, a=1 at 1, a blank
    // at 2 and the next header at 3, after falls from 3 to 2 and the entry goes in at 2.
    while (after > start + 1 && Trimmed(lines_[after - 1].bytes).empty())
        --after;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after), Parse(*entry));
    return "";
}

}  // namespace zem

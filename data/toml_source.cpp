/*
 * Reads a TOML source file into a parsed table, turning every failure into a ContentError rather
 * than an exception, and checks the numbered entries read from it. ReadSourceText checks the path
 * and loads the bytes; ParseSourceFile builds on it and adds the line of a syntax error.
 * EntryNumber checks an entry's own number, RegisterEntry refuses a number given twice for the
 * same table, and StoreName turns a name's text into name codes.
 */
#include "data/toml_source.h"

#include "core/cp932.h"
#include "data/file_bytes.h"
#include "data/name_codes.h"

namespace zem {

int LineOf(const toml::node& node) {
    return static_cast<int>(node.source().begin.line);
}

ContentError SourceFileError(const std::filesystem::path& file, int line, std::string text) {
    return {file, line, {"", {}, "", std::move(text)}};
}

std::optional<std::string> ReadSourceText(const std::filesystem::path& file,
                                          std::vector<ContentError>& errors) {
    std::error_code failure;
    // The error_code overload does not throw, so a path that cannot be examined is also reported
    // as "is not a file".
    if (!std::filesystem::is_regular_file(file, failure)) {
        errors.push_back(SourceFileError(file, 0, "is not a file"));
        return std::nullopt;
    }
    std::string error;
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, error);
    // ReadFileBytes reports failure only through a non-empty `error`, so the bytes are not trusted
    // until it is checked.
    if (!error.empty()) {
        errors.push_back(SourceFileError(file, 0, error));
        return std::nullopt;
    }
    return std::string(bytes.begin(), bytes.end());
}

std::optional<toml::table> ParseSourceFile(const std::filesystem::path& file,
                                           std::vector<ContentError>& errors) {
    const auto text = ReadSourceText(file, errors);
    if (!text)
        return std::nullopt;
    try {
        return toml::parse(std::string_view(*text), file.string());
    } catch (const toml::parse_error& error) {
        errors.push_back(SourceFileError(file, static_cast<int>(error.source().begin.line),
                                         std::string(error.description())));
        return std::nullopt;
    }
}

std::optional<int> EntryNumber(const toml::table& source, std::string_view key, int first, int last,
                               const EntryPlace& place) {
    const toml::node* node = source.get(key);
    // A missing key is blamed on the line where the entry's table starts.
    const int line = node != nullptr ? LineOf(*node) : LineOf(source);
    const auto* whole = node != nullptr ? node->as_integer() : nullptr;
    if (whole == nullptr) {
        place.Add(line, key,
                  node != nullptr ? "expects a whole number"
                                  : "is missing; every entry gives its own number");
        return std::nullopt;
    }
    // Both bounds are inclusive and compared before narrowing to int: with 1..100, 0 and 101 fail,
    // and a huge value cannot wrap into range.
    if (whole->get() < first || whole->get() > last) {
        place.Add(line, key,
                  std::to_string(whole->get()) + " is outside " + std::to_string(first) + ".." +
                      std::to_string(last));
        return std::nullopt;
    }
    return static_cast<int>(whole->get());
}

bool RegisterEntry(SourceMap& sources, const TomlFieldReader& reader, int number) {
    const EntryPlace& place = reader.Place();
    // A non-null result is the origin already noted for this number, quoted in the error.
    const SourceMap::Origin* earlier =
        sources.Add(place.table, number, {place.file, reader.EntryLine(), reader.FieldLines()});
    if (earlier != nullptr) {
        place.Add(reader.EntryLine(), "",
                  "is given twice; it was first given at " + earlier->file.string() + ":" +
                      std::to_string(earlier->line));
        return false;
    }
    return true;
}

void StoreName(TomlFieldReader& reader, std::string_view field, std::string& text,
               std::span<std::int16_t> codes, int last) {
    // Counted in character codes, not bytes, so a multibyte character counts once.
    const std::size_t length = Utf8ToCharacterCodes(text).codes.size();
    if (length > static_cast<std::size_t>(last)) {
        reader.Error(field, "is " + std::to_string(length) + " characters long; it holds at most " +
                                std::to_string(last));
    } else {
        EncodeNameCodes(text, codes, 1, last);
    }
    // Cleared in both cases, so the text field is left empty.
    text.clear();
}

}  // namespace zem

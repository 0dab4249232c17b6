#pragma once

#include <toml++/toml.h>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/content_source_map.h"
#include "data/data_problem.h"
#include "data/toml_field_reader.h"

namespace zem {

// What the TOML sources (the content, a save source) share: reading a file, the numbered entries
// and the names they give as text.

// The line a key or value starts on.
int LineOf(const toml::node& node);

// An error about a whole file; `line` 0 when no line is to blame.
ContentError SourceFileError(const std::filesystem::path& file, int line, std::string text);

// The text of a source file; nothing, with the reason added to `errors`, when it cannot be read.
std::optional<std::string> ReadSourceText(const std::filesystem::path& file,
                                          std::vector<ContentError>& errors);

// The parsed file; nothing, with the reason (and the line of a syntax error) added to `errors`.
std::optional<toml::table> ParseSourceFile(const std::filesystem::path& file,
                                           std::vector<ContentError>& errors);

// The entry's own number, given by `key` within first..last.
std::optional<int> EntryNumber(const toml::table& source, std::string_view key, int first, int last,
                               const EntryPlace& place);

// Notes in `sources` where the entry came from; false, with an error, when it was given before.
bool RegisterEntry(SourceMap& sources, const TomlFieldReader& reader, int number);

// The files hold names as name codes at positions 1..last, with the text fields empty: moves the
// name read into `text` to `codes`, or reports a name too long to store.
void StoreName(TomlFieldReader& reader, std::string_view field, std::string& text,
               std::span<std::int16_t> codes, int last);

}  // namespace zem

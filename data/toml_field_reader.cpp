/*
 * Checks TOML values against the types of record fields and reports each problem with its file,
 * line and field. A TomlFieldReader reads fields through Take, which marks each key it consumes
 * unless that key is excluded. ReportUnknownKeys then names every key left over, giving an
 * exclusion's reason where there is one. Errors go through EntryPlace::Add into the shared error
 * list, and Positions turns the keys of keyed arrays into array positions. Exclude and NumberFrom
 * must come before the reads they affect, and Claim must come before ReportUnknownKeys.
 */
#include "data/toml_field_reader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "core/cp932.h"
#include "data/array_field_indexing.h"

namespace zem {
namespace {

// "0x7FC00000": a float's four bytes, the one way to give a NaN or an infinity.
std::optional<float> FloatFromBits(std::string_view text) {
    constexpr std::string_view kPrefix = "0x";
    constexpr std::size_t kDigits = 8;
    // Accepts exactly "0x" followed by eight hex digits, so seven digits or a "0X" prefix are
    // rejected.
    if (!text.starts_with(kPrefix) || text.size() != kPrefix.size() + kDigits)
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* first = text.data() + kPrefix.size();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, bits, 16);
    // The end != last test rejects a trailing non-hex character such as "0x0000000G", since
    // from_chars stops before it.
    if (error != std::errc{} || end != last)
        return std::nullopt;
    // The bits become the float unchanged, sign and all.
    return std::bit_cast<float>(bits);
}

int LineOf(const toml::node& node) {
    return static_cast<int>(node.source().begin.line);
}

}  // namespace

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // The cast comes first so that bytes from 0x80 up, which are parts of UTF-8 characters,
        // count as ordinary, and only ASCII controls match.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

void EntryPlace::Add(int line, std::string_view field, std::string text) const {
    errors->push_back({file, line, {table, entry, std::string(field), std::move(text)}});
}

TomlFieldReader::TomlFieldReader(const toml::table& source, EntryPlace place)
    : source_(source), place_(std::move(place)) {}

void TomlFieldReader::operator()(std::string_view field, std::string& text) {
    const toml::node* node = Take(field);
    if (node == nullptr)
        return;
    const auto* value = node->as_string();
    if (value == nullptr) {
        ErrorAt(*node, field, "expects a text in quotes");
    } else if (HasControlCharacter(value->get())) {
        ErrorAt(*node, field, "holds a line break, tab or other control character");
    } else if (!Utf8ToCharacterCodes(value->get()).exact) {
        ErrorAt(*node, field, "holds a character the Japanese code page (CP932) cannot store");
    } else {
        text = value->get();
    }
}

void TomlFieldReader::Exclude(std::string_view field, std::string reason) {
    excluded_.emplace(field, std::move(reason));
}

void TomlFieldReader::NumberFrom(std::string_view field, int firstIndex) {
    firstIndexes_.emplace(field, firstIndex);
}

int TomlFieldReader::EntryLine() const {
    return LineOf(source_);
}

void TomlFieldReader::Error(std::string_view field, std::string text) const {
    place_.Add(Line(field), field, std::move(text));
}

void TomlFieldReader::ErrorAt(const toml::node& node, std::string_view field,
                              std::string text) const {
    place_.Add(LineOf(node), field, std::move(text));
}

void TomlFieldReader::ReportUnknownKeys() const {
    for (auto&& [key, node] : source_) {
        if (taken_.contains(key.str()))
            continue;
        const auto excluded = excluded_.find(key.str());
        ErrorAt(
            node, key.str(),
            excluded != excluded_.end() ? excluded->second : "is not a field of " + place_.table);
    }
}

std::map<std::string, int> TomlFieldReader::FieldLines() const {
    std::map<std::string, int> lines;
    for (auto&& [key, node] : source_)
        lines.emplace(key.str(), LineOf(node));
    return lines;
}

const toml::node* TomlFieldReader::Take(std::string_view field) {
    // An excluded field reads as absent and is never marked taken, so ReportUnknownKeys later
    // reports it with its reason.
    if (excluded_.contains(field))
        return nullptr;
    const toml::node* node = source_.get(field);
    // Only keys that are actually present are marked, so a field that is not given leaves nothing
    // to claim.
    if (node != nullptr)
        taken_.emplace(field);
    return node;
}

int TomlFieldReader::Line(std::string_view field) const {
    const toml::node* node = source_.get(field);
    return node != nullptr ? LineOf(*node) : EntryLine();
}

bool TomlFieldReader::ReadValue(const toml::node& node, std::string_view field,
                                float& value) const {
    double number = 0;
    if (const auto* real = node.as_floating_point()) {
        number = real->get();
    } else if (const auto* whole = node.as_integer()) {
        number = static_cast<double>(whole->get());
    } else if (const auto* text = node.as_string()) {
        const auto exact = FloatFromBits(text->get());
        if (exact)
            value = *exact;
        else
            ErrorAt(node, field,
                    "expects a number, or its four bytes as a text like \"0x7FC00000\"");
        return exact.has_value();
    } else {
        ErrorAt(node, field, "expects a number");
        return false;
    }
    // A finite value beyond float range is also rejected: 1e39 fails, while 3.0e38 passes.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        ErrorAt(node, field, "is not a finite single-precision number");
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

std::optional<std::int64_t> TomlFieldReader::Integer(const toml::node& node, std::string_view field,
                                                     std::int64_t lowest,
                                                     std::int64_t highest) const {
    const auto* whole = node.as_integer();
    if (whole == nullptr) {
        ErrorAt(node, field, "expects a whole number");
        return std::nullopt;
    }
    const std::int64_t value = whole->get();
    // The bounds come from the field's type, so 300 for an 8-bit unsigned field gives "300 is
    // outside 0..255".
    if (value < lowest || value > highest) {
        ErrorAt(node, field,
                std::to_string(value) + " is outside " + std::to_string(lowest) + ".." +
                    std::to_string(highest));
        return std::nullopt;
    }
    return value;
}

std::pair<int, int> TomlFieldReader::Positions(std::string_view field, const toml::key& key,
                                               int size) const {
    ArrayFieldIndexing indexing = RecordFieldIndexing(field);
    // A NumberFrom setting overrides the record's own first index.
    if (const auto first = firstIndexes_.find(field); first != firstIndexes_.end())
        indexing.firstIndex = first->second;
    const std::string_view text = key.str();
    // "3-8" is a range; a leading "-" would be a sign, never a range.
    const std::size_t dash = text.find('-', 1);
    const auto first = indexing.IndexOf(text.substr(0, dash));
    const auto last =
        dash == std::string_view::npos ? first : indexing.IndexOf(text.substr(dash + 1));
    // With firstIndex 1 and 12 elements, valid keys run 1..12, and "1-12" maps to positions {0,
    // 11}.
    const int lastIndex = indexing.firstIndex + size - 1;
    if (!first || !last || *first < indexing.firstIndex || *last > lastIndex || *first > *last) {
        place_.Add(static_cast<int>(key.source().begin.line), field,
                   "\"" + std::string(text) + "\" is not an index or range within " +
                       std::to_string(indexing.firstIndex) + ".." + std::to_string(lastIndex) +
                       (indexing.names.empty() ? "" : " nor one of the index names"));
        // The empty range {0, -1} fails ReadKeyed's first <= last test, so the key is skipped.
        return {0, -1};
    }
    return {*first - indexing.firstIndex, *last - indexing.firstIndex};
}

}  // namespace zem

#include "data/toml_field_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/array_field_indexing.h"

namespace zem {
namespace {

template <typename T>
std::string Shortest(T value) {
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Whether the reader, which reads a TOML float as a double, the double within the float range
// and then narrows it, makes `value` of `text` again.
bool ReadsBackAs(const std::string& text, float value) {
    double read = 0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    return std::fabs(read) <= std::numeric_limits<float>::max() &&
           std::bit_cast<std::uint32_t>(static_cast<float>(read)) ==
               std::bit_cast<std::uint32_t>(value);
}

// A run of elements that differ from the baseline and hold the same value.
struct Run {
    int first = 0;
    int last = 0;
};

}  // namespace

std::string TomlString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            quoted += "\\u00";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string TomlFloat(float value) {
    if (!std::isfinite(value)) {
        char digits[9];
        const auto bits = std::bit_cast<std::uint32_t>(value);
        const auto end = std::to_chars(digits, digits + sizeof digits, bits, 16).ptr;
        const std::string hex(digits, end);
        return "\"0x" + std::string(8 - hex.size(), '0') + hex + "\"";
    }
    std::string text = Shortest(value);
    // The shortest form of a float may round differently once read as a double (or lie just
    // beyond the largest float); the double's own shortest form is exact.
    if (!ReadsBackAs(text, value))
        text = Shortest(static_cast<double>(value));
    // TOML tells a float from a whole number by its point or exponent.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

void TomlFieldWriter::operator()(std::string_view field, const std::string& text) {
    fields_.push_back({std::string(field), {TomlString(text)}, false});
}

void TomlFieldWriter::NumberFrom(std::string_view field, int firstIndex) {
    firstIndexes_[std::string(field)] = firstIndex;
}

void TomlFieldWriter::Rename(std::string_view field, std::string key) {
    keys_[std::string(field)] = std::move(key);
}

std::string TomlFieldWriter::Lines(const TomlFieldWriter& baseline,
                                   const std::vector<std::string_view>& always) const {
    std::string lines;
    for (std::size_t i = 0; i < fields_.size() && i < baseline.fields_.size(); ++i) {
        const Field& field = fields_[i];
        const bool forced = std::find(always.begin(), always.end(), field.name) != always.end();
        if (!forced && field.values == baseline.fields_[i].values)
            continue;
        const auto renamed = keys_.find(field.name);
        lines += renamed != keys_.end() ? renamed->second : field.name;
        lines += " = ";
        lines += field.isArray ? ArrayText(field, baseline.fields_[i]) : field.values.front();
        lines += '\n';
    }
    return lines;
}

std::string TomlFieldWriter::ArrayText(const Field& field, const Field& baseline) const {
    std::vector<Run> runs;
    const int size = static_cast<int>(field.values.size());
    for (int i = 0; i < size; ++i) {
        if (field.values[i] == baseline.values[i])
            continue;
        if (!runs.empty() && runs.back().last == i - 1 &&
            field.values[runs.back().last] == field.values[i]) {
            runs.back().last = i;
        } else {
            runs.push_back({i, i});
        }
    }
    // An array given whole (an "always" field that holds its baseline) is written whole.
    const int length = runs.empty() ? size : runs.back().last + 1;

    ArrayFieldIndexing indexing = RecordFieldIndexing(field.name);
    if (const auto first = firstIndexes_.find(field.name); first != firstIndexes_.end())
        indexing.firstIndex = first->second;
    const bool keyed =
        !runs.empty() && (!indexing.names.empty() || 2 * static_cast<int>(runs.size()) < length);
    std::string text;
    if (keyed) {
        for (const Run& run : runs) {
            const int first = indexing.firstIndex + run.first;
            const int last = indexing.firstIndex + run.last;
            const std::string_view name = indexing.NameOf(first);
            text += text.empty() ? "{ " : ", ";
            if (first != last)
                text += std::to_string(first) + "-" + std::to_string(last);
            else
                text += name.empty() ? std::to_string(first) : std::string(name);
            text += " = " + field.values[run.first];
        }
        return text + " }";
    }
    for (int i = 0; i < length; ++i)
        text += (i == 0 ? "" : ", ") + field.values[i];
    return "[" + text + "]";
}

}  // namespace zem

#pragma once

#include <toml++/toml.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/data_problem.h"

namespace zem {

// Where the errors of one content entry go, and what they name.
struct EntryPlace {
    std::vector<ContentError>* errors;
    std::filesystem::path file;
    std::string table;
    std::optional<int> entry;

    void Add(int line, std::string_view field, std::string text) const;
};

// Whether `text` holds a line break, tab or other control character, which no source text may.
bool HasControlCharacter(std::string_view text);

// Reads one content entry (a TOML table) into a record through the record's VisitFields list, so
// that the sources name fields exactly as the records do. A field that is not given keeps the value
// the record already holds. Each value is checked against its field's type: whole numbers within
// the field's width, finite numbers for floats, texts the Japanese code page can store. A float may
// also be given by its four bytes as a text, "0x7FC00000", which keeps any NaN or infinity exactly.
//
// An array field is given either as a TOML array, filling the array from its first element, or as
// a table keyed by the game's own index ("13" or a range "1-12"); arrays indexed by resistance
// (resistances, damageMultipliers, effectChances) also take the index names "fire", "sleep", ...,
// and stats takes "strength" .. "luck".
class TomlFieldReader {
  public:
    TomlFieldReader(const toml::table& source, EntryPlace place);

    // Whole numbers and floats.
    template <typename T>
    requires std::is_arithmetic_v<T>
    void operator()(std::string_view field, T& value) {
        if (const toml::node* node = Take(field))
            ReadValue(*node, field, value);
    }
    void operator()(std::string_view field, std::string& text);
    template <typename T, std::size_t N>
    void operator()(std::string_view field, std::array<T, N>& values) {
        const toml::node* node = Take(field);
        if (node == nullptr)
            return;
        if (const toml::array* list = node->as_array()) {
            ReadList(*list, field, values);
        } else if (const toml::table* keyed = node->as_table()) {
            ReadKeyed(*keyed, field, values);
        } else {
            Error(field, "expects an array, or a table of values by index");
        }
    }

    // Keeps the visitor from reading `field`; `reason` tells the author why it cannot be given.
    void Exclude(std::string_view field, std::string reason);
    // Keyed entries of `field` are numbered from `firstIndex` (the game's index of its first
    // element) instead of 0.
    void NumberFrom(std::string_view field, int firstIndex);
    // Marks a key as read by the caller.
    void Claim(std::string_view key) { taken_.emplace(key); }
    bool Has(std::string_view key) const { return source_.contains(key); }

    // An error at the line of `field`, or at the entry's line when the field is not given.
    void Error(std::string_view field, std::string text) const;
    // Reports every key that no field took.
    void ReportUnknownKeys() const;
    // The line of each key, for pointing at it later.
    std::map<std::string, int> FieldLines() const;
    const EntryPlace& Place() const { return place_; }
    int EntryLine() const;
    // The line of `field`, or the entry's line when the field is not given.
    int Line(std::string_view field) const;

  private:
    const toml::node* Take(std::string_view field);

    void ErrorAt(const toml::node& node, std::string_view field, std::string text) const;

    // Each returns whether it stored a value; otherwise it reported why not.
    template <typename T>
    requires std::is_integral_v<T>
    bool ReadValue(const toml::node& node, std::string_view field, T& value) const {
        const auto whole =
            Integer(node, field, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (whole)
            value = static_cast<T>(*whole);
        return whole.has_value();
    }
    bool ReadValue(const toml::node& node, std::string_view field, float& value) const;
    std::optional<std::int64_t> Integer(const toml::node& node, std::string_view field,
                                        std::int64_t lowest, std::int64_t highest) const;

    template <typename T, std::size_t N>
    void ReadList(const toml::array& list, std::string_view field, std::array<T, N>& values) const {
        if (list.size() > N) {
            Error(field,
                  "has " + std::to_string(list.size()) + " values; it holds " + std::to_string(N));
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i)
            ReadValue(*list.get(i), field, values[i]);
    }

    template <typename T, std::size_t N>
    void ReadKeyed(const toml::table& keyed, std::string_view field,
                   std::array<T, N>& values) const {
        for (auto&& [key, node] : keyed) {
            const auto [first, last] = Positions(field, key, static_cast<int>(N));
            if (first <= last && ReadValue(node, field, values[first]))
                std::fill(values.begin() + first + 1, values.begin() + last + 1, values[first]);
        }
    }
    // The array positions a key of a keyed array stands for; an empty range after an error.
    std::pair<int, int> Positions(std::string_view field, const toml::key& key, int size) const;

    const toml::table& source_;
    EntryPlace place_;
    std::set<std::string, std::less<>> taken_;
    std::map<std::string, std::string, std::less<>> excluded_;
    std::map<std::string, int, std::less<>> firstIndexes_;
};

}  // namespace zem

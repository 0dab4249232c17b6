#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zem {

// A TOML string holding `text`, escaped where TOML needs it.
std::string TomlString(std::string_view text);

// A float as TOML: its shortest decimal form that reads back to the same four bytes, or, for a NaN
// or an infinity, those bytes as a text ("0x7FC00000"), which the content reader takes too.
std::string TomlFloat(float value);

// Writes one content entry as the content reader reads it: visited through the entry's VisitFields
// list, each field becomes a "key = value" line, unless it holds what the entry starts with anyway
// (the baseline). An array whose elements have names, or whose changes are few, is written as a
// table keyed by the game's index ("{ fire = 1.5, 1-14 = 1 }"); any other as a TOML array up to its
// last change.
class TomlFieldWriter {
  public:
    template <typename T>
    requires std::is_arithmetic_v<T>
    void operator()(std::string_view field, T value) {
        fields_.push_back({std::string(field), {Value(value)}, false});
    }
    void operator()(std::string_view field, const std::string& text);
    template <typename T, std::size_t N>
    void operator()(std::string_view field, const std::array<T, N>& values) {
        Field array{std::string(field), {}, true};
        for (const T& value : values)
            array.values.push_back(Value(value));
        fields_.push_back(std::move(array));
    }

    // Keyed entries of `field` are numbered from `firstIndex`, as the reader numbers them.
    void NumberFrom(std::string_view field, int firstIndex);
    // Writes `field` under `key`.
    void Rename(std::string_view field, std::string key);

    // The lines of the fields that differ from those of `baseline` (the same kind of entry, visited
    // the same way) or that `always` names, in visiting order.
    std::string Lines(const TomlFieldWriter& baseline,
                      const std::vector<std::string_view>& always = {}) const;

  private:
    struct Field {
        std::string name;
        std::vector<std::string> values;
        bool isArray = false;
    };

    template <typename T>
    static std::string Value(T value) {
        if constexpr (std::is_floating_point_v<T>)
            return TomlFloat(value);
        else
            return std::to_string(value);
    }
    std::string ArrayText(const Field& field, const Field& baseline) const;

    std::vector<Field> fields_;
    std::map<std::string, int, std::less<>> firstIndexes_;
    std::map<std::string, std::string, std::less<>> keys_;
};

}  // namespace zem

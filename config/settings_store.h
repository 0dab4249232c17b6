#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// One value to store under its section and key.
struct SettingsChange {
    std::string section;
    std::string key;
    std::string value;
    friend bool operator==(const SettingsChange&, const SettingsChange&) = default;
};

// The player's settings (program version, window placement, music, display options, monster
// pictures): text values by section and key.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> Read(std::string_view section,
                                            std::string_view key) const = 0;
    // Stores the changes in their order, in one go, so that a window's settings never reach the
    // file only in part. Returns "" or what could not be stored.
    virtual std::string WriteAll(const std::vector<SettingsChange>& changes) = 0;

    std::string Write(std::string_view section, std::string_view key, std::string_view value) {
        return WriteAll({{std::string(section), std::string(key), std::string(value)}});
    }
};

// A stored value as a 16-bit integer, or `fallback` when it is missing or not a number.
std::int16_t ReadInt16(const SettingsStore& store, std::string_view section, std::string_view key,
                       std::int16_t fallback);
// The same for values that need 32 bits, such as window sizes in twips on large screens.
std::int32_t ReadInt32(const SettingsStore& store, std::string_view section, std::string_view key,
                       std::int32_t fallback);

}  // namespace zem

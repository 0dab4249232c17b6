#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zem {

// The per-user settings store (program version, window placement): text values by section and key.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> Read(std::string_view section,
                                            std::string_view key) const = 0;
    virtual void Write(std::string_view section, std::string_view key, std::string_view value) = 0;
};

// A stored value as a 16-bit integer, or `fallback` when it is missing or not a number.
std::int16_t ReadInt16(const SettingsStore& store, std::string_view section, std::string_view key,
                       std::int16_t fallback);
// The same for values that need 32 bits, such as window sizes in twips on large screens.
std::int32_t ReadInt32(const SettingsStore& store, std::string_view section, std::string_view key,
                       std::int32_t fallback);

}  // namespace zem

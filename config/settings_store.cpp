/*
 * Reads stored settings text as 16- or 32-bit integers through one template, falling back to the
 * caller's value when the key is missing or the text is not a number.
 */
#include "config/settings_store.h"

#include <charconv>
#include <cstdint>

namespace zem {
namespace {

template <typename Integer>
Integer ReadInteger(const SettingsStore& store, std::string_view section, std::string_view key,
                    Integer fallback) {
    const std::optional<std::string> text = store.Read(section, key);
    if (!text)
        return fallback;
    Integer value = 0;
    const char* end = text->data() + text->size();
    // The whole text must be a base-10 number of the type: "12" gives 12, while "12px", "", " 12",
    // "+12" and, for 16 bits, "40000" give the fallback, as from_chars stops early or reports out
    // of range.
    const auto [parsed, error] = std::from_chars(text->data(), end, value);
    return error == std::errc{} && parsed == end ? value : fallback;
}

}  // namespace

std::int16_t ReadInt16(const SettingsStore& store, std::string_view section, std::string_view key,
                       std::int16_t fallback) {
    return ReadInteger(store, section, key, fallback);
}

std::int32_t ReadInt32(const SettingsStore& store, std::string_view section, std::string_view key,
                       std::int32_t fallback) {
    return ReadInteger(store, section, key, fallback);
}

}  // namespace zem

#pragma once

#include <map>
#include <string>

#include "config/settings_store.h"

namespace zem::testing {

// A settings store that lives only as long as the test.
class MemorySettingsStore final : public SettingsStore {
  public:
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override {
        const auto found = values.find({std::string(section), std::string(key)});
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
    void Write(std::string_view section, std::string_view key, std::string_view value) override {
        values[{std::string(section), std::string(key)}] = std::string(value);
    }

    std::map<std::pair<std::string, std::string>, std::string> values;
};

}  // namespace zem::testing

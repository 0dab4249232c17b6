#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/settings_store.h"

namespace zem::testing {

// A settings store that lives only as long as the test, and remembers every change in the order
// it was written.
class MemorySettingsStore final : public SettingsStore {
  public:
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override {
        const auto found = values.find({std::string(section), std::string(key)});
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
    std::string WriteAll(const std::vector<SettingsChange>& changes) override {
        for (const SettingsChange& change : changes) {
            values[{change.section, change.key}] = change.value;
            written.push_back(change);
        }
        return "";
    }

    std::map<std::pair<std::string, std::string>, std::string> values;
    std::vector<SettingsChange> written;
};

}  // namespace zem::testing

#pragma once

#include <QSettings>
#include <QString>

#include "config/settings_store.h"

namespace zem {

// The per-user settings store of application "ZEM" (~/.config/ZEM/ZEM.conf, following
// $XDG_CONFIG_HOME), or a given settings file.
class QtSettingsStore final : public SettingsStore {
  public:
    QtSettingsStore();
    explicit QtSettingsStore(const QString& file);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const override;
    // Written through at once, so that nothing is lost when the program ends abruptly.
    void Write(std::string_view section, std::string_view key, std::string_view value) override;

  private:
    mutable QSettings settings_;
};

}  // namespace zem

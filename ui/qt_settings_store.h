#pragma once

#include <QSettings>
#include <QString>
#include <iostream>
#include <memory>

#include "config/settings_store.h"

namespace zem {

// The per-user settings store of application "ZEM" (~/.config/ZEM/ZEM.ini, following
// $XDG_CONFIG_HOME), or a given settings file. A file that cannot be read starts as empty and is
// written afresh.
class QtSettingsStore final : public SettingsStore {
  public:
    explicit QtSettingsStore(std::ostream& problems = std::cerr);
    explicit QtSettingsStore(const QString& file, std::ostream& problems = std::cerr);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const override;
    // Written through at once, so that nothing is lost when the program ends abruptly. A write that
    // does not reach the file is said on the store's `problems`.
    void Write(std::string_view section, std::string_view key, std::string_view value) override;

  private:
    void Open();

    QString file_;
    std::ostream& problems_;
    std::unique_ptr<QSettings> settings_;
};

}  // namespace zem

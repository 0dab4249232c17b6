#include "ui/qt_settings_store.h"

#include <iostream>

#include "ui/qt_text.h"

namespace zem {
namespace {

QString KeyPath(std::string_view section, std::string_view key) {
    return ToQString(section) + '/' + ToQString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, "ZEM", "ZEM") {}

QtSettingsStore::QtSettingsStore(const QString& file) : settings_(file, QSettings::IniFormat) {}

std::optional<std::string> QtSettingsStore::Read(std::string_view section,
                                                 std::string_view key) const {
    const QString path = KeyPath(section, key);
    if (!settings_.contains(path))
        return std::nullopt;
    return settings_.value(path).toString().toStdString();
}

void QtSettingsStore::Write(std::string_view section, std::string_view key,
                            std::string_view value) {
    settings_.setValue(KeyPath(section, key), ToQString(value));
    settings_.sync();
    if (settings_.status() != QSettings::NoError) {
        std::cerr << "zem: cannot write the settings file " << settings_.fileName().toStdString()
                  << '\n';
    }
}

}  // namespace zem

#include "ui/qt_settings_store.h"

#include "ui/qt_text.h"

namespace zem {
namespace {

QString KeyPath(std::string_view section, std::string_view key) {
    return ToQString(section) + '/' + ToQString(key);
}

QString UserSettingsFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "ZEM", "ZEM").fileName();
}

}  // namespace

QtSettingsStore::QtSettingsStore(std::ostream& problems)
    : QtSettingsStore(UserSettingsFile(), problems) {}

QtSettingsStore::QtSettingsStore(const QString& file, std::ostream& problems)
    : file_(file), problems_(problems) {
    Open();
}

void QtSettingsStore::Open() {
    settings_ = std::make_unique<QSettings>(file_, QSettings::IniFormat);
}

std::optional<std::string> QtSettingsStore::Read(std::string_view section,
                                                 std::string_view key) const {
    const QString path = KeyPath(section, key);
    if (!settings_->contains(path))
        return std::nullopt;
    return settings_->value(path).toString().toStdString();
}

void QtSettingsStore::Write(std::string_view section, std::string_view key,
                            std::string_view value) {
    settings_->setValue(KeyPath(section, key), ToQString(value));
    settings_->sync();
    // QSettings keeps its first error for good, so a file that could not be read at the start
    // would make every later write look failed. The write has replaced that file; reading it
    // afresh tells whether it did.
    if (settings_->status() == QSettings::FormatError)
        Open();
    if (settings_->status() != QSettings::NoError)
        problems_ << "zem: cannot write the settings file " << file_.toStdString() << '\n';
}

}  // namespace zem

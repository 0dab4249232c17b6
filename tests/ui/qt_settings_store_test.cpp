#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "ui/qt_settings_store.h"

namespace zem {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

QString SettingsFile(const TempFolder& folder) {
    return QString::fromStdString((folder / "ZEM.ini").string());
}

struct Entry {
    std::string section;
    std::string key;
    std::string value;
};

TEST(QtSettingsStoreTest, ValuesWrittenAreThereForTheNextRun) {
    const std::vector<Entry> entries = {
        {"Version", "Major", "1"},          {"vuro", "Left", "-1500"},
        {"バベルの塔 1F", "Width", "5000"}, {"Version", "Note", "a=b; c \"quoted\" ＃"},
        {"Version", "Empty", ""},
    };
    TempFolder folder;
    {
        QtSettingsStore settings(SettingsFile(folder));
        for (const Entry& entry : entries)
            settings.Write(entry.section, entry.key, entry.value);
    }
    const QtSettingsStore nextRun(SettingsFile(folder));
    for (const Entry& entry : entries)
        EXPECT_EQ(nextRun.Read(entry.section, entry.key), entry.value) << entry.key;
}

TEST(QtSettingsStoreTest, AValueIsOnlyFoundUnderItsOwnSectionAndKey) {
    TempFolder folder;
    QtSettingsStore settings(SettingsFile(folder));
    settings.Write("vuro", "Left", "1500");
    EXPECT_EQ(settings.Read("vuro", "Left"), "1500");
    EXPECT_EQ(settings.Read("vuro", "Top"), std::nullopt);
    EXPECT_EQ(settings.Read("Version", "Left"), std::nullopt);
    EXPECT_EQ(settings.Read("VURO", "Left"), std::nullopt);
}

TEST(QtSettingsStoreTest, ABrokenFileReadsAsDefaultsAndCanBeWrittenAgain) {
    TempFolder folder;
    WriteBytes(folder / "ZEM.ini", {0xFF, 0x00, '[', 0xFE, '\n', '=', '=', '\n', 0x80, '[', ']'});
    {
        QtSettingsStore settings(SettingsFile(folder));
        EXPECT_EQ(ReadInt16(settings, "Version", "Major", 0), 0);
        settings.Write("Version", "Major", "1");
    }
    EXPECT_EQ(QtSettingsStore(SettingsFile(folder)).Read("Version", "Major"), "1");
}

}  // namespace
}  // namespace zem

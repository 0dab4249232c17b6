/*
 * Checks QtSettingsStore against a real ini file, ZEM.ini, in a fresh temporary folder. Values
 * written by one store must be read back by a new store opened on the same path. A lookup must
 * match both section and key exactly, including case. A damaged file must read as defaults and be
 * replaced without any message on the problems stream. A file that cannot be written must put
 * exactly one line on that stream.
 */
#include <gtest/gtest.h>

#include <sstream>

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
    // The entries include a section with non-ASCII characters and spaces, a value containing "=",
    // ";", quotes and "＃", and an empty value. Each must come back exactly as written.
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
    // A key that is not there reads as nullopt, not as an empty string.
    EXPECT_EQ(settings.Read("vuro", "Top"), std::nullopt);
    EXPECT_EQ(settings.Read("Version", "Left"), std::nullopt);
    // A section name that differs only in case is not found.
    EXPECT_EQ(settings.Read("VURO", "Left"), std::nullopt);
}

// Whatever a broken file held, it reads as defaults and the writes that replace it say nothing.
TEST(QtSettingsStoreTest, ABrokenFileReadsAsDefaultsAndIsQuietlyWrittenAgain) {
    const std::vector<std::vector<std::uint8_t>> brokenFiles = {
        {0xFF, 0x00, '[', 0xFE, '\n', '=', '=', '\n', 0x80, '[', ']'},
        {'[', 'V', 'e', 'r', 's', 'i', 'o', 'n', '\n', 'M', 'a', 'j', 'o', 'r', '\n'},
        {'=', '=', '=', '\n', '[', '[', '[', '\n', '\\', '\\', '\\'},
        {0x00, 0x00, 0x00, 0x00},
    };
    for (std::size_t index = 0; index < brokenFiles.size(); ++index) {
        SCOPED_TRACE(index);
        TempFolder folder;
        WriteBytes(folder / "ZEM.ini", brokenFiles[index]);
        std::ostringstream problems;
        {
            QtSettingsStore settings(SettingsFile(folder), problems);
            // Whatever the broken bytes held, Major reads as the default 0 passed to ReadInt16.
            EXPECT_EQ(ReadInt16(settings, "Version", "Major", 0), 0);
            settings.Write("Version", "Major", "1");
            settings.Write("Version", "Minor", "2");
            settings.Write("vuro", "Left", "-30");
            EXPECT_EQ(settings.Read("Version", "Major"), "1");
        }
        // Replacing the broken content is not reported as a problem.
        EXPECT_EQ(problems.str(), "");
        const QtSettingsStore nextRun(SettingsFile(folder), problems);
        EXPECT_EQ(nextRun.Read("Version", "Major"), "1");
        EXPECT_EQ(nextRun.Read("Version", "Minor"), "2");
        EXPECT_EQ(nextRun.Read("vuro", "Left"), "-30");
    }
}

TEST(QtSettingsStoreTest, AWriteThatCannotReachTheFileIsSaid) {
    TempFolder folder;
    // A file where the settings folder should be: nothing can be written inside it.
    const std::filesystem::path notAFolder = folder.Write("not-a-folder", "x");
    const QString file = QString::fromStdString((notAFolder / "ZEM.ini").string());
    std::ostringstream problems;
    QtSettingsStore settings(file, problems);
    settings.Write("Version", "Major", "1");
    // This is checked while the store is still alive, so the failure must be reported when Write
    // is called and not only when the store is destroyed.
    EXPECT_EQ(problems.str(),
              "zem: cannot write the settings file " + (notAFolder / "ZEM.ini").string() + "\n");
}

}  // namespace
}  // namespace zem

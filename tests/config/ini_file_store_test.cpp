#include "config/ini_file_store.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/cp932.h"
#include "tests/support/faulty_file_calls.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::CallKind;
using testing::Fault;
using testing::FaultyFileCalls;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::string Contents(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

TEST(IniFileStoreTest, TheSettingsFileFollowsXdgConfigHome) {
    EXPECT_EQ(UserSettingsFile("/xdg", "/home/p"), "/xdg/ZEM/ZEM.ini");
    EXPECT_EQ(UserSettingsFile("", "/home/p"), "/home/p/.config/ZEM/ZEM.ini");
    // The XDG rules ignore a relative path.
    EXPECT_EQ(UserSettingsFile("relative", "/home/p"), "/home/p/.config/ZEM/ZEM.ini");
}

TEST(IniFileStoreTest, ValuesWrittenAreThereForTheNextRun) {
    const std::vector<SettingsChange> entries = {
        {"Version", "Major", "1"},       {"vuro", "Left", "-1500"},
        {"バベルの塔", "Width", "5000"}, {"Version", "Note", "a=b; c \"quoted\" ＃"},
        {"Version", "Empty", ""},        {"ＢＧＭ", "タイトル", "/home/プレイヤー/曲/title.mid"},
    };
    TempFolder folder;
    const std::filesystem::path file = folder / "config" / "ZEM" / "ZEM.ini";
    std::ostringstream problems;
    {
        IniFileStore settings(file, problems);
        EXPECT_EQ(settings.WriteAll(entries), "");
        settings.Write("vuro", "Left", "30");
    }
    const IniFileStore nextRun(file, problems);
    for (const SettingsChange& entry : entries) {
        EXPECT_EQ(nextRun.Read(entry.section, entry.key), entry.key == "Left" ? "30" : entry.value)
            << entry.key;
    }
    EXPECT_EQ(nextRun.Read("vuro", "Top"), std::nullopt);
    EXPECT_EQ(nextRun.Read("Version", "Left"), std::nullopt);
    EXPECT_EQ(problems.str(), "");
}

// A player's file from the game on Windows reads in Japanese, and a change keeps it CP932 with
// every other byte as it was.
TEST(IniFileStoreTest, APlayersCp932FileIsReadAndWrittenBackInCp932) {
    const std::string original = Utf8ToCp932(
        "[ＢＧＭ]\r\nタイトル=C:\\MIDI\\表題.mid\r\n城下=\r\n"
        "[ダンジョン]\r\n描画=1\r\n何かを探す=0\r\n"
        "[画像]\r\nソードマン=C:\\絵\\剣士.bmp\r\n");
    TempFolder folder;
    WriteBytes(folder / "ZEM.ini", std::vector<std::uint8_t>(original.begin(), original.end()));
    IniFileStore settings(folder / "ZEM.ini");
    EXPECT_EQ(settings.Read("ＢＧＭ", "タイトル"), "C:\\MIDI\\表題.mid");
    EXPECT_EQ(settings.Read("ＢＧＭ", "城下"), "");
    EXPECT_EQ(settings.Read("ダンジョン", "描画"), "1");
    EXPECT_EQ(settings.Read("画像", "ソードマン"), "C:\\絵\\剣士.bmp");

    EXPECT_EQ(settings.Write("ＢＧＭ", "城下", "/曲/城下.mid"), "");
    const std::string expected = Utf8ToCp932(
        "[ＢＧＭ]\r\nタイトル=C:\\MIDI\\表題.mid\r\n城下=/曲/城下.mid\r\n"
        "[ダンジョン]\r\n描画=1\r\n何かを探す=0\r\n[画像]\r\nソードマン=C:\\絵\\剣士.bmp\r\n");
    EXPECT_EQ(Contents(folder / "ZEM.ini"), expected);
}

TEST(IniFileStoreTest, WhatTheFileCannotHoldIsSaidAndTheRestIsWritten) {
    TempFolder folder;
    const std::string original = Utf8ToCp932("[画像]\r\nスライム=a.bmp\r\n");
    WriteBytes(folder / "ZEM.ini", std::vector<std::uint8_t>(original.begin(), original.end()));
    std::ostringstream problems;
    IniFileStore settings(folder / "ZEM.ini", problems);
    const std::string said =
        settings.WriteAll({{"画像", "スライム", "b.bmp"}, {"画像", "ゴブリン", "café.bmp"}});
    EXPECT_NE(said.find("ゴブリン"), std::string::npos) << said;
    EXPECT_EQ(problems.str(), "zem: " + said + "\n");
    EXPECT_EQ(IniFileStore(folder / "ZEM.ini").Read("画像", "スライム"), "b.bmp");
    EXPECT_EQ(IniFileStore(folder / "ZEM.ini").Read("画像", "ゴブリン"), std::nullopt);
}

// Whatever a broken file held, it reads as defaults, and the writes that follow go through
// quietly without losing what was there.
TEST(IniFileStoreTest, ABrokenFileReadsAsDefaultsAndTakesWritesQuietly) {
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
            IniFileStore settings(folder / "ZEM.ini", problems);
            EXPECT_EQ(ReadInt16(settings, "Version", "Major", 0), 0);
            EXPECT_EQ(settings.Write("Version", "Major", "1"), "");
            EXPECT_EQ(settings.Write("vuro", "Left", "-30"), "");
            EXPECT_EQ(settings.Read("Version", "Major"), "1");
        }
        EXPECT_EQ(problems.str(), "");
        const IniFileStore nextRun(folder / "ZEM.ini", problems);
        EXPECT_EQ(nextRun.Read("Version", "Major"), "1");
        EXPECT_EQ(nextRun.Read("vuro", "Left"), "-30");
        const std::string kept(brokenFiles[index].begin(), brokenFiles[index].begin() + 3);
        EXPECT_NE(Contents(folder / "ZEM.ini").find(kept), std::string::npos);
    }
}

// A file there that cannot be read (a folder in its place, UTF-16 text) is left exactly as it is.
TEST(IniFileStoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "folder.ini");
    const std::string utf16("\xFF\xFE[\0a\0]\0", 8);
    WriteBytes(folder / "utf16.ini", std::vector<std::uint8_t>(utf16.begin(), utf16.end()));
    for (const char* name : {"folder.ini", "utf16.ini"}) {
        SCOPED_TRACE(name);
        std::ostringstream problems;
        IniFileStore settings(folder / name, problems);
        EXPECT_NE(problems.str().find("it is left as it is, and the defaults are used"),
                  std::string::npos)
            << problems.str();
        const std::string said = settings.Write("Version", "Major", "1");
        EXPECT_NE(said.find("cannot write the settings file " + (folder / name).string()),
                  std::string::npos)
            << said;
        // The value is in effect for the run all the same.
        EXPECT_EQ(settings.Read("Version", "Major"), "1");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.ini"));
    EXPECT_EQ(Contents(folder / "utf16.ini"), utf16);
}

TEST(IniFileStoreTest, AWriteThatCannotReachTheFileIsSaid) {
    TempFolder folder;
    // A file where the settings folder should be: nothing can be written inside it.
    const std::filesystem::path notAFolder = folder.Write("not-a-folder", "x");
    std::ostringstream problems;
    IniFileStore settings(notAFolder / "ZEM.ini", problems);
    const std::string said = settings.Write("Version", "Major", "1");
    EXPECT_TRUE(
        said.starts_with("cannot write the settings file " + (notAFolder / "ZEM.ini").string()))
        << said;
    EXPECT_TRUE(problems.str().ends_with("zem: " + said + "\n")) << problems.str();
}

// Whichever step of replacing the file fails, the old file stays whole and the failure is said.
TEST(IniFileStoreTest, AFailedWriteLeavesTheOldFileWhole) {
    // Reading the file opens and closes it twice (on making the store and before writing), so
    // the third open and close are the new file's.
    const std::pair<CallKind, int> faults[] = {{CallKind::kOpen, 2},
                                               {CallKind::kWrite, 0},
                                               {CallKind::kSync, 0},
                                               {CallKind::kClose, 2},
                                               {CallKind::kRename, 0}};
    for (const auto& [kind, faultAt] : faults) {
        SCOPED_TRACE(static_cast<int>(kind));
        TempFolder folder;
        const std::string original = "[Version]\nMajor=1\n";
        folder.Write("ZEM.ini", original);
        FaultyFileCalls calls(faultAt, Fault::kFail, {kind});
        std::ostringstream problems;
        IniFileStore settings(folder / "ZEM.ini", problems, calls);
        const std::string said = settings.WriteAll(
            {{"Version", "Major", "2"}, {"Version", "Minor", "0"}, {"vuro", "Left", "9"}});
        EXPECT_TRUE(calls.Faulted());
        EXPECT_NE(said, "");
        EXPECT_EQ(Contents(folder / "ZEM.ini"), original);
        EXPECT_FALSE(std::filesystem::exists(folder / "ZEM.ini.tmp"));
    }
}

// Two copies of the game playing different data folders share the settings file: each write
// keeps what the other wrote in the meantime.
TEST(IniFileStoreTest, AWriteKeepsWhatAnotherCopyWroteInTheMeantime) {
    TempFolder folder;
    IniFileStore first(folder / "ZEM.ini");
    IniFileStore second(folder / "ZEM.ini");
    first.Write("ＢＧＭ", "タイトル", "a.mid");
    second.Write("vuro", "Left", "10");
    const IniFileStore nextRun(folder / "ZEM.ini");
    EXPECT_EQ(nextRun.Read("ＢＧＭ", "タイトル"), "a.mid");
    EXPECT_EQ(nextRun.Read("vuro", "Left"), "10");
}

}  // namespace
}  // namespace zem

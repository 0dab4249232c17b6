// Runs the real zemdata's decompile and map commands on files in temporary folders.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/game_database.h"
#include "data/message_table.h"
#include "data/record_texts.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/zemdata_run.h"

namespace zem {
namespace {

using ::testing::HasSubstr;
using testing::Quoted;
using testing::ReadBytes;
using testing::Streams;
using testing::TempFolder;
using testing::ToolRun;
using testing::Zemdata;
namespace fs = std::filesystem;

// Builds the default content into `folder`; returns the database file.
fs::path BuildDefaultContent(const fs::path& folder) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions returning
    // void; the path is returned even when the build failed.
    const ToolRun build =
        Zemdata("build " + Quoted(ZEM_CONTENT_DIR) + " -o " + Quoted(folder) + " --strict");
    EXPECT_EQ(build.status, 0) << build.output;
    return folder / "ZEM2.DAT";
}

// Lines starting with # are dropped and trailing spaces are cut; every kept line gets "\n", even
// the last.
std::string WithoutCommentsAndTrailingSpaces(std::istream& in) {
    std::string result;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with('#'))
            continue;
        // For an empty or all-space line find_last_not_of gives npos, and npos + 1 wraps to 0, so
        // the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        result += line + "\n";
    }
    return result;
}

TEST(ZemdataDecompile, TheDefaultContentComesBackAsSourcesThatBuildTheSameFile) {
    TempFolder folder;
    // The default content is built strictly into first, turned back into sources, and those
    // sources are rebuilt into second; the two ZEM2.DAT files must match byte for byte.
    const fs::path original = BuildDefaultContent(folder / "first");

    const ToolRun decompile =
        Zemdata("decompile " + Quoted(original) + " -o " + Quoted(folder / "sources"));
    ASSERT_EQ(decompile.status, 0) << decompile.output;
    EXPECT_THAT(decompile.output, HasSubstr("content files into"));
    EXPECT_TRUE(fs::exists(folder / "sources" / "floors" / "floor01.txt"));

    const ToolRun rebuild = Zemdata("build " + Quoted(folder / "sources") + " -o " +
                                    Quoted(folder / "second") + " --strict");
    ASSERT_EQ(rebuild.status, 0) << rebuild.output;
    EXPECT_TRUE(ReadBytes(folder / "second" / "ZEM2.DAT") == ReadBytes(original));
    // The names the file keeps empty came from the messages beside it.
    std::string problems;
    const int spellName = RecordMessage::kSpellName + 1;
    // problems gathers any trouble loading either message file and is not checked.
    const MessageTable first = MessageTable::Load(folder / "first" / "zem_messages.txt", problems);
    const MessageTable second =
        MessageTable::Load(folder / "second" / "zem_messages.txt", problems);
    EXPECT_FALSE(first.Text(spellName).empty());
    EXPECT_EQ(second.Text(spellName), first.Text(spellName));
}

TEST(ZemdataDecompile, OddDataRebuildsTheSameWithoutStrict) {
    GameDatabase db;
    Character& monster = db.monsters.Records()[3];
    monster.slot = 3;
    monster.hp = 1;
    monster.nameCodes[40] = 123;  // beyond the 30 codes a name has
    // Both odd values must survive the trip through the sources: the tool warns that build
    // --strict refuses them, and a plain build must still give the same bytes.
    db.maze.walls[MazePlanes::WallIndex(2, 5, 5)] = 0x0100;
    TempFolder folder;
    // The lambda turns the encoded bytes into the string folder.Write takes.
    const fs::path file = folder.Write("ZEM2.DAT", [&] {
        const std::vector<std::uint8_t> bytes = EncodeDatabase(db);
        return std::string(bytes.begin(), bytes.end());
    }());

    const ToolRun decompile = Zemdata("decompile " + Quoted(file) + " -o " + Quoted(folder / "s"));
    ASSERT_EQ(decompile.status, 0) << decompile.output;
    EXPECT_THAT(decompile.output, HasSubstr("build --strict refuses"));
    const ToolRun rebuild =
        Zemdata("build " + Quoted(folder / "s") + " -o " + Quoted(folder / "o"));
    ASSERT_EQ(rebuild.status, 0) << rebuild.output;
    EXPECT_TRUE(ReadBytes(folder / "o" / "ZEM2.DAT") == ReadBytes(file));
}

TEST(ZemdataDecompile, FilesItCannotKeepAreRefusedBeforeAnythingIsWritten) {
    std::vector<std::uint8_t> whole;
    {
        GameDatabase db;
        db.spells.Records()[1] = {1, 0, 1, 0, "AB", 0, 0, 0, 0, {}};
        whole = EncodeDatabase(db);
    }
    // Three ways a file can fail: 5000 bytes is short of a whole database, one extra zero byte
    // follows the last table, and byte 34 holds a byte that is not CP932.
    std::vector<std::uint8_t> shortFile = whole;
    shortFile.resize(5000);
    std::vector<std::uint8_t> longFile = whole;
    longFile.push_back(0);
    std::vector<std::uint8_t> notText = whole;
    // Spell 1's name "AB" starts at byte 24 + 10 after its length; 0xFF is no CP932 byte.
    notText[24 + 10] = 0xFF;

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    const Case cases[] = {
        {"short", shortFile, "bytes short"},
        {"bytes after the tables", longFile, "follow the last table"},
        {"a text that is no CP932", notText, "the text at byte 34 is not text"},
    };
    // Each case must exit 1 and leave out uncreated, so nothing is written until the whole file
    // has been read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        testing::WriteBytes(folder / "ZEM2.DAT", c.bytes);
        const ToolRun run =
            Zemdata("decompile " + Quoted(folder / "ZEM2.DAT") + " -o " + Quoted(folder / "out"));
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.output, HasSubstr(c.error));
        EXPECT_FALSE(fs::exists(folder / "out"));
    }
}

TEST(ZemdataDecompile, WhatTheSourcesCannotHoldIsReportedAsNotRebuilt) {
    // The game keeps monster names in their codes; a name in the record's own text field has no
    // place in the sources.
    GameDatabase db;
    db.monsters.Records()[3].slot = 3;
    db.monsters.Records()[3].name = "ネズミ";
    TempFolder folder;
    testing::WriteBytes(folder / "ZEM2.DAT", EncodeDatabase(db));

    // The run fails because the sources would not rebuild the same bytes, and the message names
    // the record and the fields that differ.
    const ToolRun run =
        Zemdata("decompile " + Quoted(folder / "ZEM2.DAT") + " -o " + Quoted(folder / "out"));
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("do not build the same file"));
    EXPECT_THAT(run.output, HasSubstr("monsters 3, nameCodes, name: differs"));
}

TEST(ZemdataDecompile, AFolderThatHoldsAnythingIsLeftAlone) {
    TempFolder folder;
    const fs::path file = BuildDefaultContent(folder / "db");
    // A file the user put in out must stay untouched, and no source such as spells.toml may be
    // added beside it.
    const fs::path kept = folder.Write("out/mine.toml", "# mine\n");

    const ToolRun run = Zemdata("decompile " + Quoted(file) + " -o " + Quoted(folder / "out"));
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("is not empty"));
    EXPECT_EQ(testing::ReadLines(kept), std::vector<std::string>{"# mine"});
    EXPECT_FALSE(fs::exists(folder / "out" / "spells.toml"));
}

TEST(ZemdataMap, PrintsTheFloorAsItsDrawingAndDrawsAPicture) {
    TempFolder folder;
    const fs::path file = BuildDefaultContent(folder.Path());
    const fs::path picture = folder / "floor01.png";

    // Floor 1 is printed and drawn to floor01.png; the printed text must equal the content's
    // floor01.txt without comment lines and trailing spaces.
    const ToolRun map =
        Zemdata("map " + Quoted(file) + " 1 --png " + Quoted(picture), Streams::kOutputOnly);
    ASSERT_EQ(map.status, 0) << map.output;
    std::ifstream drawing(std::string(ZEM_CONTENT_DIR) + "/floors/floor01.txt");
    EXPECT_EQ(map.output, WithoutCommentsAndTrailingSpaces(drawing));

    const std::vector<std::uint8_t> png = ReadBytes(picture);
    ASSERT_GT(png.size(), 24u);
    // Byte 0 of the signature is 0x89, so "PNG" sits at bytes 1 to 3; the first chunk's type
    // follows the 8-byte signature and its 4-byte length, at byte 12.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
}

TEST(ZemdataMap, SquaresTheDrawingCannotShowFollowAsComments) {
    GameDatabase db;
    // On floor 9 the wall between (4, 5) and (4, 6) is set from both sides and drawn as +--+,
    // while the extra bit 32 on (4, 6) has no drawing, so that square follows the map as a comment
    // with its raw words.
    db.maze.walls[MazePlanes::WallIndex(9, 4, 6)] = MazePlanes::kNorth | 32;
    db.maze.walls[MazePlanes::WallIndex(9, 4, 5)] = MazePlanes::kSouth;
    TempFolder folder;
    testing::WriteBytes(folder / "ZEM2.DAT", EncodeDatabase(db));

    const ToolRun map = Zemdata("map " + Quoted(folder / "ZEM2.DAT") + " 9", Streams::kOutputOnly);
    ASSERT_EQ(map.status, 0) << map.output;
    EXPECT_THAT(map.output, HasSubstr("+--+"));
    EXPECT_THAT(map.output,
                HasSubstr("# (4, 6) is not drawn as it is: walls 33, doors 0, attributes 0\n"));
}

TEST(ZemdataMap, WrongCommandLinesShowTheUsage) {
    struct Case {
        const char* arguments;
        const char* text;
    };
    // Each line is one the tool cannot use, so each exits 2 and shows the usage; floors run 0..21,
    // so both 22 and a word are refused.
    const Case cases[] = {
        {"map ZEM2.DAT", "wrong number of arguments"},
        {"map ZEM2.DAT 22", "FLOOR is a floor 0..21, not 22"},
        {"map ZEM2.DAT one", "FLOOR is a floor 0..21, not one"},
        {"map ZEM2.DAT 1 --png", "--png needs a value"},
        {"decompile ZEM2.DAT", "decompile needs -o OUT_DIR"},
        {"decompile ZEM2.DAT -o out --strict", "takes no --strict"},
        {"build content -o out --png x.png", "takes no --png"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Zemdata(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr(c.text)) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr("usage:")) << c.arguments;
    }
}

}  // namespace
}  // namespace zem

// Runs the real zemdata on files in temporary folders.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/game_database.h"
#include "data/save_file.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/zemdata_run.h"

namespace zem {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;
using testing::Quoted;
using testing::Streams;
using testing::TempFolder;
using testing::ToolRun;
using testing::Zemdata;
namespace fs = std::filesystem;

// Copies the bytes, one char each, into the string folder.Write takes, and returns the new file's
// path.
fs::path WriteBytes(const TempFolder& folder, const char* name,
                    const std::vector<std::uint8_t>& bytes) {
    return folder.Write(name, std::string(bytes.begin(), bytes.end()));
}

TEST(ZemdataCommand, DumpSavePrintsTheRosterWithDecodedNames) {
    // The state is encoded as a real save file, so dump-save is tested on bytes rather than on a
    // SaveState.
    SaveState state;
    state.gameState[46] = 1;
    Character& hero = state.roster[3];
    hero.slot = 3;
    hero.name = "灰原ミツキ";
    hero.level = 8;
    hero.classBit = 256;
    hero.alignment = 1;
    hero.gold = 250.0f;
    hero.maxHp = 42;
    // The same SpellKnownIndex call reads the flag back from the JSON, so the test does not depend
    // on where the index points.
    hero.spellsKnown[SpellKnownIndex(1, 2, 0)] = -1;
    state.shopStock[6] = 3;
    TempFolder folder;
    const fs::path save = WriteBytes(folder, "ZEM1.DAT", EncodeSaveState(state));

    // Wherever the whole output is parsed as JSON, the run asks for Streams::kOutputOnly.
    const ToolRun run = Zemdata("dump-save " + Quoted(save), Streams::kOutputOnly);
    ASSERT_EQ(run.status, 0) << run.output;
    const Json json = Json::parse(run.output);
    EXPECT_EQ(json["gameState"][46], 1);
    ASSERT_EQ(json["roster"].size(), 1u);
    const Json& entry = json["roster"][0];
    EXPECT_EQ(entry["index"], 3);
    EXPECT_EQ(entry["slot"], 3);
    // The file stores the name as codes; dump-save shows it decoded back to text.
    EXPECT_EQ(entry["name"], "灰原ミツキ");
    EXPECT_EQ(entry["level"], 8);
    EXPECT_EQ(entry["classBit"], 256);
    EXPECT_EQ(entry["alignment"], 1);
    EXPECT_EQ(entry["gold"], 250.0);
    EXPECT_EQ(entry["maxHp"], 42);
    EXPECT_EQ(entry["spellsKnown"][SpellKnownIndex(1, 2, 0)], -1);
    EXPECT_EQ(json["shopStock"], Json({{"6", 3}}));
}

TEST(ZemdataCommand, MakeSaveWritesWhatTheSourceGivesAndKeepsTheSaveItReplaces) {
    TempFolder folder;
    const fs::path source = folder.Write("prepared.toml",
                                         "[gameState]\n"
                                         "46 = 1\n"
                                         "[shopStock]\n"
                                         "6 = 3\n"
                                         "[[roster]]\n"
                                         "index = 3\n"
                                         "name = \"灰原ミツキ\"\n"
                                         "classBit = 256\n"
                                         "gold = 250\n"
                                         "maxHp = 42\n"
                                         "[[roster]]\n"
                                         "index = 12\n"
                                         "name = \"Bob\"\n"
                                         "level = 8\n"
                                         "items = { 1 = 17 }\n");
    const fs::path out = folder.Path() / "out";
    // A save already at out/ZEM1.DAT must not be lost: make-save keeps it as ZEM1.DAT.bak, which
    // the test reads back line by line.
    const std::string earlier = "an earlier save";
    folder.Write("out/ZEM1.DAT", earlier);

    const ToolRun make = Zemdata("make-save " + Quoted(source) + " -o " + Quoted(out));
    ASSERT_EQ(make.status, 0) << make.output;
    const std::vector<std::uint8_t> image = testing::ReadBytes(out / "ZEM1.DAT");
    // The written save has the fixed size kSaveFileSize, however little the source gives.
    EXPECT_EQ(image.size(), kSaveFileSize);
    EXPECT_EQ(testing::ReadLines(out / "ZEM1.DAT.bak"), std::vector<std::string>{earlier});

    SaveState state;
    std::size_t missing = 0;
    // The image is checked twice, once decoded directly and once dumped through the tool.
    DecodeSaveState(image, state, missing);
    EXPECT_EQ(missing, 0u);
    EXPECT_EQ(state.roster[3].name, "灰原ミツキ");
    EXPECT_EQ(state.roster[12].name, "Bob");

    const ToolRun dump = Zemdata("dump-save " + Quoted(out / "ZEM1.DAT"), Streams::kOutputOnly);
    ASSERT_EQ(dump.status, 0) << dump.output;
    const Json json = Json::parse(dump.output);
    EXPECT_EQ(json["gameState"][46], 1);
    EXPECT_EQ(json["shopStock"], Json({{"6", 3}}));
    // Roster entries come out in index order, 3 before 12, and Bob's slot defaults to his index.
    ASSERT_EQ(json["roster"].size(), 2u);
    const Json& mitsuki = json["roster"][0];
    EXPECT_EQ(mitsuki["index"], 3);
    EXPECT_EQ(mitsuki["slot"], 3);
    EXPECT_EQ(mitsuki["name"], "灰原ミツキ");
    EXPECT_EQ(mitsuki["classBit"], 256);
    EXPECT_EQ(mitsuki["gold"], 250.0);
    EXPECT_EQ(mitsuki["maxHp"], 42);
    const Json& bob = json["roster"][1];
    EXPECT_EQ(bob["index"], 12);
    EXPECT_EQ(bob["slot"], 12);
    EXPECT_EQ(bob["name"], "Bob");
    EXPECT_EQ(bob["level"], 8);
    EXPECT_EQ(bob["items"][1], 17);
}

TEST(ZemdataCommand, MakeSaveRefusesAFaultySourceNamingFileAndLine) {
    struct Case {
        const char* name;
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"unknown field", "[[roster]]\nindex = 2\n\nhitPoints = 5\n",
         ":4: roster 2, hitPoints: is not a field of roster"},
        {"index out of range", "[[roster]]\nindex = 60\n",
         ":2: roster, index: 60 is outside 1..50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path source = folder.Write("faulty.toml", c.source);
        const ToolRun run =
            Zemdata("make-save " + Quoted(source) + " -o " + Quoted(folder.Path() / "out"));
        // Status 1 is a command line the tool understood but a source it refused, and no ZEM1.DAT
        // may appear.
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.output, HasSubstr("error: " + source.string() + c.error));
        EXPECT_THAT(run.output, HasSubstr("nothing was written"));
        EXPECT_FALSE(fs::exists(folder.Path() / "out" / "ZEM1.DAT"));
    }
}

TEST(ZemdataCommand, CheckFindsAMonsterOutsideTheTableAndAnOversizedGroup) {
    GameDatabase db;
    Character& monster = db.monsters.Records()[1];
    monster.slot = 1;
    // groupDice {3, 13, 1} can roll at most 3 * 13 + 1 = 40, the number the check reports.
    monster.groupDice = {3, 13, 1};
    monster.hpDice = {1, 8, 0};
    db.encounters.At(1, EncounterColumn::kNumber) = 1;
    db.encounters.At(1, EncounterColumn::kFloor) = 1;
    db.encounters.At(1, EncounterColumn::kFirstGroup) = 1;
    // kFirstGroup + 2 is the third group column, reported as group 3; monster 5000 lies past the
    // table's last monster, 824.
    db.encounters.At(1, EncounterColumn::kFirstGroup + 2) = 5000;
    TempFolder folder;
    const fs::path file = WriteBytes(folder, "ZEM2.DAT", EncodeDatabase(db));

    const ToolRun run = Zemdata("check " + Quoted(file));
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output,
                HasSubstr("encounters 1, groups: group 3: monster 5000 is outside the monster "
                          "table (1..824)"));
    EXPECT_THAT(run.output, HasSubstr("monsters 1, groupDice: can roll 40"));
    // The check counts both findings and exits with 1.
    EXPECT_THAT(run.output, HasSubstr("2 problems"));
}

TEST(ZemdataCommand, TheDefaultContentBuildsStrictlyAndChecksClean) {
    TempFolder folder;
    // The content in ZEM_CONTENT_DIR must build with --strict and then pass check, and build must
    // write zem_messages.txt beside ZEM2.DAT.
    const ToolRun build =
        Zemdata("build " + Quoted(ZEM_CONTENT_DIR) + " -o " + Quoted(folder.Path()) + " --strict");
    ASSERT_EQ(build.status, 0) << build.output;

    const ToolRun check = Zemdata("check " + Quoted(folder.Path() / "ZEM2.DAT"));
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_THAT(check.output, HasSubstr("no problems found"));
    EXPECT_TRUE(fs::exists(folder.Path() / "zem_messages.txt"));
}

TEST(ZemdataCommand, StrictBuildRefusesAnUnknownItemWhileAPlainBuildWarnsAndWrites) {
    TempFolder folder;
    const fs::path items = folder.Write("content/items.toml",
                                        "[[item]]\nnumber = 1\nname = \"杖\"\nkind = 1\n"
                                        "successor = 77\n");
    const std::string build =
        "build " + Quoted(folder.Path() / "content") + " -o " + Quoted(folder.Path() / "out");
    const std::string error = items.string() + ":5: items 1, successor: item 77 is not defined";

    // With --strict the undefined item is an error: the run exits 1 and out gets no ZEM2.DAT.
    const ToolRun strict = Zemdata(build + " --strict");
    EXPECT_EQ(strict.status, 1);
    EXPECT_THAT(strict.output, HasSubstr("error: " + error));
    EXPECT_THAT(strict.output, HasSubstr("nothing was written"));
    EXPECT_FALSE(fs::exists(folder.Path() / "out" / "ZEM2.DAT"));

    // Without --strict the same finding is only a warning, and both output files are written.
    const ToolRun plain = Zemdata(build);
    EXPECT_EQ(plain.status, 0) << plain.output;
    EXPECT_THAT(plain.output, HasSubstr("warning: " + error));
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / "ZEM2.DAT"));
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / "zem_messages.txt"));
}

TEST(ZemdataCommand, DumpDatabaseShowsOneTableByName) {
    GameDatabase db;
    db.spells.Records()[4].number = 4;
    db.spells.Records()[4].name = "IYASHI";
    TempFolder folder;
    const fs::path file = WriteBytes(folder, "ZEM2.DAT", EncodeDatabase(db));

    // --table spells limits the dump to a single top-level key.
    const ToolRun run =
        Zemdata("dump-db " + Quoted(file) + " --table spells", Streams::kOutputOnly);
    ASSERT_EQ(run.status, 0);
    const Json json = Json::parse(run.output);
    EXPECT_EQ(json.size(), 1u);
    EXPECT_EQ(json["spells"]["4"]["name"], "IYASHI");
}

TEST(ZemdataCommand, ShortAndHostileFilesAreReportedWithoutCrashing) {
    TempFolder folder;
    // An encoded empty database cut to 1000 bytes is short, and two million 0xFF bytes mean
    // nothing; each must be reported without a crash.
    std::vector<std::uint8_t> bytes = EncodeDatabase(GameDatabase{});
    bytes.resize(1000);
    const fs::path shortFile = WriteBytes(folder, "short.DAT", bytes);
    const fs::path garbage =
        WriteBytes(folder, "garbage.DAT", std::vector<std::uint8_t>(2'000'000, 0xFF));

    const ToolRun check = Zemdata("check " + Quoted(shortFile));
    EXPECT_EQ(check.status, 1);
    // check fails the short file, while dump-db still dumps it, with status 0 and a warning.
    EXPECT_THAT(check.output, HasSubstr("bytes short"));
    const ToolRun dump = Zemdata("dump-db " + Quoted(shortFile) + " --table traps");
    EXPECT_EQ(dump.status, 0);
    EXPECT_THAT(dump.output, HasSubstr("warning:"));

    EXPECT_EQ(Zemdata("check " + Quoted(garbage)).status, 1);
    const ToolRun hostile = Zemdata("dump-db " + Quoted(garbage), Streams::kOutputOnly);
    ASSERT_EQ(hostile.status, 0);
    // Json::accept only validates, so malformed output fails the expectation instead of throwing.
    EXPECT_TRUE(Json::accept(hostile.output));
    const ToolRun save = Zemdata("dump-save " + Quoted(garbage), Streams::kOutputOnly);
    ASSERT_EQ(save.status, 0);
    EXPECT_TRUE(Json::accept(save.output));
}

TEST(ZemdataCommand, AFolderWhereAFileShouldBeIsReportedWithoutCrashing) {
    TempFolder folder;
    // A folder stands where the save file should be: dump-db and dump-save need a file, so each
    // exits 1.
    const fs::path notAFile = folder / "ZEM1.DAT";
    fs::create_directory(notAFile);
    for (const std::string command : {"dump-db", "dump-save"}) {
        SCOPED_TRACE(command);
        const ToolRun run = Zemdata(command + " " + Quoted(notAFile));
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.output, HasSubstr(notAFile.string() + " is not a file"));
    }
    // check reads a folder as content sources; this one holds none.
    const ToolRun check = Zemdata("check " + Quoted(notAFile));
    EXPECT_EQ(check.status, 1);
    EXPECT_THAT(check.output, HasSubstr(notAFile.string() + ": holds no content sources"));
}

TEST(ZemdataCommand, WrongCommandLinesShowTheUsage) {
    struct Case {
        const char* arguments;
        int status;
        const char* text;
    };
    // Status 2 is a command line the tool does not understand: the usage follows the message.
    const Case cases[] = {
        {"", 2, "no command given"},
        {"frob", 2, "unknown command frob"},
        {"--help", 0, "dump-save FILE"},
        {"check", 2, "wrong number of arguments"},
        {"check a b", 2, "wrong number of arguments"},
        {"build content", 2, "needs -o OUT_DIR"},
        {"build content -o", 2, "-o needs a value"},
        {"make-save save.toml", 2, "needs -o OUT_DIR"},
        {"make-save save.toml -o out --strict", 2, "takes no --strict"},
        {"dump-save file --strict", 2, "takes no --strict"},
        {"check file --table spells", 2, "takes no --table"},
        {"dump-db file --colour", 2, "unknown option --colour"},
        {"check /nonexistent/ZEM2.DAT", 1, "is not a file"},
    };
    // Status 0 is --help, 2 a line the tool cannot parse, and 1 a line that parses but names a
    // missing file; only status 2 must show the usage.
    for (const Case& c : cases) {
        const ToolRun run = Zemdata(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr(c.text)) << c.arguments;
        if (c.status == 2) {
            EXPECT_THAT(run.output, HasSubstr("usage:")) << c.arguments;
        }
    }
}

TEST(ZemdataCommand, AnUnknownTableNamesTheTablesThereAre) {
    // The file named file does not exist, yet the status is 2 rather than 1, so the table name is
    // refused before the file is looked at.
    const ToolRun run = Zemdata("dump-db file --table weapons");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, HasSubstr("there is no table weapons; the tables are spells traps"));
}

}  // namespace
}  // namespace zem

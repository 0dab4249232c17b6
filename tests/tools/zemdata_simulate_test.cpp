// zemdata simulate, run as a player would run it, over a small database and save of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/game_database.h"
#include "data/save_source.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/zemdata_run.h"

namespace zem {
namespace {

namespace fs = std::filesystem;
using testing::Quoted;
using testing::TempFolder;
using testing::ToolRun;
using testing::Zemdata;

// A folder holding a database whose row 4 meets two rats, and a save whose town party is a
// fighter who cannot lose to them.
class SimulateCommandTest : public ::testing::Test {
  protected:
    // Monster 1 becomes a weak rat, and encounter row 4 is set to field it: its floor column is
    // set to 1 and its first group to monster 1. The dereference needs Find(1) to return a monster
    // in a fresh GameDatabase.
    void SetUp() override {
        auto db = std::make_unique<GameDatabase>();
        Character& rat = *db->monsters.Find(1);
        rat.slot = 1;
        rat.level = 1;
        rat.hpDice = {1, 4, 0};
        rat.damageDice = {1, 2, 0};
        rat.groupDice = {1, 2, 0};
        rat.attacks = 1;
        rat.stats = {5, 3, 3, 5, 8, 5};
        rat.experience = 10;
        rat.gold = 5;
        // Each action-table entry from 1 to 20 gets the same value, so the rat acts the same way
        // whichever entry is picked.
        for (int entry = 1; entry <= 20; ++entry)
            rat.actionTable[entry] = 1;
        // With every multiplier at 1.0, the rat's damage is neither raised nor lowered by these
        // factors.
        rat.damageMultipliers.values.fill(1.0f);
        db->encounters.At(4, EncounterColumn::kFloor) = 1;
        db->encounters.At(4, EncounterColumn::kFirstGroup) = 1;
        // The database is named ZEM2.DAT and placed beside the save, which is where the tool looks
        // for it; the refusal test removes this file to get "no game database".
        WriteDatabase(*db, folder.Path() / "ZEM2.DAT");

        SaveState save;
        Character& hero = save.roster[1];
        hero.slot = 1;
        hero.name = "勇者";
        hero.classBit = 1;
        hero.race = 1;
        hero.level = 20;
        hero.hp = hero.maxHp = 300;
        hero.attacks = 3;
        hero.stats = {18, 10, 10, 18, 15, 12};
        // Floor -1 and party id 1 put the fighter in the town party, which is the party the
        // simulate command fights with.
        hero.floor = -1;
        hero.partyId = 1;
        hero.partyPosition = 1;
        hero.damageMultipliers.values.fill(1.0f);
        // WriteSave returns an empty string on success and error text otherwise, so any failure
        // text appears in the test output.
        EXPECT_EQ(WriteSave(save, SavePath()), "");
    }
    // Writes the encoded bytes unchanged; binary mode keeps the stream from translating bytes that
    // happen to be newlines.
    static void WriteDatabase(const GameDatabase& db, const fs::path& file) {
        const std::vector<std::uint8_t> bytes = EncodeDatabase(db);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    fs::path SavePath() const { return folder.Path() / "ZEM1.DAT"; }
    // Only stdout is kept, so a JSON summary can be parsed without stderr text mixed into it.
    ToolRun Simulate(const std::string& options) {
        return Zemdata("simulate --save " + Quoted(SavePath()) + " " + options,
                       testing::Streams::kOutputOnly);
    }

    TempFolder folder;
};

TEST_F(SimulateCommandTest, JsonGivesOneObjectWithTheCountsAndAverages) {
    const ToolRun run = Simulate("--row 4 --count 50 --seed 9 --json");

    ASSERT_EQ(run.status, 0) << run.output;
    // parse throws if stdout holds anything besides one JSON value, so any extra printed line
    // fails the test.
    const nlohmann::json summary = nlohmann::json::parse(run.output);
    std::vector<std::string> keys;
    for (const auto& [key, value] : summary.items())
        keys.push_back(key);
    // The keys are sorted so the comparison depends only on which keys appear, not on their order.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"averageDamageTaken", "averageExperience", "averageRounds",
                                        "battles", "fled", "wins", "wiped"}));
    EXPECT_EQ(summary["battles"], 50);
    EXPECT_EQ(summary["wins"], 50);
    EXPECT_EQ(summary["wiped"], 0);
    // Every battle lasts at least one round, so the average can't fall below 1.
    EXPECT_GE(summary["averageRounds"].get<double>(), 1.0);
}

TEST_F(SimulateCommandTest, TheSameSeedPrintsTheSame) {
    const ToolRun first = Simulate("--row 4 --count 30 --seed 21");
    const ToolRun second = Simulate("--row 4 --count 30 --seed 21");

    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.output, second.output);
    // With 30 wins out of 30 battles, the text form prints the rate as 100.00% with two decimals.
    EXPECT_TRUE(first.output.starts_with("battles 30\nwins 30 (100.00%)\nfled 0\nwiped 0\n"))
        << first.output;
}

TEST_F(SimulateCommandTest, ASaveWithoutAPartyOrADatabaseBesideItIsRefused) {
    // WriteSave must create the missing "empty" folder itself, since copy_file writes into it
    // next.
    EXPECT_EQ(WriteSave(SaveState{}, folder.Path() / "empty" / "ZEM1.DAT"), "");
    // The database is copied beside the partyless save so that only the missing party can cause
    // the refusal.
    fs::copy_file(folder.Path() / "ZEM2.DAT", folder.Path() / "empty" / "ZEM2.DAT");

    // This uses the default Streams::kBoth so that the refusal message, whichever stream it goes
    // to, reaches the output.
    const ToolRun noParty =
        Zemdata("simulate --save " + Quoted(folder.Path() / "empty" / "ZEM1.DAT") +
                " --row 4 --count 3 --seed 1");

    EXPECT_EQ(noParty.status, 1);
    EXPECT_NE(noParty.output.find("holds no party"), std::string::npos) << noParty.output;

    // Removing the main folder's database leaves the valid save with nothing beside it.
    fs::remove(folder.Path() / "ZEM2.DAT");
    const ToolRun noDatabase =
        Zemdata("simulate --save " + Quoted(SavePath()) + " --row 4 --count 3 --seed 1");

    EXPECT_EQ(noDatabase.status, 1);
    EXPECT_NE(noDatabase.output.find("no game database"), std::string::npos) << noDatabase.output;
}

// SetUp fills only row 4, so row 5 has no monsters; that counts as refused input and exits with 1,
// not as a usage error.
TEST_F(SimulateCommandTest, ARowWithoutMonstersFightsNothing) {
    const ToolRun run =
        Zemdata("simulate --save " + Quoted(SavePath()) + " --row 5 --count 3 --seed 1");

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("encounter row 5 gives no battle"), std::string::npos) << run.output;
}

TEST_F(SimulateCommandTest, WrongCommandLinesShowTheUsage) {
    const struct {
        std::string options;
        const char* says;
    } cases[] = {
        {"--row 4 --count 3", "simulate needs --seed"},
        {"--row 0 --count 3 --seed 1", "--row is an encounter row 1..1062"},
        {"--row 4 --count 0 --seed 1", "--count is a number of battles"},
        {"--row 4 --count 3 --seed -1", "--seed is a whole number"},
        {"--row 4 --count 3 --seed 1 --strict", "this command takes no --strict"},
    };
    // Usage errors exit with 2, which keeps them apart from refused data (status 1).
    for (const auto& c : cases) {
        const ToolRun run = Zemdata("simulate --save " + Quoted(SavePath()) + " " + c.options);

        EXPECT_EQ(run.status, 2) << c.options;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // --json is accepted by simulate but refused by dump-save, so options are checked per command.
    const ToolRun json = Zemdata("dump-save " + Quoted(SavePath()) + " --json");

    EXPECT_EQ(json.status, 2);
    EXPECT_NE(json.output.find("this command takes no --json"), std::string::npos);
}

// The last battle (row 1000: dimension gates, Armageddon's summons, the force field...) and a
// hidden boss (row 1061: self-destruction, the reflect wall, the breath of ruin) of the default
// content, fought to their end by a strong party: every special attack of theirs comes up without
// the tool failing, and every battle is counted.
TEST(SimulateDefaultContent, TheSpecialAttacksOfTheDeepestRowsFightToAnEnd) {
    TempFolder folder;
    // The default content is built into the temporary folder with the tool's own build command,
    // which gives a full ZEM2.DAT beside the save written below.
    const ToolRun build =
        Zemdata("build " + Quoted(ZEM_CONTENT_DIR) + " -o " + Quoted(folder.Path()));
    ASSERT_EQ(build.status, 0) << build.output;
    SaveState save;
    // Six heroes fill slots 1 to 6, each with a party position equal to its slot.
    for (int slot = 1; slot <= 6; ++slot) {
        Character& hero = save.roster[static_cast<std::size_t>(slot)];
        hero.slot = slot;
        hero.name = "勇者" + std::to_string(slot);
        hero.classBit = 1;
        hero.race = 1;
        hero.level = 150;
        hero.hp = hero.maxHp = 4000;
        hero.attacks = 10;
        hero.stats = {25, 18, 18, 25, 25, 20};
        hero.floor = -1;
        hero.partyId = 1;
        hero.partyPosition = static_cast<std::int16_t>(slot);
        hero.damageMultipliers.values.fill(1.0f);
    }
    ASSERT_EQ(WriteSave(save, folder.Path() / "ZEM1.DAT"), "");

    for (const int row : {1000, 1061}) {
        // SCOPED_TRACE labels any failure with the row being fought.
        SCOPED_TRACE(row);
        const ToolRun run =
            Zemdata("simulate --save " + Quoted(folder.Path() / "ZEM1.DAT") + " --row " +
                        std::to_string(row) + " --count 8 --seed 5 --json",
                    testing::Streams::kOutputOnly);

        ASSERT_EQ(run.status, 0) << run.output;
        const nlohmann::json summary = nlohmann::json::parse(run.output);
        // Eight battles counted means none of them ended the run early.
        EXPECT_EQ(summary["battles"], 8);
        EXPECT_GE(summary["averageRounds"].get<double>(), 1.0);
    }
}

}  // namespace
}  // namespace zem

/*
 * Checks ContentPreload. It is given a BackgroundWork and the paths of the database file and the
 * event-script file, and it hands over their contents. MoveDatabaseInto fills a GameDatabase and
 * returns the problem text. TakeScripts returns the scripts if they could be read, and otherwise
 * writes the reason into its argument.
 */
#include "data/content_preload.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::TempFolder;

// The encoded database is cut two bytes short. It still loads monster 824 at level 40, and the
// shortage is reported rather than treated as fatal.
TEST(ContentPreload, HandsOverWhatTheFilesHeldAndWhatWasOddAboutThem) {
    TempFolder folder;
    GameDatabase full;
    full.monsters.Find(824)->level = 40;
    std::vector<std::uint8_t> bytes = EncodeDatabase(full);
    bytes.resize(bytes.size() - 2);
    testing::WriteBytes(folder / "ZEM2.DAT", bytes);
    EventScripts scripts;
    scripts.answers.push_back({3, {"カード"}, {10001}, 0});
    folder.Write("zem_events.txt", SerializeEventScripts(scripts));

    BackgroundWork work;
    ContentPreload preload(work, folder / "ZEM2.DAT", folder / "zem_events.txt");
    // Starting from a database without records shows that monster 824 comes from the preload.
    GameDatabase db = GameDatabase::WithoutRecords();
    EXPECT_EQ(db.monsters.Find(1), nullptr);
    EXPECT_NE(preload.MoveDatabaseInto(db).find("2 bytes short"), std::string::npos);
    ASSERT_NE(db.monsters.Find(824), nullptr);
    EXPECT_EQ(db.monsters.Find(824)->level, 40);
    std::string problem;
    const std::optional<EventScripts> read = preload.TakeScripts(problem);
    ASSERT_TRUE(read.has_value()) << problem;
    ASSERT_EQ(read->answers.size(), 1u);
    EXPECT_EQ(read->answers[0].keywords, std::vector<std::string>{"カード"});
}

// A missing script file returns no value, with a "cannot read" reason. A missing database is
// reported but still fills every record, with zeros.
TEST(ContentPreload, MissingFilesAreProblemsNotCrashes) {
    TempFolder folder;
    BackgroundWork work;
    ContentPreload preload(work, folder / "ZEM2.DAT", folder / "zem_events.txt");
    std::string problem;
    EXPECT_FALSE(preload.TakeScripts(problem).has_value());
    EXPECT_NE(problem.find("cannot read"), std::string::npos);
    GameDatabase db = GameDatabase::WithoutRecords();
    EXPECT_NE(preload.MoveDatabaseInto(db).find("missing"), std::string::npos);
    EXPECT_NE(db.monsters.Find(824), nullptr);  // a missing file reads as zeros
}

}  // namespace
}  // namespace zem

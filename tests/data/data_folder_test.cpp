/*
 * Checks where the game keeps its files. ChooseDataFolder prefers a requested folder, then the
 * program folder when it holds ZEM2.DAT and may be written, then $XDG_DATA_HOME/zem, and then
 * ~/.local/share/zem. It copies the installed database into a new folder without replacing one
 * already there. SeedSave then copies the starter save into ZEM1.DAT through a temporary file.
 */
#include <gtest/gtest.h>

#include "data/data_folder.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::TempFolder;

// Each test gets a fresh root with an empty program folder. Choice points the XDG and home folders
// inside that root and marks the program folder as writable.
class DataFolderChoiceTest : public ::testing::Test {
  protected:
    TempFolder root;
    std::filesystem::path program = root / "program";
    void SetUp() override { std::filesystem::create_directories(program); }
    DataFolderChoice Choice() const {
        DataFolderChoice choice;
        choice.programFolder = program;
        choice.xdgDataHome = (root / "xdg").string();
        choice.home = (root / "home").string();
        choice.programFolderWritable = true;
        return choice;
    }
};

// The requested folder is two levels deep and does not exist yet; it is created and given a copy
// of the program's database. Choosing the folder does not create the save yet.
TEST_F(DataFolderChoiceTest, ARequestedFolderIsUsedAndANewOneGetsTheDefaultContent) {
    testing::WriteBytes(program / "ZEM2.DAT", {1, 2, 3});
    DataFolderChoice choice = Choice();
    choice.requested = root / "mine" / "deeper";
    std::string error;
    const auto folder = ChooseDataFolder(choice, error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(folder->folder, root / "mine" / "deeper");
    EXPECT_EQ(folder->SaveFile(), root / "mine" / "deeper" / "ZEM1.DAT");
    EXPECT_EQ(testing::ReadBytes(folder->Database()), (std::vector<std::uint8_t>{1, 2, 3}));
    // The save is seeded once the game holds the folder.
    EXPECT_EQ(folder->starterSave, program / "zem_starter_save.dat");
    EXPECT_FALSE(std::filesystem::exists(folder->SaveFile()));

    // A player's folder keeps its own database.
    choice.requested = root / "player";
    std::filesystem::create_directories(root / "player");
    testing::WriteBytes(root / "player" / "ZEM2.DAT", {9});
    // Choosing a folder that already holds a ZEM2.DAT leaves that file's bytes untouched.
    ASSERT_TRUE(ChooseDataFolder(choice, error)) << error;
    EXPECT_EQ(testing::ReadBytes(root / "player" / "ZEM2.DAT"), (std::vector<std::uint8_t>{9}));
}

// This holds with no folder requested and a writable program folder that contains ZEM2.DAT.
TEST_F(DataFolderChoiceTest, TheProgramFolderServesWhenItHoldsTheDatabase) {
    testing::WriteBytes(program / "ZEM2.DAT", {1, 2, 3});
    std::string error;
    const auto folder = ChooseDataFolder(Choice(), error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(folder->folder, program);
    // Rebuilding the content replaces only the starter save, never the game played here.
    EXPECT_EQ(folder->starterSave, program / "zem_starter_save.dat");
    EXPECT_NE(folder->starterSave, folder->SaveFile());
}

TEST_F(DataFolderChoiceTest, OtherwiseThePerUserFolderIsSeededWithTheDefaultDatabase) {
    // The program folder holds no database, so the XDG folder is chosen and no database is copied
    // into it.
    std::string error;
    auto folder = ChooseDataFolder(Choice(), error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(folder->folder, root / "xdg" / "zem");
    EXPECT_FALSE(std::filesystem::exists(folder->Database()));

    // A program folder that may not be written sends the game there too, and the installed
    // database comes along.
    DataFolderChoice choice = Choice();
    // With no XDG path, the fallback is .local/share/zem under the home folder. The program's
    // database {4, 5} is copied there.
    choice.xdgDataHome.clear();
    choice.programFolderWritable = false;
    testing::WriteBytes(program / "ZEM2.DAT", {4, 5});
    folder = ChooseDataFolder(choice, error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(folder->folder, root / "home" / ".local" / "share" / "zem");
    EXPECT_EQ(testing::ReadBytes(folder->Database()), (std::vector<std::uint8_t>{4, 5}));
    EXPECT_EQ(folder->starterSave, program / "zem_starter_save.dat");

    // A player's own database there is never replaced.
    testing::WriteBytes(program / "ZEM2.DAT", {6});
    // Choosing again after the installed database changes to {6} keeps the copy that is already
    // there.
    folder = ChooseDataFolder(choice, error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(testing::ReadBytes(folder->Database()), (std::vector<std::uint8_t>{4, 5}));
}

// The starter save is four bytes long and the game folder starts empty.
TEST(SeedSave, TheStarterSaveArrivesWholeOrNotAtAll) {
    TempFolder root;
    testing::WriteBytes(root / "zem_starter_save.dat", {1, 2, 3, 4});
    const DataFolder folder{root / "game", root / "zem_starter_save.dat"};
    std::filesystem::create_directories(folder.folder);

    // The copy goes through a file beside the save: when that cannot be made, no save appears.
    std::filesystem::create_directory(folder.folder / "ZEM1.DAT.tmp");
    // A directory at ZEM1.DAT.tmp blocks the temporary copy. SeedSave returns the error text and
    // no ZEM1.DAT appears.
    EXPECT_NE(SeedSave(folder).find("cannot copy the starter save"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.SaveFile()));

    std::filesystem::remove(folder.folder / "ZEM1.DAT.tmp");
    // Once the blocker is gone, SeedSave returns an empty string, the save holds all four bytes,
    // and the temporary file is gone.
    EXPECT_EQ(SeedSave(folder), "");
    EXPECT_EQ(testing::ReadBytes(folder.SaveFile()), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_FALSE(std::filesystem::exists(folder.folder / "ZEM1.DAT.tmp"));
}

TEST(SeedSave, AnythingAlreadyUnderTheSavesNameIsLeftAlone) {
    TempFolder root;
    testing::WriteBytes(root / "zem_starter_save.dat", {1, 2, 3, 4});
    const DataFolder folder{root.Path(), root / "zem_starter_save.dat"};
    // The save's name is a link to a file that does not exist. SeedSave reports success without
    // writing through the link, so the link's target is never created.
    std::filesystem::create_symlink(root / "gone", folder.SaveFile());
    EXPECT_EQ(SeedSave(folder), "");
    EXPECT_FALSE(std::filesystem::exists(root / "gone"));

    std::filesystem::remove(folder.SaveFile());
    // An empty save already in place stays empty and is not refilled from the starter save.
    testing::WriteBytes(folder.SaveFile(), {});
    EXPECT_EQ(SeedSave(folder), "");
    EXPECT_TRUE(testing::ReadBytes(folder.SaveFile()).empty());
}

}  // namespace
}  // namespace zem

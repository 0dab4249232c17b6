/*
 * Tests SaveFile and the EncodeSaveState and DecodeSaveState pair it uses. Open reads a save into
 * a SaveState and records a SaveCondition for what it found. Save then writes the state, keeping
 * the previous whole file as the .bak backup, and refuses to write over a file that could not be
 * read or may not be written. Several tests build images byte by byte, using RecordOffset to reach
 * a roster slot. They check the fixed file size, masked name codes, cutting of long names,
 * zero-filling of short files, and that a file from elsewhere keeps every byte except roster slot
 * 0. RestoreBackup and MoveAside are checked at the end.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/character_layout.h"
#include "data/name_codes.h"
#include "data/save_file.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Where the roster records begin in a save image; RecordOffset adds kCharacterRecordSize per slot,
// so slot 3 starts at 404 + 3 * kCharacterRecordSize.
constexpr std::size_t kRosterOffset = 404;

std::size_t RecordOffset(int slot) {
    return kRosterOffset + kCharacterRecordSize * slot;
}

std::vector<std::uint8_t> BlankImage() {
    SaveState blank;
    return EncodeSaveState(blank);
}

// The bytes of a regular file; nothing for anything else.
std::vector<std::uint8_t> ReadSavedBytesOrNothing(const std::filesystem::path& file) {
    return std::filesystem::is_regular_file(file) ? ReadBytes(file) : std::vector<std::uint8_t>{};
}

// A gold of 123.5 is exactly representable as a float, so the tests can compare it with ==.
Character Adventurer(int slot, std::string name) {
    Character c;
    c.slot = slot;
    c.level = 3;
    c.name = std::move(name);
    c.gold = 123.5f;
    c.items[1] = 17;
    return c;
}

TEST(SaveFile, AFreshFolderLoadsAsANewGameAndTheFirstSaveHasTheFullSize) {
    TempFolder folder;
    SaveState state;
    state.gameState[5] = 9;
    SaveFile file;
    // Open on a missing file is no problem: it resets the state, as gameState[5] going from 9 to 0
    // shows, and creates no file until the first Save.
    EXPECT_EQ(file.Open(folder / "ZEM1.DAT", state), "");
    EXPECT_EQ(state.gameState[5], 0);
    EXPECT_EQ(state.roster[1].slot, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "ZEM1.DAT"));

    EXPECT_EQ(file.Save(state), "");
    EXPECT_EQ(std::filesystem::file_size(folder / "ZEM1.DAT"), kSaveFileSize);
}

TEST(SaveFile, NamesRoundTripThroughTheirCodes) {
    TempFolder folder;
    const std::string fiftyCharacters(50, 'x');
    SaveState state;
    SaveFile file;
    file.Open(folder / "ZEM1.DAT", state);
    // Half-width and full-width katakana, a 50-character name at the limit and kanji check that
    // each character, not each byte, takes one code.
    state.roster[1] = Adventurer(1, "アリス・ﾃｽﾄ");
    state.roster[2] = Adventurer(2, fiftyCharacters);
    state.roster[3] = Adventurer(3, "漢字の名前");
    state.monsterKills[824] = 5;
    state.shopStock[846] = 2;
    ASSERT_EQ(file.Save(state), "");

    // One code per character, not per byte, and no text in the string field.
    const std::vector<std::uint8_t> image = ReadBytes(folder / "ZEM1.DAT");
    ASSERT_EQ(image.size(), kSaveFileSize);
    const auto int16At = [&image](std::size_t at) {
        return static_cast<std::uint16_t>(image[at] | image[at + 1] << 8);
    };
    // Name codes start 8 bytes into the record, two bytes each and low byte first, XORed with
    // kNameCodeMask; position 1 holds the first character, so a five-character name fills
    // positions 1 to 5 and position 6 reads 0.
    EXPECT_EQ(int16At(RecordOffset(3) + 8 + 2 * 1) ^ kNameCodeMask, 0x8ABF);  // 漢
    EXPECT_EQ(int16At(RecordOffset(3) + 8 + 2 * 6), 0);
    EXPECT_EQ(int16At(RecordOffset(3) + 110), 0);

    SaveState loaded;
    SaveFile reopened;
    EXPECT_EQ(reopened.Open(folder / "ZEM1.DAT", loaded), "");
    EXPECT_EQ(loaded.roster[1].name, "アリス・ﾃｽﾄ");
    EXPECT_EQ(loaded.roster[2].name, fiftyCharacters);
    EXPECT_EQ(loaded.roster[3].name, "漢字の名前");
    EXPECT_EQ(loaded.roster[1].gold, 123.5f);
    EXPECT_EQ(loaded.monsterKills[824], 5);
    EXPECT_EQ(loaded.shopStock[846], 2);
}

TEST(SaveFile, ANameLongerThanFiftyCharactersIsCutAtFifty) {
    SaveState state;
    state.roster[1] = Adventurer(1, std::string(51, 'y'));
    std::vector<std::uint8_t> image = EncodeSaveState(state);
    SaveState loaded;
    std::size_t missing = 0;
    DecodeSaveState(image, loaded, missing);
    // 51 characters come back as 50: the extra one is dropped, not refused.
    EXPECT_EQ(loaded.roster[1].name, std::string(50, 'y'));
}

TEST(SaveFile, ADeletedCharacterStaysNamelessAfterReloading) {
    SaveState state;
    state.roster[4] = Adventurer(4, "ボブ");
    std::vector<std::uint8_t> image = EncodeSaveState(state);
    // The slot is emptied and encoded again; every field of the decoded slot, the name included,
    // must equal a default Character.
    state.roster[4] = Character{};
    image = EncodeSaveState(state);
    SaveState loaded;
    std::size_t missing = 0;
    DecodeSaveState(image, loaded, missing);
    EXPECT_EQ(loaded.roster[4], Character{});
}

TEST(SaveFile, RosterSlotZeroIsNeverTakenFromTheFile) {
    SaveState written;
    written.roster[0] = Adventurer(0, "ゼロ");
    written.roster[0].hp = 999;
    const std::vector<std::uint8_t> image = EncodeSaveState(written);

    SaveState state;
    state.roster[0].hp = 7;
    std::size_t missing = 0;
    // Slot 0 of the state keeps its hp of 7 and its empty name, even though the image holds 999
    // and a name there.
    DecodeSaveState(image, state, missing);
    EXPECT_EQ(state.roster[0].hp, 7);
    EXPECT_EQ(state.roster[0].name, "");
}

TEST(SaveFile, AShortFileReadsTheRestAsZeros) {
    TempFolder folder;
    SaveState full;
    full.gameState[3] = 77;
    full.roster[1] = Adventurer(1, "カイ");
    full.shopStock[10] = 4;
    std::vector<std::uint8_t> image = EncodeSaveState(full);
    // What comes before the cut is read and the rest counts as zeros: gameState and slot 1's
    // number survive, gold and shopStock come back as 0, and Open reports the file as short.
    image.resize(RecordOffset(1) + 50);  // half of slot 1's name codes
    WriteBytes(folder / "ZEM1.DAT", image);

    SaveState state;
    SaveFile file;
    const std::string problems = file.Open(folder / "ZEM1.DAT", state);
    EXPECT_NE(problems.find("short"), std::string::npos) << problems;
    EXPECT_EQ(state.gameState[3], 77);
    EXPECT_EQ(state.roster[1].slot, 1);
    EXPECT_EQ(state.roster[1].gold, 0.0f);
    EXPECT_EQ(state.shopStock[10], 0);
}

// A file from elsewhere, full of arbitrary values (names the game cannot read back included), keeps
// every byte through a load and a save, except roster slot 0.
TEST(SaveFile, AnyWellFormedFileSurvivesALoadAndSaveByteForByte) {
    TempFolder folder;
    std::vector<std::uint8_t> crafted(kSaveFileSize);
    std::uint32_t seed = 12345;
    for (std::uint8_t& byte : crafted) {
        // A fixed seed makes every run build the same bytes, taking bits 16 to 23 of each step.
        seed = seed * 1103515245 + 12345;
        byte = static_cast<std::uint8_t>(seed >> 16);
    }
    for (int slot = 0; slot < kRosterSlots; ++slot) {
        // 110 and 154 start each record's two string fields; zeroing their two-byte lengths keeps
        // both empty, so the file stays at kSaveFileSize and every byte keeps its place.
        for (const std::size_t stringAt : {110u, 154u}) {
            crafted[RecordOffset(slot) + stringAt] = crafted[RecordOffset(slot) + stringAt + 1] = 0;
        }
    }
    WriteBytes(folder / "ZEM1.DAT", crafted);

    SaveState state;
    SaveFile file;
    EXPECT_EQ(file.Open(folder / "ZEM1.DAT", state), "");
    ASSERT_EQ(file.Save(state), "");

    const std::vector<std::uint8_t> saved = ReadBytes(folder / "ZEM1.DAT");
    ASSERT_EQ(saved.size(), crafted.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // Slot 0 is never taken from the file, so its bytes may differ after the save.
        const bool inSlotZero = i >= RecordOffset(0) && i < RecordOffset(1);
        if (!inSlotZero) {
            ASSERT_EQ(saved[i], crafted[i]) << "byte " << i;
        }
    }
    // The save replaced the file, so the crafted bytes must be the backup, unchanged.
    EXPECT_EQ(ReadBytes(file.BackupPath()), crafted);
}

TEST(SaveFile, SavingKeepsThePreviousFileAsABackupAndNeverLeavesAHalfWrittenOne) {
    TempFolder folder;
    SaveState state;
    SaveFile file;
    file.Open(folder / "ZEM1.DAT", state);
    state.gameState[1] = 1;
    ASSERT_EQ(file.Save(state), "");
    const std::vector<std::uint8_t> first = ReadBytes(folder / "ZEM1.DAT");
    state.gameState[1] = 2;
    ASSERT_EQ(file.Save(state), "");
    // The second save moves the first one into ZEM1.DAT.bak.
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT.bak"), first);

    // The temporary file cannot be made: the save fails, says so, and the old file is untouched.
    std::filesystem::create_directory(folder / "ZEM1.DAT.tmp");
    const std::vector<std::uint8_t> before = ReadBytes(folder / "ZEM1.DAT");
    state.gameState[1] = 3;
    EXPECT_NE(file.Save(state), "");
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT"), before);
}

TEST(SaveFile, NothingIsWrittenOnceClosed) {
    TempFolder folder;
    SaveState state;
    SaveFile file;
    file.Open(folder / "ZEM1.DAT", state);
    file.Close();
    // After Close, Save reports no problem and writes nothing, not even a first file.
    EXPECT_EQ(file.Save(state), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "ZEM1.DAT"));
}

TEST(SaveFile, BothNamesTravelInTheirCodesSoEverySaveHasTheStandardSize) {
    TempFolder folder;
    SaveState state;
    SaveFile file;
    file.Open(folder / "ZEM1.DAT", state);
    state.roster[1] = Adventurer(1, "カイ");
    state.roster[1].altName = "もう一つの名前";
    state.roster[2] = Adventurer(2, "ユウ");
    state.roster[2].altName = std::string(25, 'z');  // five more than name B holds
    ASSERT_EQ(file.Save(state), "");
    // Both names go only into fixed-size codes, so a second name never changes the file size; the
    // 25 letters come back as 20.
    EXPECT_EQ(std::filesystem::file_size(folder / "ZEM1.DAT"), kSaveFileSize);
    EXPECT_EQ(state.roster[1].altName, "もう一つの名前");  // the game's copy keeps its text

    SaveState loaded;
    SaveFile reopened;
    EXPECT_EQ(reopened.Open(folder / "ZEM1.DAT", loaded), "");
    EXPECT_EQ(reopened.Condition(), SaveCondition::kWhole);
    EXPECT_EQ(loaded.roster[1].altName, "もう一つの名前");
    EXPECT_EQ(loaded.roster[1].name, "カイ");
    EXPECT_EQ(loaded.roster[2].altName, std::string(20, 'z'));
}

// A file from another program may carry text in a string field; it is read, and written back in
// the codes at the standard size.
TEST(SaveFile, TextInTheSecondNameFieldIsWrittenBackAtTheStandardSize) {
    TempFolder folder;
    std::vector<std::uint8_t> image = BlankImage();
    const std::size_t altNameField = RecordOffset(1) + 154;
    // A length of 3 in the second name's string field, with the three bytes inserted after its
    // two-byte length, makes the file 3 bytes longer than standard.
    image[altNameField] = 3;
    image.insert(image.begin() + static_cast<std::ptrdiff_t>(altNameField) + 2, {'a', 'b', 'c'});
    WriteBytes(folder / "ZEM1.DAT", image);

    SaveState state;
    SaveFile file;
    file.Open(folder / "ZEM1.DAT", state);
    EXPECT_EQ(state.roster[1].altName, "abc");
    // Saving puts the name into the codes and leaves the string field empty, bringing the file
    // back to kSaveFileSize, and the name reads back the same.
    ASSERT_EQ(file.Save(state), "");
    EXPECT_EQ(std::filesystem::file_size(folder / "ZEM1.DAT"), kSaveFileSize);
    SaveState loaded;
    EXPECT_EQ(SaveFile().Open(folder / "ZEM1.DAT", loaded), "");
    EXPECT_EQ(loaded.roster[1].altName, "abc");
}

// One situation at the save path: what labels it, make builds it, condition is what Open must
// record, and said is a part the message must hold, empty when Open must say nothing.
struct FoundFile {
    const char* what;
    void (*make)(const std::filesystem::path& save);
    SaveCondition condition;
    const char* said;
};

const FoundFile kFoundFiles[] = {
    {"nothing", [](const std::filesystem::path&) {}, SaveCondition::kMissing, ""},
    {"a whole save", [](const std::filesystem::path& save) { WriteBytes(save, BlankImage()); },
     SaveCondition::kWhole, ""},
    {"an empty file", [](const std::filesystem::path& save) { WriteBytes(save, {}); },
     SaveCondition::kShort, "is empty"},
    {"a short file",
     [](const std::filesystem::path& save) {
         WriteBytes(save, {1, 2, 3});
     },
     SaveCondition::kShort, "bytes short"},
    {"a folder", [](const std::filesystem::path& save) { std::filesystem::create_directory(save); },
     SaveCondition::kUnreadable, "cannot read"},
    {"a save without write permission",
     [](const std::filesystem::path& save) {
         WriteBytes(save, BlankImage());
         // Read-only for everyone, so Open can read the save but must record that it may not be
         // written.
         std::filesystem::permissions(save, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::group_read |
                                                std::filesystem::perms::others_read);
     },
     SaveCondition::kWriteProtected, "may not be written"},
};

TEST(SaveFile, OpeningTellsWhatItFound) {
    for (const FoundFile& found : kFoundFiles) {
        TempFolder folder;
        found.make(folder / "ZEM1.DAT");
        SaveState state;
        SaveFile file;
        const std::string problems = file.Open(folder / "ZEM1.DAT", state);
        EXPECT_EQ(file.Condition(), found.condition) << found.what;
        // An empty said means Open must give no message at all.
        if (*found.said == '\0')
            EXPECT_EQ(problems, "") << found.what;
        else
            EXPECT_NE(problems.find(found.said), std::string::npos)
                << found.what << ": " << problems;
    }
}

TEST(SaveFile, AFileThatCouldNotBeReadOrMayNotBeWrittenIsNeverWrittenOver) {
    // Only the cases with one of the two refused conditions are replayed: the folder and the
    // read-only save.
    for (const SaveCondition refused :
         {SaveCondition::kUnreadable, SaveCondition::kWriteProtected}) {
        for (const FoundFile& found : kFoundFiles) {
            if (found.condition != refused)
                continue;
            TempFolder folder;
            found.make(folder / "ZEM1.DAT");
            const std::filesystem::file_status before =
                std::filesystem::status(folder / "ZEM1.DAT");
            SaveState state;
            SaveFile file;
            file.Open(folder / "ZEM1.DAT", state);
            state.gameState[1] = 5;
            // Save must refuse with "not saved", leave the path's type as it was, keep its bytes
            // (none for the folder, the blank image for the read-only file) and make no backup.
            EXPECT_NE(file.Save(state).find("not saved"), std::string::npos) << found.what;
            EXPECT_EQ(std::filesystem::status(folder / "ZEM1.DAT").type(), before.type());
            EXPECT_EQ(ReadSavedBytesOrNothing(folder / "ZEM1.DAT"),
                      found.condition == SaveCondition::kWriteProtected
                          ? BlankImage()
                          : std::vector<std::uint8_t>{})
                << found.what;
            EXPECT_FALSE(std::filesystem::exists(folder / "ZEM1.DAT.bak")) << found.what;
        }
    }
}

TEST(SaveFile, ASmallerSaveNeverReplacesAWholeBackup) {
    TempFolder folder;
    SaveState whole;
    whole.gameState[7] = 70;
    const std::vector<std::uint8_t> backup = EncodeSaveState(whole);
    WriteBytes(folder / "ZEM1.DAT.bak", backup);
    // A two-byte save is short; the whole backup already there must outlast the next save, which
    // still writes a full-size file.
    WriteBytes(folder / "ZEM1.DAT", {9, 9});

    SaveState state;
    SaveFile file;
    file.Open(folder / "ZEM1.DAT", state);
    ASSERT_EQ(file.Save(state), "");
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT.bak"), backup);
    EXPECT_EQ(std::filesystem::file_size(folder / "ZEM1.DAT"), kSaveFileSize);

    // A whole save does become the backup.
    const std::vector<std::uint8_t> first = ReadBytes(folder / "ZEM1.DAT");
    state.gameState[7] = 71;
    ASSERT_EQ(file.Save(state), "");
    // Now that the save is whole, the next save moves it into the backup.
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT.bak"), first);
}

TEST(SaveFile, AnUnchangedSaveIsNotWrittenAgainUnlessTheFileChangedMeanwhile) {
    TempFolder folder;
    SaveState state;
    state.gameState[7] = 70;
    const std::vector<std::uint8_t> image = EncodeSaveState(state);
    WriteBytes(folder / "ZEM1.DAT", image);
    SaveFile file;
    file.Open(folder / "ZEM1.DAT", state);

    // The state equals what the file holds, so nothing is written and no backup appears.
    ASSERT_EQ(file.Save(state), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "ZEM1.DAT.bak"));  // nothing was replaced

    // Changed behind the game's back, or taken away: the save is written again.
    std::vector<std::uint8_t> edited = image;
    // One bit of the file on disk is flipped; the save must notice that the file no longer
    // matches, write it again, and keep the edited bytes as the backup.
    edited[100] ^= 1;
    WriteBytes(folder / "ZEM1.DAT", edited);
    ASSERT_EQ(file.Save(state), "");
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT"), image);
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT.bak"), edited);
    std::filesystem::remove(folder / "ZEM1.DAT");
    // With the file removed, the same unchanged state must be written again.
    ASSERT_EQ(file.Save(state), "");
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT"), image);

    // A changed state is written, and the save before it becomes the backup.
    state.gameState[7] = 71;
    ASSERT_EQ(file.Save(state), "");
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT.bak"), image);
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT"), EncodeSaveState(state));
}

TEST(SaveFile, ABackupIsRestoredOrSetAsideUnderAFreeName) {
    TempFolder folder;
    const std::vector<std::uint8_t> kept{1, 2, 3};
    WriteBytes(folder / "ZEM1.DAT.bak", kept);
    // RestoreBackup copies rather than moves: both the save and the .bak hold the kept bytes
    // afterwards.
    ASSERT_EQ(RestoreBackup(folder / "ZEM1.DAT"), "");
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT"), kept);
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT.bak"), kept);

    WriteBytes(folder / "ZEM1.DAT.bak.old", {7});
    std::filesystem::path keptAs;
    // The .old name is taken, so MoveAside picks .old2, leaves the existing .old alone, removes
    // the .bak and returns the name it used in keptAs.
    ASSERT_EQ(MoveAside(folder / "ZEM1.DAT.bak", ".old", keptAs), "");
    EXPECT_EQ(keptAs, folder / "ZEM1.DAT.bak.old2");
    EXPECT_EQ(ReadBytes(keptAs), kept);
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT.bak.old"), std::vector<std::uint8_t>{7});
    EXPECT_FALSE(std::filesystem::exists(folder / "ZEM1.DAT.bak"));
}

}  // namespace
}  // namespace zem

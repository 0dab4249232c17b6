/*
 * Tests the database image: EncodeDatabase and DecodeDatabase must put each table at its fixed
 * file offset and read back what they wrote. A string's text adds its own length to the file, so
 * one test checks that a table after it is still found. Decoding from memory and decoding through
 * a ByteReader with small windows and pieces must agree on every byte count and every table.
 * LoadGameDatabase adds name decoding from masked codes and messages for missing, short, longer or
 * unreadable files. The last tests cover lookups outside a table, the separate index orders of
 * walls and attributes, and BuildFloorEncounterList.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "data/game_database.h"
#include "data/name_codes.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

constexpr std::size_t kMonsterTableOffset = 70'616;
constexpr std::size_t kItemTableOffset = 1'144'766;

// Names are stored as character codes XORed with kNameCodeMask; Code applies the mask so a test
// can plant a character as the file holds it.
std::int16_t Code(std::uint16_t characterCode) {
    return static_cast<std::int16_t>(characterCode ^ kNameCodeMask);
}

// Every table left at its default, with empty strings, encodes to exactly kDatabaseFileSize bytes.
TEST(GameDatabase, AnEmptyDatabaseHasTheFileSize) {
    const GameDatabase db;
    EXPECT_EQ(EncodeDatabase(db).size(), kDatabaseFileSize);
}

TEST(GameDatabase, TablesLandAtTheirFileOffsetsAndComeBack) {
    GameDatabase db;
    db.monsters.Find(1)->level = 0x1234;
    db.items.Find(846)->price = 0x01020304;
    db.battleLookup.At(36, 2) = 0x0506;
    db.maze.walls[MazePlanes::WallIndex(21, 19, 0)] = 0x0F;
    const std::vector<std::uint8_t> bytes = EncodeDatabase(db);

    // Monster 1's level sits 1302 + 4 bytes into the monster table and is written low byte first,
    // so 0x1234 reads as 0x34 then 0x12.
    const std::size_t monsterLevel = kMonsterTableOffset + 1302 + 4;
    EXPECT_EQ(bytes[monsterLevel], 0x34);
    EXPECT_EQ(bytes[monsterLevel + 1], 0x12);
    // Item 846's price starts 416 * 846 + 128 bytes into the item table; the low byte of
    // 0x01020304, which is 0x04, comes first.
    EXPECT_EQ(bytes[kItemTableOffset + 416 * 846 + 128], 0x04);
    // The battleLookup cell (36, 2) takes the last two bytes of the file, low byte 0x06 first.
    EXPECT_EQ(bytes[kDatabaseFileSize - 2], 0x06);
    // Walls are 2 bytes each from offset 17 816; WallIndex(21, 19, 0) is 21 + 440 * 19 = 8381, so
    // its low byte is at 17 816 + 16 762 = 34 578.
    EXPECT_EQ(bytes[17'816 + 2 * (21 + 440 * 19)], 0x0F);

    GameDatabase loaded;
    const DatabaseImage image = DecodeDatabase(bytes, loaded);
    // A full-size image leaves nothing missing, and encoding the decoded tables must give the same
    // bytes back.
    EXPECT_EQ(image.missingBytes, 0u);
    EXPECT_EQ(EncodeDatabase(loaded), bytes);
}

TEST(GameDatabase, ANonEmptyStringShiftsEverythingAfterIt) {
    GameDatabase db;
    db.spells.Find(0)->name = "ZAP";
    db.battleLookup.At(36, 2) = 77;
    const std::vector<std::uint8_t> bytes = EncodeDatabase(db);
    // "ZAP" adds its 3 bytes to the file, and the battleLookup cell at the end must still be found
    // after the shift.
    EXPECT_EQ(bytes.size(), kDatabaseFileSize + 3);

    GameDatabase loaded;
    DecodeDatabase(bytes, loaded);
    EXPECT_EQ(loaded.spells.Find(0)->name, "ZAP");
    EXPECT_EQ(loaded.battleLookup.At(36, 2), 77);
}

// A source that hands out `bytes` at most `piece` bytes a call.
ByteSource PiecesOf(const std::vector<std::uint8_t>& bytes, std::size_t piece) {
    // bytes is captured by reference and must outlive the source; next counts what has been handed
    // out, and a call gives 0 once nothing is left.
    return [&bytes, piece, next = std::size_t{0}](std::span<std::uint8_t> room) mutable {
        const std::size_t count = std::min({piece, room.size(), bytes.size() - next});
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(next), count, room.begin());
        next += count;
        return count;
    };
}

TEST(GameDatabase, ReadingThroughAWindowGivesWhatReadingItWholeGives) {
    GameDatabase db;
    db.spells.Find(0)->name = std::string(300, 'A');  // longer than the smaller windows
    db.traps.Find(50)->name = "罠";
    db.monsters.Find(824)->level = 0x0102;
    db.battleLookup.At(36, 2) = 0x0506;
    std::vector<std::uint8_t> whole = EncodeDatabase(db);
    // The same image with 3 bytes more, and one cut 101 bytes into the monster table, so the extra
    // and missing counts are compared as well.
    std::vector<std::uint8_t> longer = whole;
    longer.insert(longer.end(), {1, 2, 3});
    std::vector<std::uint8_t> cut = whole;
    cut.resize(kMonsterTableOffset + 101);

    for (const std::vector<std::uint8_t>* bytes : {&whole, &longer, &cut}) {
        GameDatabase fromMemory;
        const DatabaseImage expected = DecodeDatabase(*bytes, fromMemory);
        // Windows from 5 bytes to 128 KiB, with pieces smaller than or equal to the window; with a
        // 5-byte window and 3-byte pieces, filling the window once takes two reads.
        for (const auto& [window, piece] : {std::pair<std::size_t, std::size_t>{5, 3},
                                            {64, 64},
                                            {4096, 1000},
                                            {128 * 1024, 128 * 1024}}) {
            SCOPED_TRACE(::testing::Message()
                         << bytes->size() << " bytes, window " << window << ", pieces " << piece);
            ByteReader reader(PiecesOf(*bytes, piece), window);
            GameDatabase read;
            // Every count and every table read through the window must match the in-memory decode
            // of the same bytes.
            const DatabaseImage image = DecodeDatabase(reader, read);
            EXPECT_EQ(image.missingBytes, expected.missingBytes);
            EXPECT_EQ(image.presentBytes, expected.presentBytes);
            EXPECT_EQ(image.extraBytes, expected.extraBytes);
            EXPECT_EQ(EncodeDatabase(read), EncodeDatabase(fromMemory));
        }
    }
}

TEST(GameDatabase, ALongerFileOrAFolderInItsPlaceIsSaid) {
    TempFolder folder;
    std::vector<std::uint8_t> bytes = EncodeDatabase(GameDatabase{});
    bytes.push_back(9);
    WriteBytes(folder / "ZEM2.DAT", bytes);
    GameDatabase db;
    // One byte past the last table must be reported with its count.
    EXPECT_NE(LoadGameDatabase(folder / "ZEM2.DAT", db).find("has 1 bytes after its last table"),
              std::string::npos);

    std::filesystem::create_directory(folder / "folder.DAT");
    // A folder at the path opens but cannot be read, and that must be reported.
    EXPECT_NE(LoadGameDatabase(folder / "folder.DAT", db).find("cannot read"), std::string::npos);
}

TEST(GameDatabase, MissingAndShortFilesReadAsZeros) {
    TempFolder folder;
    GameDatabase db;
    db.monsters.Find(3)->level = 5;
    // A missing file is reported and resets the tables to zero, as monster 3's level going from 5
    // to 0 shows.
    const std::string missing = LoadGameDatabase(folder / "ZEM2.DAT", db);
    EXPECT_NE(missing.find("missing"), std::string::npos);
    EXPECT_EQ(db.monsters.Find(3)->level, 0);

    GameDatabase full;
    full.spells.Find(1)->effect = 9;
    full.monsters.Find(824)->level = 40;
    std::vector<std::uint8_t> bytes = EncodeDatabase(full);
    // The file is cut 100 bytes into the monster table: the spell value before the cut is read,
    // monster 824's level after the cut comes back 0, and the file is reported as short.
    bytes.resize(kMonsterTableOffset + 100);
    WriteBytes(folder / "ZEM2.DAT", bytes);
    const std::string shortFile = LoadGameDatabase(folder / "ZEM2.DAT", db);
    EXPECT_NE(shortFile.find("short"), std::string::npos);
    EXPECT_EQ(db.spells.Find(1)->effect, 9);
    EXPECT_EQ(db.monsters.Find(824)->level, 0);
}

TEST(GameDatabase, NamesAreDecodedOnceFromTheirCodes) {
    GameDatabase db;
    Character& slime = *db.monsters.Find(1);
    slime.nameCodes[1] = Code(0x8358);  // ス
    slime.nameCodes[2] = 0;             // a gap does not end the name
    slime.nameCodes[3] = Code(0x8389);  // ラ
    slime.nameCodes[31] = Code('X');    // beyond the 30 positions a monster uses
    slime.altNameCodes[1] = Code('?');
    slime.altNameCodes[20] = Code('!');
    db.monsters.Find(0)->nameCodes[1] = Code('Z');     // the placeholder is not decoded
    db.items.Find(846)->nameCodes[30] = Code(0x8C95);  // 剣
    const std::vector<std::uint8_t> bytes = EncodeDatabase(db);

    TempFolder folder;
    WriteBytes(folder / "ZEM2.DAT", bytes);
    GameDatabase loaded;
    EXPECT_EQ(LoadGameDatabase(folder / "ZEM2.DAT", loaded), "");
    // The gap at position 2 is skipped and the code at 31 is ignored, so monster 1 gets two
    // characters; monster 2 had no codes and gets no name.
    EXPECT_EQ(loaded.monsters.Find(1)->name, "スラ");
    EXPECT_EQ(loaded.monsters.Find(1)->altName, "?!");
    EXPECT_EQ(loaded.monsters.Find(2)->name, "");
    EXPECT_EQ(loaded.monsters.Find(0)->name, "");
    // For an item, a code at position 30 is still part of the name.
    EXPECT_EQ(loaded.items.Find(846)->name, "剣");

    // Loading again into the same tables gives the same names, not the names twice.
    EXPECT_EQ(LoadGameDatabase(folder / "ZEM2.DAT", loaded), "");
    EXPECT_EQ(loaded.monsters.Find(1)->name, "スラ");
    EXPECT_EQ(loaded.items.Find(846)->name, "剣");
}

TEST(GameDatabase, NumbersOutsideATableFindNothing) {
    const GameDatabase db;
    // Find gives null outside a table's range; here monster 824 and item 846 are the last numbers
    // found.
    EXPECT_EQ(db.monsters.Find(5000), nullptr);
    EXPECT_EQ(db.monsters.Find(-1), nullptr);
    EXPECT_NE(db.monsters.Find(824), nullptr);
    EXPECT_EQ(db.items.Find(847), nullptr);
    // encounters has no row 1063 and no column 7; walls and attributes give 0 for floor 22 or x
    // 20.
    EXPECT_EQ(db.encounters.Find(1063, 1), std::nullopt);
    EXPECT_EQ(db.encounters.Find(1, 7), std::nullopt);
    EXPECT_EQ(db.maze.Wall(22, 0, 0), 0);
    EXPECT_EQ(db.maze.Attribute(1, 20, 0), 0);
}

TEST(GameDatabase, WallsAndAttributesUseTheirOwnIndexOrders) {
    GameDatabase db;
    // Walls index as floor + 22 * y + 440 * x and attributes as floor + 22 * x + 440 * y, so the
    // same square lands at different places in the two arrays and swapping x and y finds nothing.
    db.maze.walls[1 + 22 * 3 + 440 * 2] = 5;       // floor 1, x 2, y 3
    db.maze.attributes[1 + 22 * 2 + 440 * 3] = 1;  // floor 1, x 2, y 3
    EXPECT_EQ(db.maze.Wall(1, 2, 3), 5);
    EXPECT_EQ(db.maze.Wall(1, 3, 2), 0);
    EXPECT_EQ(db.maze.Attribute(1, 2, 3), 1);
    EXPECT_EQ(db.maze.Attribute(1, 3, 2), 0);
}

TEST(FloorEncounterList, TakesColumnOneOfTheFloorsRowsInOrderUpTo350) {
    GameDatabase db;
    const auto setRow = [&db](int row, int number, int floor) {
        db.encounters.At(row, EncounterColumn::kNumber) = static_cast<std::int16_t>(number);
        db.encounters.At(row, EncounterColumn::kFloor) = static_cast<std::int16_t>(floor);
    };
    // Rows are set out of order and on other floors; the list must hold the number column of floor
    // 2's rows in row order, leaving out row 0 even though it says floor 2.
    setRow(0, 99, 2);  // row 0 is never part of a floor
    setRow(5, 5, 2);
    setRow(3, 3, 2);
    setRow(4, 4, 1);
    setRow(1062, 1062, 2);
    FloorEncounterList list = BuildFloorEncounterList(db, 2);
    EXPECT_EQ(list.entries, (std::vector<std::int16_t>{3, 5, 1062}));
    EXPECT_EQ(list.overflow, 0);

    // 360 rows (100 to 459) are on floor 7: the list keeps the first 350, ending at row 449, and
    // counts the other 10 as overflow.
    for (int row = 100; row < 460; ++row)
        setRow(row, row, 7);
    list = BuildFloorEncounterList(db, 7);
    ASSERT_EQ(list.entries.size(), 350u);
    EXPECT_EQ(list.entries.back(), 449);
    EXPECT_EQ(list.overflow, 10);
}

}  // namespace
}  // namespace zem

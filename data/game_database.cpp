#include "data/game_database.h"

#include "core/binary_io.h"
#include "core/character_layout.h"
#include "data/file_bytes.h"
#include "data/name_codes.h"

namespace zem {
namespace {

template <typename Record>
void AppendDecodedNames(Record& record, Cp932CodeDecoder& decoder) {
    AppendNameCodes(record.name, record.nameCodes, 1, kNameALastPosition, decoder);
    AppendNameCodes(record.altName, record.altNameCodes, 1, kNameBLastPosition, decoder);
}

}  // namespace

DatabaseImage DecodeDatabase(ByteReader& reader, GameDatabase& db) {
    VisitTables(reader, db);
    DatabaseImage image;
    image.missingBytes = reader.MissingBytes();
    image.presentBytes = reader.Position() - reader.MissingBytes();
    image.extraBytes = reader.SkipToEnd();
    return image;
}

DatabaseImage DecodeDatabase(std::span<const std::uint8_t> bytes, GameDatabase& db) {
    ByteReader reader(bytes);
    return DecodeDatabase(reader, db);
}

std::vector<std::uint8_t> EncodeDatabase(const GameDatabase& db) {
    ByteWriter writer;
    writer.Reserve(kDatabaseFileSize);
    VisitTables(writer, db);
    return writer.Take();
}

void RebuildNames(GameDatabase& db) {
    // Entry 0 of each table is a placeholder and keeps whatever it holds.
    Cp932CodeDecoder decoder;
    for (int number = 1; number < db.monsters.Size(); ++number)
        AppendDecodedNames(*db.monsters.Find(number), decoder);
    for (int number = 1; number < db.items.Size(); ++number)
        AppendDecodedNames(*db.items.Find(number), decoder);
}

std::string LoadGameDatabase(const std::filesystem::path& file, GameDatabase& db) {
    // The file is decoded as it is read, a window at a time: holding all of it at once would
    // double the memory the database takes while the game starts.
    constexpr std::size_t kReadWindow = 128 * 1024;
    FileReader input(file);
    ByteReader reader([&input](std::span<std::uint8_t> room) { return input.Read(room); },
                      kReadWindow);
    // Every field of every table is read (a short file reads as zeros), so the records are filled
    // in where they are, with nothing to clear first.
    const DatabaseImage image = DecodeDatabase(reader, db);
    RebuildNames(db);

    if (!input.Error().empty())
        return input.Error() + "\n";
    if (image.presentBytes == 0 && image.extraBytes == 0)
        return file.string() + " is missing or empty: the game has no content\n";
    if (image.missingBytes > 0) {
        return file.string() + " is " + std::to_string(image.missingBytes) +
               " bytes short: the missing tables read as zeros\n";
    }
    if (image.extraBytes > 0) {
        return file.string() + " has " + std::to_string(image.extraBytes) +
               " bytes after its last table\n";
    }
    return {};
}

FloorEncounterList BuildFloorEncounterList(const GameDatabase& db, int floor) {
    FloorEncounterList list;
    for (int row = 1; row < db.encounters.kRows; ++row) {
        if (db.encounters.At(row, EncounterColumn::kFloor) != floor)
            continue;
        if (static_cast<int>(list.entries.size()) < FloorEncounterList::kCapacity) {
            list.entries.push_back(db.encounters.At(row, EncounterColumn::kNumber));
        } else {
            ++list.overflow;
        }
    }
    return list;
}

}  // namespace zem

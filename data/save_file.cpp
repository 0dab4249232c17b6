/*
 * Turns a SaveState into the save file's bytes and back, and guards the writing of that file.
 * VisitSaveState lists the fields once, in file order, so ByteWriter and ByteReader share one
 * layout, while roster names travel only as name codes. SaveFile::Open reads the file, classifies
 * it and remembers its image when the file is whole. Save encodes the state, skips the write when
 * the file still matches the remembered image and stamp, and otherwise replaces the file and picks
 * whether the old file becomes the backup. Save does nothing until Open has run.
 */
#include "data/save_file.h"

#include <span>
#include <utility>

#include "core/binary_io.h"
#include "core/character_layout.h"
#include "data/file_bytes.h"
#include "data/name_codes.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

// Both names of a roster character travel in their codes: name A at 1..50, name B at 1..20. The
// string fields are written empty, so every save has the standard size.
template <typename Visit>
void ForEachName(Character& character, Visit visit) {
    visit(character.name, std::span<std::int16_t>(character.nameCodes), kNameLength);
    visit(character.altName, std::span<std::int16_t>(character.altNameCodes), kNameBLastPosition);
}

template <typename Io, typename State>
void VisitSaveState(Io& io, State& state) {
    // The order of these calls is the byte order of the file, so moving a line shifts every later
    // field. Every roster slot, slot 0 included, is visited.
    io("gameState", state.gameState);
    for (auto& character : state.roster)
        VisitFields(io, character);
    io("monsterKills", state.monsterKills);
    io("itemsObtained", state.itemsObtained);
    io("shopStock", state.shopStock);
}

}  // namespace

std::vector<std::uint8_t> EncodeSaveState(SaveState& state) {
    // Full copies of slots 1 and up, kept only to give back the names cleared below; slot 0 is
    // never touched.
    std::array<Character, kRosterSlots> withNames;
    Cp932CodeDecoder decoder;
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        Character& character = state.roster[slot];
        withNames[slot] = character;
        ForEachName(character,
                    [&decoder](std::string& text, std::span<std::int16_t> codes, int last) {
                        // Codes are rewritten only for a name the game changed, so that codes it
                        // cannot read back exactly (from another program, or damaged) survive a
                        // load and save untouched.
                        if (!text.empty() && text != DecodeNameCodes(codes, 1, last, decoder))
                            EncodeNameCodes(text, codes, 1, last);
                        // The name is cleared in `state` itself so the writer emits an empty
                        // string. The names are restored after writing, but any rewritten codes
                        // stay.
                        text.clear();
                    });
    }
    ByteWriter writer;
    writer.Reserve(kSaveFileSize);
    VisitSaveState(writer, state);
    // Puts the names back, so the caller's state reads as before apart from any codes just
    // rewritten.
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        Character& character = state.roster[slot];
        character.name = std::move(withNames[slot].name);
        character.altName = std::move(withNames[slot].altName);
    }
    return writer.Take();
}

void DecodeSaveState(const std::vector<std::uint8_t>& image, SaveState& state,
                     std::size_t& missingBytes) {
    // Slot 0 is copied out first because the reset below and the reader would both overwrite it.
    const Character workingRecord = state.roster[0];
    // Resetting first leaves zero in every field a short image does not reach, and makes each name
    // start empty for the appends below.
    state = SaveState{};
    ByteReader reader(image);
    VisitSaveState(reader, state);
    missingBytes = reader.MissingBytes();
    Cp932CodeDecoder decoder;
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        ForEachName(state.roster[slot],
                    [&decoder](std::string& text, std::span<std::int16_t> codes, int last) {
                        AppendNameCodes(text, codes, 1, last, decoder);
                    });
    }
    state.roster[0] = workingRecord;
}

// Appends to the whole name with no separator: "game.sav" becomes "game.sav.bak".
fs::path BackupPathOf(const fs::path& save) {
    fs::path backup = save;
    backup += ".bak";
    return backup;
}

std::string RestoreBackup(const fs::path& save) {
    std::string error;
    const std::vector<std::uint8_t> bytes = ReadFileBytes(BackupPathOf(save), error);
    if (!error.empty())
        return error;
    // Passes an empty backup path, the same result BackupToKeep gives when no backup is wanted;
    // the .bak file is only read here.
    return ReplaceFileAtomically(save, bytes, {});
}

bool HasWholeBackup(const fs::path& save) {
    std::error_code failure;
    const fs::path backup = BackupPathOf(save);
    // One error_code serves both calls. On failure, file_size returns the largest uintmax_t, which
    // would pass the size test, so the final !failure check is what rejects that case.
    return fs::is_regular_file(backup, failure) &&
           fs::file_size(backup, failure) >= kSaveFileSize && !failure;
}

std::string MoveAside(const fs::path& file, std::string_view suffix, fs::path& keptAs) {
    // Tries at most 100 names: the plain suffix first, then suffix2 through suffix100.
    constexpr int kMostKeptAside = 100;
    for (int number = 1; number <= kMostKeptAside; ++number) {
        keptAs = file;
        keptAs += std::string(suffix) + (number == 1 ? std::string() : std::to_string(number));
        std::error_code failure;
        // Uses symlink_status so that a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(keptAs, failure)))
            continue;
        fs::rename(file, keptAs, failure);
        if (failure)
            return "cannot move " + file.string() + " aside: " + failure.message();
        return {};
    }
    return "cannot move " + file.string() + " aside: too many older copies beside it";
}

namespace {

bool IsWriteProtected(const fs::path& file) {
    std::error_code failure;
    const fs::file_status status = fs::status(file, failure);
    // Only the owner's write bit counts; a status error or an absent file reads as not protected.
    return !failure && fs::exists(status) &&
           (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

SaveCondition ConditionOf(const fs::path& path, const std::string& readError, std::size_t imageSize,
                          std::size_t missingBytes) {
    std::error_code failure;
    // The checks run in this order: a read error wins, a missing file comes before an empty one,
    // and write protection comes before shortness, so a protected short file shows as
    // kWriteProtected.
    if (!readError.empty())
        return SaveCondition::kUnreadable;
    // An existing empty file has size 0 but does exist, so it falls through and ends as kShort.
    if (imageSize == 0 && !fs::exists(path, failure))
        return SaveCondition::kMissing;
    if (IsWriteProtected(path))
        return SaveCondition::kWriteProtected;
    return imageSize < kSaveFileSize || missingBytes > 0 ? SaveCondition::kShort
                                                         : SaveCondition::kWhole;
}

}  // namespace

std::string SaveFile::Open(const fs::path& path, SaveState& state) {
    path_ = path;
    open_ = true;
    std::string error;
    std::vector<std::uint8_t> image = ReadFileBytes(path, error, *calls_);
    const std::size_t size = image.size();
    std::size_t missing = 0;
    // Decoding runs whatever the condition, so `state` ends as zeros, apart from slot 0, for a
    // missing or unreadable file.
    DecodeSaveState(image, state, missing);
    condition_ = ConditionOf(path, error, size, missing);
    // Only a whole file's image is remembered. Any other condition leaves onDisk_ empty, so the
    // first Save always writes.
    Remember(condition_ == SaveCondition::kWhole ? std::move(image) : std::vector<std::uint8_t>{});
    switch (condition_) {
        case SaveCondition::kUnreadable:
            return error + "\n";
        case SaveCondition::kWriteProtected:
            return path.string() + " may not be written (its mode forbids it)\n";
        case SaveCondition::kShort:
            if (size == 0)
                return path.string() + " is empty\n";
            return path.string() + " is " + std::to_string(missing) +
                   " bytes short: the rest reads as zeros\n";
        case SaveCondition::kMissing:
        case SaveCondition::kWhole:
            break;
    }
    // Reached only for kMissing and kWhole. A longer file counts as whole, but its image never
    // equals a standard-size encoding, so the next Save rewrites it.
    if (size > kSaveFileSize)
        return path.string() + " is longer than a save file; the extra bytes are ignored\n";
    return {};
}

std::string SaveFile::Save(SaveState& state) {
    if (!open_)
        return {};
    // kUnreadable was fixed at Open, while write protection is checked again here because the
    // file's mode is read afresh.
    if (condition_ == SaveCondition::kUnreadable) {
        return "not saved: " + path_.string() +
               " could not be read when the game started, so it is left as it is";
    }
    if (IsWriteProtected(path_))
        return "not saved: " + path_.string() + " may not be written (its mode forbids it)";
    std::vector<std::uint8_t> image = EncodeSaveState(state);
    // Skipping needs three things: a remembered stamp, an identical image, and a file whose time
    // and size have not changed since. If anything else touched the file, it is written again.
    if (stamp_ && image == onDisk_ && StampOfFile() == stamp_)
        return {};
    const std::string error = ReplaceFileAtomically(path_, image, BackupToKeep(), *calls_);
    // After a failure the file may hold either save; the next save writes again.
    Remember(error.empty() ? std::move(image) : std::vector<std::uint8_t>{});
    return error;
}

std::optional<SaveFile::FileStamp> SaveFile::StampOfFile() const {
    std::error_code failure;
    FileStamp stamp;
    // The size is read only when the time was read, so a failure of either call gives no stamp.
    stamp.changed = fs::last_write_time(path_, failure);
    if (!failure)
        stamp.size = fs::file_size(path_, failure);
    if (failure)
        return std::nullopt;
    return stamp;
}

void SaveFile::Remember(std::vector<std::uint8_t> image) {
    onDisk_ = std::move(image);
    // An empty image gets no stamp, which keeps Save from ever skipping a write on the strength of
    // it.
    stamp_ = onDisk_.empty() ? std::nullopt : StampOfFile();
}

fs::path SaveFile::BackupPath() const {
    return BackupPathOf(path_);
}

fs::path SaveFile::BackupToKeep() const {
    std::error_code failure;
    const fs::path backup = BackupPath();
    // When there is no readable backup, the old save becomes the backup.
    const std::uintmax_t backupSize = fs::file_size(backup, failure);
    if (failure)
        return backup;
    const std::uintmax_t saveSize = fs::file_size(path_, failure);
    // A save smaller than the backup gets an empty path, so a short save never replaces a whole
    // backup: a 100-byte save against a 76,882-byte backup gives an empty path. If the save's size
    // cannot be read, the backup path is kept.
    return !failure && saveSize < backupSize ? fs::path() : backup;
}

}  // namespace zem

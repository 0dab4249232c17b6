#include "data/save_file.h"

#include <utility>

#include "core/binary_io.h"
#include "core/character_layout.h"
#include "data/file_bytes.h"
#include "data/name_codes.h"

namespace zem {
namespace {

constexpr int kNameLastPosition = kNameLength;

template <typename Io, typename State>
void VisitSaveState(Io& io, State& state) {
    io("gameState", state.gameState);
    for (auto& character : state.roster)
        VisitFields(io, character);
    io("monsterKills", state.monsterKills);
    io("itemsObtained", state.itemsObtained);
    io("shopStock", state.shopStock);
}

}  // namespace

std::vector<std::uint8_t> EncodeSaveState(SaveState& state) {
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        Character& character = state.roster[slot];
        // Codes are rewritten only for a name the game changed, so that codes it cannot read back
        // exactly (from another program, or damaged) survive a load and save untouched.
        if (!character.name.empty() &&
            character.name != DecodeNameCodes(character.nameCodes, 1, kNameLastPosition)) {
            EncodeNameCodes(character.name, character.nameCodes, 1, kNameLastPosition);
        }
    }
    // Names travel in the codes; the string fields are written empty.
    std::array<std::string, kRosterSlots> names;
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        names[slot] = std::exchange(state.roster[slot].name, {});
    }
    ByteWriter writer;
    VisitSaveState(writer, state);
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        state.roster[slot].name = std::move(names[slot]);
    }
    return writer.Take();
}

void DecodeSaveState(const std::vector<std::uint8_t>& image, SaveState& state,
                     std::size_t& missingBytes) {
    const Character workingRecord = state.roster[0];
    state = SaveState{};
    ByteReader reader(image);
    VisitSaveState(reader, state);
    missingBytes = reader.MissingBytes();
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        Character& character = state.roster[slot];
        character.name += DecodeNameCodes(character.nameCodes, 1, kNameLastPosition);
    }
    state.roster[0] = workingRecord;
}

std::string SaveFile::Open(const std::filesystem::path& path, SaveState& state) {
    path_ = path;
    open_ = true;
    std::string error;
    const std::vector<std::uint8_t> image = ReadFileBytes(path, error);
    std::size_t missing = 0;
    DecodeSaveState(image, state, missing);
    if (!error.empty())
        return error + "\n";
    if (!image.empty() && missing > 0) {
        return path.string() + " is " + std::to_string(missing) +
               " bytes short: the rest reads as zeros\n";
    }
    if (image.size() > kSaveFileSize) {
        return path.string() + " is longer than a save file; the extra bytes are ignored\n";
    }
    return {};
}

std::string SaveFile::Save(SaveState& state) {
    if (!open_)
        return {};
    return ReplaceFileAtomically(path_, EncodeSaveState(state), BackupPath());
}

std::filesystem::path SaveFile::BackupPath() const {
    std::filesystem::path backup = path_;
    backup += ".bak";
    return backup;
}

}  // namespace zem

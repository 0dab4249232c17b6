/*
 * Turns a hand-written TOML save source into a SaveState, and writes a state out as a real save
 * file. ReadSaveSource reads the top-level arrays with one TomlFieldReader, then hands the roster
 * array to ReadRoster. ReadRoster reads each [[roster]] table into a Character, using a reader of
 * its own for each entry. WriteSave goes through SaveFile, so writing follows the game's own
 * backup and replace rules.
 */
#include "data/save_source.h"

#include "core/character_layout.h"
#include "data/data_folder.h"
#include "data/name_codes.h"
#include "data/toml_source.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

// Slot 0 is not accepted in a source; indexes run from 1 to kRosterSlots - 1.
constexpr int kFirstAdventurerSlot = 1;
constexpr int kNameLastPosition = 50;

void ReadCharacter(const toml::table& source, const fs::path& file, SourceMap& sources,
                   SaveSource& save) {
    const auto index = EntryNumber(source, "index", kFirstAdventurerSlot, kRosterSlots - 1,
                                   {&save.errors, file, "roster", {}});
    if (!index)
        return;
    TomlFieldReader reader(source, {&save.errors, file, "roster", *index});
    reader.Claim("index");
    reader.Exclude("nameCodes", "names are given as text, in name");
    // Loading rebuilds only the first name from its codes; a second name as text would be lost.
    reader.Exclude("altName", "the save keeps no second name as text; give altNameCodes");
    Character character{};
    VisitFields(reader, character);
    // Without an explicit slot, the character's slot is its roster index, so index 4 gives slot 4.
    if (!reader.Has("slot"))
        character.slot = *index;
    StoreName(reader, "name", character.name, character.nameCodes, kNameLastPosition);
    // The text is rebuilt from the codes just stored, so it matches what loading the written save
    // would give.
    character.name = DecodeNameCodes(character.nameCodes, 1, kNameLastPosition);
    reader.ReportUnknownKeys();
    // One SourceMap is shared by the whole roster of the file, and only an entry that
    // RegisterEntry accepts is stored.
    if (RegisterEntry(sources, reader, *index))
        save.state.roster[*index] = std::move(character);
}

void ReadRoster(const toml::node& section, const fs::path& file, SaveSource& save) {
    const toml::array* entries = section.as_array();
    if (entries == nullptr || !entries->is_array_of_tables()) {
        EntryPlace{&save.errors, file, "save", {}}.Add(
            LineOf(section), "roster", "write each character as a [[roster]] table");
        return;
    }
    SourceMap sources;
    for (const toml::node& entry : *entries)
        ReadCharacter(*entry.as_table(), file, sources, save);
}

}  // namespace

SaveSource ReadSaveSource(const fs::path& file) {
    SaveSource save;
    const auto root = ParseSourceFile(file, save.errors);
    if (!root)
        return save;
    TomlFieldReader reader(*root, {&save.errors, file, "save", {}});
    reader("gameState", save.state.gameState);
    reader("monsterKills", save.state.monsterKills);
    reader("itemsObtained", save.state.itemsObtained);
    reader("shopStock", save.state.shopStock);
    if (const toml::node* roster = root->get("roster")) {
        // The key is claimed even when the roster is malformed, so it gets the roster's own error
        // rather than an unknown-key one.
        reader.Claim("roster");
        ReadRoster(*roster, file, save);
    }
    reader.ReportUnknownKeys();
    return save;
}

std::string WriteSave(SaveState state, const fs::path& file) {
    std::error_code failure;
    fs::create_directories(file.parent_path(), failure);
    if (failure)
        return "cannot create " + file.parent_path().string() + ": " + failure.message();
    // What the save already there holds does not matter; opening it only makes it the backup.
    SaveFile saveFile;
    SaveState replaced;
    // Open's result is ignored; the call only sets the path and condition that Save needs. An
    // unreadable or write-protected file at that path makes Save refuse to write.
    saveFile.Open(file, replaced);
    return saveFile.Save(state);
}

}  // namespace zem

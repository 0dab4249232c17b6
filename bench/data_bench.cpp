// Start-up and saving costs: reading the whole database, writing the save file, and the list of a
// floor's encounters that every floor change rebuilds.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/game_database.h"
#include "data/save_file.h"

namespace zem {
namespace {

// The database is encoded once, outside the timed loop. Every monster from number 1 up gets a
// non-zero name code before encoding. Each iteration decodes into a fresh database and rebuilds
// names, and reading monster 1's name keeps that work from being optimised away.
void DecodeWholeDatabase(benchmark::State& state) {
    GameDatabase source;
    for (int number = 1; number < source.monsters.Size(); ++number)
        source.monsters.Find(number)->nameCodes[1] = 0x0203;
    const std::vector<std::uint8_t> bytes = EncodeDatabase(source);
    for (auto _ : state) {
        GameDatabase db;
        DecodeDatabase(bytes, db);
        RebuildNames(db);
        benchmark::DoNotOptimize(db.monsters.Find(1)->name);
    }
}
BENCHMARK(DecodeWholeDatabase)->Unit(benchmark::kMillisecond);

void SaveToDisk(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zem-bench-save";
    // The folder is created under the system temp directory and removed after the run.
    std::filesystem::create_directories(folder);
    SaveState save;
    // Every roster slot from 1 gets its number and a name, so Save writes a filled roster.
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        save.roster[slot].slot = slot;
        save.roster[slot].name = "ぼうけんしゃ";
    }
    SaveFile file;
    file.Open(folder / "ZEM1.DAT", save);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.Save(save));
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMillisecond);

void FloorChange(benchmark::State& state) {
    GameDatabase db;
    // Each encounter row gets floor row % 21 + 1, so rows 6, 27, 48 and so on land on floor 7, the
    // floor the loop lists.
    for (int row = 1; row < db.encounters.kRows; ++row)
        db.encounters.At(row, EncounterColumn::kFloor) = row % 21 + 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildFloorEncounterList(db, 7));
}
BENCHMARK(FloorChange);

}  // namespace
}  // namespace zem

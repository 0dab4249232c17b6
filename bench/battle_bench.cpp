// The battle rules as the fight scene and the simulation run them: one round of four full groups
// against a party of six, and whole battles of the default floor-1 encounters fought by a new
// party.
#include <benchmark/benchmark.h>

#include <array>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_simulation.h"
#include "battle/data_warnings.h"
#include "battle/monster_list.h"
#include "battle/party_commands.h"
#include "battle/round.h"
#include "data/content_compiler.h"

namespace zem {
namespace {

// Nobody is asked anything in a round.
class NoPlayer final : public Ui {
  public:
    void Notice(std::string_view, std::string_view) override {}
    bool Confirm(std::string_view, std::string_view) override { return true; }
    std::string Input(std::string_view, std::string_view, std::string_view, int) override {
        return "";
    }
    int Select(const SelectionRequest&) override { return -1; }
    void ChooseSkills(Character&) override {}
};

// A new party of level 1, armed from the shop: two fighters and a thief in front, a priest and two
// mages behind.
std::vector<Character> NewParty() {
    struct Recruit {
        const char* name;
        std::int32_t classBit;
        std::array<std::int16_t, 6> stats;
        std::int32_t hp;
        std::int16_t weapon;
    };
    const Recruit recruits[] = {
        {"アレン", 1, {17, 8, 8, 15, 11, 9}, 15, 1}, {"ボルグ", 1, {18, 7, 9, 16, 9, 8}, 16, 1},
        {"カイ", 8, {12, 9, 8, 12, 17, 15}, 8, 11},  {"ディナ", 4, {12, 9, 17, 13, 10, 10}, 10, 15},
        {"エル", 2, {8, 17, 10, 10, 12, 11}, 5, 2},  {"フィオ", 2, {9, 18, 9, 11, 12, 12}, 5, 2},
    };
    std::vector<Character> party;
    for (const Recruit& recruit : recruits) {
        Character member;
        member.name = recruit.name;
        member.classBit = recruit.classBit;
        member.race = 1;
        member.level = 1;
        member.stats = recruit.stats;
        member.hp = member.maxHp = recruit.hp;
        member.attacks = 1;
        member.baseAC = member.ac = 9;
        member.items[1] = recruit.weapon;
        member.itemFlags[1] = 1;
        member.damageMultipliers.values.fill(1.0f);
        party.push_back(member);
    }
    return party;
}

// One round of "G)", every member fighting, against four groups of nine floor-1 monsters. Nobody
// can fall (everyone has hit points to spare), so every iteration is the same full round.
void OneRoundOfFourFullGroups(benchmark::State& state) {
    NoPlayer ui;
    SilentMusic music;
    auto game = std::make_unique<Game>(ui, music, 1);
    game->database = CompileContent(ZEM_CONTENT_DIR).database;
    game->maze.currentFloor = 1;
    game->party.number = 1;
    const std::vector<Character> party = NewParty();
    for (std::size_t index = 0; index < party.size(); ++index) {
        const auto slot = static_cast<std::int16_t>(index + 1);
        Character& member = game->roster()[slot];
        member = party[index];
        member.slot = slot;
        member.partyId = 1;
        member.floor = 1;
        member.hp = member.maxHp = 2'000'000'000;
        game->party.Join(slot);
    }
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (Character& monster : game->battle.monsterGroups[group]) {
            monster = *game->database.monsters.Find(group);
            monster.hp = monster.maxHp = 2'000'000'000;
            monster.identified = -1;
        }
        ListGroup(*game, group);
    }
    std::ostringstream problems;
    DataWarnings warnings(problems);
    Battle battle{*game, warnings};
    for (auto _ : state) {
        game->battle.round = 0;
        GiveNormalAutoCommands(*game);
        benchmark::DoNotOptimize(FightRound(battle));
    }
}
BENCHMARK(OneRoundOfFourFullGroups)->Unit(benchmark::kMicrosecond);

// Whole battles of each floor-1 encounter row, a thousand at a time, as `zemdata simulate` fights
// them; items per second are battles per second.
void FloorOneBattles(benchmark::State& state) {
    const GameDatabase database = CompileContent(ZEM_CONTENT_DIR).database;
    const std::vector<Character> party = NewParty();
    const int row = static_cast<int>(state.range(0));
    constexpr int kBattles = 1000;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const SimulationSummary summary =
            SimulateBattles(database, party, row, kBattles, seed++, std::cerr);
        benchmark::DoNotOptimize(summary.wins);
    }
    state.SetItemsProcessed(state.iterations() * kBattles);
}
BENCHMARK(FloorOneBattles)->DenseRange(1, 25)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zem

BENCHMARK_MAIN();

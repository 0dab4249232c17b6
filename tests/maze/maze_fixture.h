#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/invariants.h"
#include "maze/floor.h"
#include "maze/square_events.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/saved_game.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace zem::testing {

// Square events that answer as a test sets them, and write down every question with where the
// party stood and which way it faced: "OnSquare 1 (3,4) facing 2".
class ScriptedSquareEvents final : public SquareEvents {
  public:
    StepCheck beforeStep;
    int onSquare = kNoSquareEvent;
    int searchSquare = 0;
    int useItemHere = 0;
    // What the square's event does before it answers OnSquare.
    std::function<void(Game&)> onSquareAction;
    std::vector<std::string> calls;

    StepCheck BeforeStep(Game& game) override {
        Record("BeforeStep", game);
        return beforeStep;
    }
    int OnSquare(Game& game) override {
        Record("OnSquare", game);
        if (onSquareAction)
            onSquareAction(game);
        return onSquare;
    }
    int AfterBattle(Game& game) override {
        Record("AfterBattle", game);
        return 0;
    }
    int SearchSquare(Game& game) override {
        Record("SearchSquare", game);
        return searchSquare;
    }
    int UseItemHere(Game& game, int item) override {
        Record("UseItemHere " + std::to_string(item), game);
        return useItemHere;
    }
    // Every inhabitant knows the words of `answers`; the words asked are written down as
    // "3 こんにちは".
    std::optional<KeywordAnswer> AnswerKeyword(int inhabitant,
                                               std::string_view keyword) const override {
        askedWords.push_back(std::to_string(inhabitant) + " " + std::string(keyword));
        const auto answer = answers.find(std::string(keyword));
        return answer != answers.end() ? std::optional(answer->second) : std::nullopt;
    }
    std::map<std::string, KeywordAnswer> answers;
    mutable std::vector<std::string> askedWords;

  private:
    void Record(const std::string& handler, const Game& game) {
        const MazeState& maze = game.maze;
        calls.push_back(handler + " " + std::to_string(maze.currentFloor) + " (" +
                        std::to_string(maze.x) + "," + std::to_string(maze.y) + ") facing " +
                        std::to_string(maze.facing));
    }
};

// A party of group kGroup in the maze with a real save file. Monsters never come unless a test
// raises the encounter rate; the roll still counts the steps.
class MazeTest : public ::testing::Test {
  protected:
    static constexpr std::int16_t kGroup = 5;
    static constexpr std::int16_t kNorth = 0;
    static constexpr std::int16_t kEast = 1;
    static constexpr std::int16_t kSouth = 2;
    static constexpr std::int16_t kWest = 3;

    void SetUp() override {
        game.saveFile.Open(SavePath(), game.save);
        game.messages.Set(1060, "パーティーは全滅した");
        game.party.number = kGroup;
        Stand(3, 5, 5, kNorth);
    }
    void TearDown() override { EXPECT_EQ(CheckInvariants(game), ""); }

    // The party stands at (x, y) of `floor`, prepared, facing `facing`.
    void Stand(int floor, int x, int y, int facing) {
        MazeState& maze = game.maze;
        maze.currentFloor = static_cast<std::int16_t>(floor);
        LoadFloor(game);
        maze.x = maze.previousX = static_cast<std::int16_t>(x);
        maze.y = maze.previousY = static_cast<std::int16_t>(y);
        maze.facing = static_cast<std::int16_t>(facing);
        maze.encounterStepFactor = 0;
        maze.encounterBase = 0;
    }
    // A member of the party, marching last, at full health on the party's square.
    Character& Member(int slot, const std::string& name) {
        Character& member = PutCharacter(game, slot, name);
        member.floor = game.maze.currentFloor;
        member.posX = game.maze.x;
        member.posY = game.maze.y;
        member.partyId = kGroup;
        member.hp = member.maxHp = 10;
        game.party.Join(slot);
        member.partyPosition = static_cast<std::int16_t>(game.party.count);
        return member;
    }
    // The sides of square (x, y) of the current floor, as the movement rules read them.
    void SetSquare(int x, int y, std::int16_t walls, std::int16_t doors) {
        game.maze.floorWalls[x][y] = walls;
        game.maze.floorDoors[x][y] = doors;
    }
    // Square (x, y) of `floor` in the database.
    void SetPlanes(int floor, int x, int y, std::int16_t walls, std::int16_t doors) {
        game.database.maze.walls[MazePlanes::WallIndex(floor, x, y)] = walls;
        game.database.maze.doors[MazePlanes::WallIndex(floor, x, y)] = doors;
    }
    // The encounter chance becomes (steps x factor + base) in 1400, and the next roll shows
    // `face`.
    void NextEncounterRoll(std::int16_t factor, std::int16_t base, int face) {
        game.maze.encounterStepFactor = factor;
        game.maze.encounterBase = base;
        game.random.Script({Random::FaceDraw(face, 1400)});
    }
    std::vector<int> Members() const {
        return {game.party.Members().begin(), game.party.Members().end()};
    }

    std::filesystem::path SavePath() const { return folder / "ZEM1.DAT"; }
    bool Saved() const { return std::filesystem::exists(SavePath()); }
    SaveState Reload() const { return ReadSavedGame(SavePath()); }
    // The roster in play and the one in `saved`, for checks that hold for both.
    std::array<const Roster*, 2> Both(const SaveState& saved) const {
        return {&game.roster(), &saved.roster};
    }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
    ScriptedSquareEvents events;
};

}  // namespace zem::testing

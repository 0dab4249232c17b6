#pragma once

#include <gtest/gtest.h>

#include "data/save_file.h"
#include "game/invariants.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace zem::testing {

// A game in town with a real save file, for the rules of the town's menus.
class TownTest : public ::testing::Test {
  protected:
    void SetUp() override { game.saveFile.Open(SavePath(), game.save); }
    void TearDown() override { EXPECT_EQ(CheckInvariants(game), ""); }

    // A character of the town party, marching last.
    Character& Join(int slot, const std::string& name) {
        Character& member = PutCharacter(game, slot, name);
        member.floor = -1;
        member.partyId = game.party.number;
        game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
        member.partyPosition = static_cast<std::int16_t>(game.party.count);
        return member;
    }
    // A character left in the tower by group `group`.
    Character& LeftInTower(int slot, std::int16_t group, std::int16_t floor, std::int16_t x,
                           std::int16_t y, std::int16_t position) {
        Character& character = PutCharacter(game, slot, "塔" + std::to_string(slot));
        character.partyId = group;
        character.floor = floor;
        character.posX = x;
        character.posY = y;
        character.partyPosition = position;
        return character;
    }

    std::filesystem::path SavePath() const { return folder / "ZEM1.DAT"; }
    bool Saved() const { return std::filesystem::exists(SavePath()); }
    SaveState Reload() const {
        SaveState state;
        SaveFile file;
        file.Open(SavePath(), state);
        return state;
    }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

}  // namespace zem::testing

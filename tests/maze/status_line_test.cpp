/*
 * Checks BuildMazeStatusLine. Each line is the fixed key help kKeys, followed by one bracketed
 * mark per party magic in force and, with the compass, a newline and the facing letter. Building
 * the line also adds to magicFlags the magic that members' abilities 90 to 92 give. That magic
 * stays after the holder leaves the party.
 */
#include <gtest/gtest.h>

#include "game/invariants.h"
#include "maze/status_line.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::ScriptedUi;

constexpr std::string_view kKeys =
    "Ｅ)再編成　Ｉ）調べる　Ｓ）仲間を探す Ｕ）アイテムを使う\n"
    "Ｆ）何かを探す　Ｗ）ウィンドウ　Ｑ）冒険の中断　\n";

class StatusLineTest : public ::testing::Test {
  protected:
    // Every test must leave the game passing CheckInvariants, which returns an empty string when
    // all hold.
    void TearDown() override { EXPECT_EQ(CheckInvariants(game), ""); }

    // The line without the command keys, which every line starts with.
    std::string Marks() {
        const std::string line = BuildMazeStatusLine(game);
        EXPECT_TRUE(line.starts_with(kKeys)) << line;
        // min keeps substr from throwing when the line is shorter than kKeys. The failed
        // starts_with check has already reported it.
        return line.substr(std::min(kKeys.size(), line.size()));
    }
    Character& Member(int slot) {
        Character& member = testing::PutCharacter(game, slot, "仲間");
        // Pre-increment: members are numbered from 1, so the first member goes to members[1].
        game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
        return member;
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

TEST_F(StatusLineTest, MagicInForceIsMarkedAndTheCompassShowsTheFacing) {
    struct Case {
        std::int32_t magic;
        std::int16_t facing;
        std::string marks;
    };
    // Great protection shows the same mark as protection. Facings 0 to 3 show N, E, S and W.
    const Case cases[] = {
        {0, 0, ""},
        {PartyMagic::kIdentify, 0, "【識別】"},
        {PartyMagic::kLevitation | PartyMagic::kProtection, 0, "【浮遊】【保護】"},
        {PartyMagic::kGreatProtection, 0, "【保護】"},
        {PartyMagic::kCompass, 0, "\n≪Ｎ≫"},
        {PartyMagic::kCompass, 3, "\n≪Ｗ≫"},
        {PartyMagic::kIdentify | PartyMagic::kLevitation | PartyMagic::kGreatProtection |
             PartyMagic::kCompass,
         1, "【識別】【浮遊】【保護】\n≪Ｅ≫"},
        {0, 2, ""},  // the facing is only shown with the compass
    };
    for (const Case& c : cases) {
        game.maze.magicFlags = c.magic;
        game.maze.facing = c.facing;
        EXPECT_EQ(Marks(), c.marks) << c.magic << " facing " << c.facing;
        // With no ability holder in the party, building the line leaves the flags unchanged.
        EXPECT_EQ(game.maze.magicFlags, c.magic);
    }
}

TEST_F(StatusLineTest, AMembersAbilitiesAddTheirMagicForGood) {
    struct Case {
        int ability;
        std::int32_t magic;
        std::string marks;
    };
    const Case cases[] = {
        {90, PartyMagic::kLevitation, "【浮遊】"},
        {91, PartyMagic::kIdentify, "【識別】"},
        {92, PartyMagic::kCompass, "\n≪Ｓ≫"},
    };
    for (const Case& c : cases) {
        game.party = Party{};
        game.maze.magicFlags = 0;
        game.maze.facing = 2;
        Member(1);
        // Only the second member holds the ability.
        Member(2).abilities[c.ability] = 3;

        EXPECT_EQ(Marks(), c.marks) << c.ability;
        EXPECT_EQ(game.maze.magicFlags, c.magic) << c.ability;

        game.party = Party{};  // the holder gone, the magic stays until the party leaves
        EXPECT_EQ(Marks(), c.marks) << c.ability;
    }
}

}  // namespace
}  // namespace zem

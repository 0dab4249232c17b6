#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "battle/problem_sink.h"
#include "game/invariants.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"

namespace zem::testing {

// Keeps every problem the rules describe, in order.
class RecordingProblems final : public ProblemSink {
  public:
    void Report(std::string_view problem) override { problems.emplace_back(problem); }
    std::vector<std::string> problems;
};

// A battle on floor 1: a party joins with Member(), monsters stand where Monster() puts them, and
// every other monster slot is empty (marked dead, as a battle's setup leaves it).
class BattleTest : public ::testing::Test {
  protected:
    BattleTest() {
        game.maze.currentFloor = 1;
        game.party.number = 1;
        for (MonsterGroup& group : game.battle.monsterGroups) {
            for (Character& slot : group)
                slot.conditions = Condition::kDead;
        }
    }
    void TearDown() override { EXPECT_EQ(CheckInvariants(game), ""); }

    // A level-5 fighter with 20 of 30 hit points and every attribute at 10, marching last.
    Character& Member(const std::string& name) {
        const int slot = game.party.count + 1;
        Character& member = PutCharacter(game, slot, name);
        member.level = 5;
        member.hp = 20;
        member.maxHp = 30;
        member.stats.fill(10);
        member.damageMultipliers.values.fill(1.0f);
        member.floor = 1;
        member.partyId = game.party.number;
        game.party.Join(slot);
        member.partyPosition = static_cast<std::int16_t>(game.party.count);
        return member;
    }

    // Monster number 7 of level 3 with 10 of 10 hit points, worth 100 experience and 50 gold.
    Character& Monster(int group, int slot, const std::string& name) {
        Character& monster = game.battle.monsterGroups[group][slot];
        monster = Character{};
        monster.slot = 7;
        monster.name = name;
        monster.sex = 4;
        monster.level = 3;
        monster.hp = 10;
        monster.maxHp = 10;
        monster.experience = 100;
        monster.gold = 50;
        monster.stats.fill(10);
        monster.damageMultipliers.values.fill(1.0f);
        return monster;
    }

    // The draw that makes roll(1, 100, 0) show `face`.
    static double Percent(int face) { return Random::FaceDraw(face, 100); }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
    RecordingProblems problems;
};

}  // namespace zem::testing

#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle.h"
#include "battle/fighters.h"
#include "battle/problem_sink.h"
#include "game/invariants.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"

namespace zem {

// How a failed check names a fighter.
inline void PrintTo(const Fighter& fighter, std::ostream* out) {
    *out << (fighter ? fighter->name : "nobody") << " (group " << fighter.group << ", place "
         << fighter.place << ")";
}

}  // namespace zem

namespace zem::testing {

// Keeps every problem the rules describe, in order.
class RecordingProblems final : public ProblemSink {
  public:
    void Report(std::string_view problem) override { problems.emplace_back(problem); }
    std::vector<std::string> problems;
};

// A party in the maze of floor 1 facing monsters that a test places itself, with scripted dice.
// Members and monsters start plain: no abilities, resistances or effects, damage taken whole, so
// that each test states only what it is about. Every monster slot nobody fills is empty (marked
// dead, as a battle's setup leaves it).
class BattleTest : public ::testing::Test {
  protected:
    BattleTest() {
        game.maze.currentFloor = 1;
        game.party.number = 1;
        EmptyGroups();
    }
    void TearDown() override {
        EXPECT_EQ(CheckInvariants(game), "");
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u) << "scripted draws left unused";
    }

    // A fighter of level 1 with 20 of 20 hit points, one swing and every attribute at 10, joining
    // the party at the back.
    Character& Member(const std::string& name) {
        const int slot = game.party.count + 1;
        Character& member = PutCharacter(game, slot, name);
        member.floor = 1;
        member.partyId = game.party.number;
        member.hp = member.maxHp = 20;
        member.attacks = 1;
        member.stats.fill(10);
        member.damageMultipliers.values.fill(1.0f);
        game.party.Join(slot);
        member.partyPosition = static_cast<std::int16_t>(game.party.count);
        return member;
    }

    // A monster of its own, not of the database, in `slot` of `group`: number 7, level 3, 10 of
    // 10 hit points, worth 100 experience and 50 gold.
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

    // Monster `number` of the database: level 1, 5 hit points (1d1 + 4), one swing of 1d1, a
    // group of exactly `groupSize`, physical attacks on every d20.
    Character& MonsterKind(int number, const std::string& name, int groupSize = 1) {
        Character& monster = *game.database.monsters.Find(number);
        monster = Character{};
        monster.slot = number;
        monster.name = name;
        monster.altName = name + "?";
        monster.sex = 4;
        monster.level = 1;
        monster.hpDice = {1, 1, 4};
        monster.damageDice = {1, 1, 0};
        monster.groupDice = {1, 1, static_cast<std::int16_t>(groupSize - 1)};
        monster.attacks = 1;
        monster.stats = {10, 10, 10, 10, 10, 10};
        monster.experience = 10;
        monster.gold = 4;
        for (int entry = 1; entry <= 20; ++entry)
            monster.actionTable[entry] = 1;
        monster.damageMultipliers.values.fill(1.0f);
        return monster;
    }

    // Puts a live copy of monster `number` into `slot` of `group` and lists the group.
    Fighter Place(int group, int slot, int number) {
        MonsterGroup& monsters = game.battle.monsterGroups[group];
        const Character& kind = *game.database.monsters.Find(number);
        monsters[0] = kind;
        monsters[0].identified = -1;
        monsters[slot] = kind;
        monsters[slot].identified = -1;
        monsters[slot].hp = monsters[slot].maxHp = 5;
        game.battle.listedGroups[group] = true;
        return MonsterFighter(game, group, slot);
    }

    // Marks every slot of every group empty, as a battle's start does.
    void EmptyGroups() {
        for (MonsterGroup& group : game.battle.monsterGroups) {
            for (Character& slot : group) {
                slot = Character{};
                slot.conditions = Condition::kDead;
            }
        }
        game.battle.listedGroups.fill(false);
    }

    // Entry `entry` becomes a level-1 mage spell that may be cast in battle and by monsters, with
    // its own number equal to its entry.
    SpellDef& DefineSpell(int entry, const std::string& name, int effect, int targetType,
                          std::array<std::int16_t, 3> dice = {}, int element = 0) {
        SpellDef& spell = game.database.spells.Records()[static_cast<std::size_t>(entry)];
        spell.number = static_cast<std::int16_t>(entry);
        spell.name = name;
        spell.school = 0;
        spell.level = 1;
        spell.effect = static_cast<std::int16_t>(effect);
        spell.targetType = static_cast<std::int16_t>(targetType);
        spell.element = static_cast<std::int16_t>(element);
        spell.flags = SpellFlag::kInBattle | SpellFlag::kMonsters;
        spell.dice = dice;
        return spell;
    }

    Fighter At(int position) { return PartyFighter(game, position); }

    void Script(std::initializer_list<double> draws) { game.random.Script(draws); }

    // The draw that shows `face` on a die of `sides`, and on the percentile die.
    static double Face(int face, int sides) { return Random::FaceDraw(face, sides); }
    static double Percent(int face) { return Random::FaceDraw(face, 100); }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
    RecordingProblems problems;
    Battle battle{game, problems};
};

}  // namespace zem::testing

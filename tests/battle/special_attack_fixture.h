#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/special_attacks.h"
#include "tests/battle/battle_fixture.h"

namespace zem::testing {

using Draws = std::vector<double>;

inline Draws operator+(Draws a, const Draws& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The same draws `times` over.
inline Draws Times(int times, const Draws& draws) {
    Draws all;
    for (int time = 0; time < times; ++time)
        all = all + draws;
    return all;
}

// One row of a special attack: what it is about, the code, what the test sets up before, the
// draws the dice show, the texts the player reads and what must hold afterwards.
struct AttackRow {
    const char* what;
    int code;
    std::function<void()> setUp;
    Draws draws;
    std::vector<std::string> texts;
    std::function<void()> check;
};

// Four members, 一 二 三 in the front row and 四 behind, each with 30 of 40 hit points, facing
// one monster, 魔物, in group 1: 40 of 60 hit points, damage dice 2d6+1, three swings, every
// attribute 10. The party's identify magic is on, so that summoned groups draw no die for it.
class SpecialAttackTest : public BattleTest {
  protected:
    static constexpr const char* kNames[] = {"一", "二", "三", "四"};

    void SetUp() override { Reset(); }

    void Reset() {
        EmptyGroups();
        for (int slot = 1; slot < kRosterSlots; ++slot)
            game.roster()[slot] = Character{};
        game.party.Clear();
        game.party.number = 1;
        game.battle.partyLingering = {};
        game.battle.partyShields = {};
        game.battle.totals = {};
        game.maze.magicFlags = PartyMagic::kIdentify;
        game.maze.x = 5;
        game.maze.y = 6;
        for (const char* name : kNames) {
            Character& member = Member(name);
            member.hp = 30;
            member.maxHp = 40;
            member.level = 10;
        }
        Character& monster = Monster(1, 1, "魔物");
        monster.hp = 40;
        monster.maxHp = 60;
        monster.damageDice = {2, 6, 1};
        monster.attacks = 3;
        game.battle.monsterGroups[1][0] = monster;
        game.battle.listedGroups[1] = true;
    }

    Character& Victim(int position) { return *At(position); }
    Character& Attacker() { return game.battle.monsterGroups[1][1]; }

    // Runs a row: the attack of 魔物 with the row's dice, then the row's checks.
    void Run(const AttackRow& row) {
        SCOPED_TRACE(std::to_string(row.code) + ": " + row.what);
        Reset();
        if (row.setUp)
            row.setUp();
        Script(row.draws);
        MonsterSpecialAttack(battle, MonsterFighter(game, 1, 1), row.code);
        EXPECT_EQ(battle.TakeTexts(), row.texts);
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u) << "draws left unused";
        EXPECT_EQ(CheckInvariants(game), "");
        if (row.check)
            row.check();
    }

    void Script(const Draws& draws) { game.random.Script(draws); }

    // Draws that pick: an able member (or any member) of the four; one of the front three.
    static Draws Pick(int position) { return {Face(position, 4)}; }
    static Draws PickFront(int position) { return {Face(position, 3)}; }
    // One die.
    static Draws Die(int face, int sides) { return {Face(face, sides)}; }
    // 魔物's damage dice showing `a` and `b` (2d6+1 = a + b + 1).
    static Draws Dice(int a, int b) { return {Face(a, 6), Face(b, 6)}; }
    // A resistance roll on a resistance of 0: two percentile dice, and it always lands.
    static Draws Lands() { return {Percent(50), Percent(50)}; }
    // An effect with the luck check that takes: the chance die, a luck die of 50 (luck is 10)
    // and a resistance roll that lands.
    static Draws Takes(int chanceFace = 1) {
        return Draws{Percent(chanceFace), Face(50, 50)} + Lands();
    }
    // An effect whose chance die fails.
    static Draws Fails(int chanceFace) { return {Percent(chanceFace)}; }

    // What the player reads: 魔物 and the attack's text, then a victim's line.
    static std::string Said(const std::string& text, const std::string& line) {
        return "魔物" + text + "\n" + line;
    }
    // A victim of 30 hit points losing `amount` of them (dying at 30 or more).
    static std::string Hurt(const std::string& text, const std::string& name, int amount,
                            int hp = 30) {
        std::string line = name + "は\n" + std::to_string(amount) + "のダメージをうけた";
        if (amount >= hp)
            line += "\n" + name + "は\n死んだ・・・";
        return Said(text, line);
    }
    // The same line for each of the four members.
    static std::vector<std::string> ForAll(
        const std::function<std::string(const std::string&)>& line) {
        std::vector<std::string> lines;
        for (const char* name : kNames)
            lines.push_back(line(name));
        return lines;
    }
    static std::vector<std::string> EachMember(
        const std::function<std::vector<std::string>(const std::string&)>& lines) {
        std::vector<std::string> all;
        for (const char* name : kNames) {
            const std::vector<std::string> more = lines(name);
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    }
    static std::vector<std::string> Join(std::vector<std::string> a,
                                         const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

}  // namespace zem::testing

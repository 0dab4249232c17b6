#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/random.h"
#include "tests/maze/maze_fixture.h"

namespace zem::testing {

// The draw that shows `face` on a die of `sides`.
inline double Face(int face, int sides) {
    return Random::FaceDraw(face, sides);
}

// `count` draws that each show `face` on a die of `sides`.
inline std::vector<double> Faces(int face, int sides, int count) {
    return std::vector<double>(static_cast<std::size_t>(count), Face(face, sides));
}

// A resistance roll against values of 0 that does not resist: two rolls of 1d100.
inline std::vector<double> NotResisted() {
    return Faces(50, 100, 2);
}

inline std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const std::vector<double>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A party of two in the maze: アキラ (slot 1, first, the opener; a chaotic man) and ベス (slot
// 2; a lawful woman), both level 4 with 20 of 20 HP and a luck of 20.
class TrapTest : public MazeTest {
  public:
    // The table cases reach the party and the game through the fixture.
    using MazeTest::Both;
    using MazeTest::game;
    using MazeTest::Reload;
    using MazeTest::ui;

    static constexpr int kOpener = 1;
    static constexpr int kSecond = 2;

    void SetUp() override {
        MazeTest::SetUp();
        Prepare(Member(kOpener, "アキラ"), 1, 4);
        Prepare(Member(kSecond, "ベス"), 2, 1);
    }

    static void Prepare(Character& member, std::int16_t sex, std::int16_t alignment) {
        member.sex = sex;
        member.alignment = alignment;
        member.level = 4;
        member.hp = member.maxHp = 20;
        member.stats = {10, 10, 10, 10, 10, 20};
        member.age = 20;
        member.gold = 500;
        member.deaths = 3;
        member.marks = 100;
        member.walked = 320;
    }

    Character& Opener() { return game.roster()[kOpener]; }
    Character& Second() { return game.roster()[kSecond]; }

    // Item `number` named as given, with its unidentified name.
    ItemDef& Item(int number, const std::string& name) {
        ItemDef& item = *game.database.items.Find(number);
        item.name = name;
        item.altName = "？" + name;
        item.kind = 1;
        return item;
    }

    // Every notice after the first `skip` calls.
    std::vector<std::string> NoticesFrom(std::size_t skip) const {
        const std::vector<std::string>& calls = ui.Calls();
        return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(skip, calls.size())),
                calls.end()};
    }
};

}  // namespace zem::testing

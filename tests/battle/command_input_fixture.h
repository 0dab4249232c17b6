/*
 * Shared setup for the command-input tests: four members, one slime in each of groups 1 to 4, and
 * a bow of reach 2 and a lance of reach 3. Hold puts either weapon in a member's main hand.
 * DefendUpTo walks the input forward by having each earlier member defend. Tests clear a hand
 * again with Hold(position, 0).
 */
#pragma once

#include "battle/command_input.h"
#include "tests/battle/battle_fixture.h"

namespace zem::testing {

constexpr int kBow = 40;    // range 2
constexpr int kLance = 42;  // range 3
constexpr std::int16_t kMainHand = 1;
constexpr int kSlime = 70;

// Four members facing one monster in each of groups 1..4.
class CommandInputTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* name : {"一郎", "二郎", "三郎", "四郎"})
            Member(name);
        MonsterKind(kSlime, "スライム");
        for (int group = 1; group <= 4; ++group)
            Place(group, 1, kSlime);
        Weapon(kBow, 2);
        Weapon(kLance, 3);
    }
    void Weapon(int item, std::int16_t range) {
        ItemDef& weapon = *game.database.items.Find(item);
        weapon.kind = 1;
        weapon.range = range;
    }
    void Hold(int position, int item) {
        // Only slot 1 is used, so holding item 0 empties the hand between cases of a table test.
        At(position)->items[1] = static_cast<std::int16_t>(item);
        At(position)->itemFlags[1] = kMainHand;
    }
    ItemDef& Item(int item) { return *game.database.items.Find(item); }
    // Gives members 1..position-1 "P)身を守る" so that `position` is asked.
    void DefendUpTo(CommandInput& input, int position) {
        // The ASSERT_EQ inside this helper only returns from the helper, not from the test, so the
        // calling test keeps running after a failure here.
        while (input.Position() < position)
            ASSERT_EQ(input.PressLetter('P'), InputAnswer{});
    }
    // Builds the answer that tells the scene to show a message, as when a target is out of reach.
    static InputAnswer Notice(const char* text) { return {InputNext::kNotice, text}; }
};

}  // namespace zem::testing

/*
 * Checks CommandMenu, which lists the letter lines offered to a member at a given party position,
 * and the fixed PastLastMemberMenu. The table test applies one setup to a member, compares the
 * menu's letters in order, then restores the member. The cases show where each line comes from: F
 * depends on row, weapon reach and flying, and A replaces F while hiding. K, H, J, W, Z, I, S and
 * D come from abilities, race or known spells. The first position ends with E, O and L, where the
 * others end with B.
 */
#include "battle/command_menu.h"

#include <functional>

#include "core/abilities.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

constexpr int kBow = 40;    // range 2
constexpr int kSword = 41;  // range 1
constexpr std::int16_t kMainHand = 1;

// Four members, so that both rows and the first position can be asked about.
class CommandMenuTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* name : {"一", "二", "三", "四"})
            Member(name);
        Weapon(kBow, 2);
        Weapon(kSword, 1);
    }
    void Weapon(int item, std::int16_t range) {
        ItemDef& weapon = *game.database.items.Find(item);
        weapon.kind = 1;
        weapon.range = range;
    }
    // Slot and flags are explicit so that cases can put a weapon in another slot, mark it
    // unidentified, or use off-hand flag 2.
    static void Hold(Character& member, int slot, int item, std::int16_t flags) {
        member.items[slot] = static_cast<std::int16_t>(item);
        member.itemFlags[slot] = flags;
    }
    // The letters of the menu, in order.
    std::string Letters(int position) {
        std::string letters;
        // The position is passed apart from the member because the row and first-position rules
        // depend on it.
        for (const CommandLine& line : CommandMenu(game, *At(position), position))
            letters += line.letter;
        return letters;
    }
};

// Positions 1 and 2 count as front row and 4 as back row here. A back-row member gets F only from
// an identified reach-2 weapon held with the main-hand flag, in any slot, and never while flying.
// Melee weapons change neither row.
TEST_F(CommandMenuTest, EachRuleAddsItsLineInTheMenusOrder) {
    using Setup = std::function<void(Character&)>;
    const struct {
        const char* rule;
        int position;
        Setup setup;
        const char* letters;
    } cases[] = {
        {"plain front row", 2, [](Character&) {}, "FPURTB"},
        {"first position", 1, [](Character&) {}, "FPURTEOL"},
        {"front row, melee weapon", 2, [](Character& m) { Hold(m, 1, kSword, kMainHand); },
         "FPURTB"},
        {"front row fly", 2, [](Character& m) { m.conditions = Condition::kFly; }, "PURTB"},
        {"front row thief", 2, [](Character& m) { m.abilities[Ability::kSteals] = 1; }, "FKPURTB"},
        {"hidden", 2, [](Character& m) { m.conditions = Condition::kHiding; }, "APURTB"},
        {"hidden, steals while hidden", 2,
         [](Character& m) {
             // Hiding alone gives A. K appears while hiding only with kStealsWhileHidden, since
             // the next case shows that kSteals adds nothing then.
             m.conditions = Condition::kHiding;
             m.abilities[Ability::kStealsWhileHidden] = 1;
         },
         "AKPURTB"},
        {"hidden thief without the hidden steal", 2,
         [](Character& m) {
             m.conditions = Condition::kHiding;
             m.abilities[Ability::kSteals] = 1;
         },
         "APURTB"},
        {"back row, no weapon", 4, [](Character&) {}, "PURTB"},
        {"back row, melee weapon", 4, [](Character& m) { Hold(m, 1, kSword, kMainHand); }, "PURTB"},
        {"back row, range 2", 4, [](Character& m) { Hold(m, 3, kBow, kMainHand); }, "FPURTB"},
        {"back row, two range-2 weapons in the main hand", 4,
         [](Character& m) {
             // Two qualifying weapons still give a single F line.
             Hold(m, 1, kBow, kMainHand);
             Hold(m, 2, kBow, kMainHand);
         },
         "FPURTB"},
        {"back row, range 2 not identified", 4,
         [](Character& m) { Hold(m, 1, kBow, kMainHand | ItemFlag::kUnidentified); }, "PURTB"},
        {"back row, range 2 in the off hand", 4, [](Character& m) { Hold(m, 1, kBow, 2); },
         "PURTB"},
        {"back row fly with range 2", 4,
         [](Character& m) {
             // Flying removes F even when the weapon has the reach.
             Hold(m, 1, kBow, kMainHand);
             m.conditions = Condition::kFly;
         },
         "PURTB"},
        {"hides", 2, [](Character& m) { m.abilities[Ability::kHides] = 1; }, "FPHURTB"},
        {"searches", 2, [](Character& m) { m.abilities[Ability::kSearchesPockets] = 1; },
         "FPJURTB"},
        {"sees through", 2, [](Character& m) { m.abilities[Ability::kSeesThrough] = 1; },
         "FPWURTB"},
        {"throws coins", 2, [](Character& m) { m.abilities[Ability::kThrowsCoins] = 1; },
         "FPZURTB"},
        {"breathing race", 2, [](Character& m) { m.race = 64; }, "FPIURTB"},
        {"another race", 2, [](Character& m) { m.race = 32; }, "FPURTB"},
        {"mage spell 1", 2, [](Character& m) { m.spellsKnown[SpellKnownIndex(0, 1, 1)] = -1; },
         "FPSURTB"},
        {"priest spell 2", 2, [](Character& m) { m.spellsKnown[SpellKnownIndex(1, 1, 2)] = -1; },
         "FPSURTB"},
        {"alchemy spell 3", 2, [](Character& m) { m.spellsKnown[SpellKnownIndex(2, 1, 3)] = -1; },
         "FPSURTB"},
        {"only the fourth spell of level 1", 2,
         [](Character& m) { m.spellsKnown[SpellKnownIndex(0, 1, 4)] = -1; }, "FPURTB"},
        {"only a level-2 spell", 2,
         [](Character& m) { m.spellsKnown[SpellKnownIndex(0, 2, 1)] = -1; }, "FPURTB"},
        {"dispels", 2, [](Character& m) { m.abilities[Ability::kDispels] = 1; }, "FPDURTB"},
        {"dispels too", 2, [](Character& m) { m.abilities[Ability::kDispelsToo] = 1; }, "FPDURTB"},
        {"everything at the first position", 1,
         [](Character& m) {
             // With every ability, race 64 and one spell, the first position shows each line in
             // the menu's fixed order.
             for (int ability : {Ability::kSteals, Ability::kHides, Ability::kSearchesPockets,
                                 Ability::kSeesThrough, Ability::kThrowsCoins, Ability::kDispels})
                 m.abilities[ability] = 1;
             m.race = 64;
             // Any of the first three level-1 spells of the three spell kinds adds S. The table
             // shows that a fourth level-1 spell or a level-2 spell alone does not.
             m.spellsKnown[SpellKnownIndex(0, 1, 1)] = -1;
         },
         "FKPHJWZISDURTEOL"},
    };
    for (const auto& c : cases) {
        Character& member = *At(c.position);
        // The member is copied before the setup and restored after it so that cases stay
        // independent.
        const Character before = member;
        c.setup(member);

        EXPECT_EQ(Letters(c.position), c.letters) << c.rule;

        member = before;
    }
}

TEST_F(CommandMenuTest, TheLinesReadAsTheMenuShowsThem) {
    Character& member = *At(1);
    for (int ability : {Ability::kSteals, Ability::kHides, Ability::kSearchesPockets,
                        Ability::kSeesThrough, Ability::kThrowsCoins, Ability::kDispels})
        member.abilities[ability] = 1;
    member.race = 64;
    member.spellsKnown[SpellKnownIndex(0, 1, 1)] = -1;

    const std::vector<CommandLine> first = CommandMenu(game, member, 1);
    const std::vector<CommandLine> second = CommandMenu(game, *At(2), 2);

    std::vector<std::string> texts;
    for (const CommandLine& line : first)
        texts.push_back(line.text);
    // Each text is the letter, a ')' and a label whose characters are spaced with full-width
    // spaces. J)探る is the only label shown unspaced.
    EXPECT_EQ(
        texts,
        (std::vector<std::string>{
            "F)戦　う", "K)盗　む", "P)身　を　守　る", "H)隠　れ　る", "J)探る", "W)み　ぬ　く",
            "Z)ぜ　に　な　げ", "I)ブ　レ　ス", "S)呪　文　を　唱　え　る", "D)呪　い　を　解　く",
            "U)ア　イ　テ　ム　を　使　う", "R)逃　げ　る", "T)ス　テ　ー　タ　ス", "E)再　編　成",
            "O)ノ　ー　マ　ル　オ　ー　ト", "L)リ　ピ　ー　ト　オ　ー　ト"}));
    EXPECT_EQ(second.back(), (CommandLine{'B', "B)戻　る"}));
    // Member 3 is made to hide so that its menu's first line is A, which takes the place of F.
    const CommandLine surprise = [&] {
        At(3)->conditions = Condition::kHiding;
        return CommandMenu(game, *At(3), 3).front();
    }();
    EXPECT_EQ(surprise, (CommandLine{'A', "A)奇　襲"}));
}

// Past the last member the menu is always the same three lines: G to start the round, B to go
// back, C to start over.
TEST_F(CommandMenuTest, PastTheLastMemberTheRoundCanStartOrTheInputGoBackOrStartOver) {
    EXPECT_EQ(PastLastMemberMenu(),
              (std::vector<CommandLine>{
                  {'G', "G)戦　闘　開　始"}, {'B', "B)戻　る"}, {'C', "C)や　り　直　す"}}));
}

}  // namespace
}  // namespace zem

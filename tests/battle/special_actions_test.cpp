#include "battle/special_actions.h"

#include "battle/party_commands.h"
#include "core/abilities.h"
#include "core/class_bits.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

constexpr std::int32_t kUndead = 2;
constexpr std::int32_t kDemon = 1024;

class SpecialActionsTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        actor = &Member("一");
        actor->level = 1;
    }
    // Monsters of one kind fill slots 1.. of group 1, the first also standing as the group's
    // template.
    void Group(int count, std::int32_t classBit, bool identified) {
        for (int slot = 1; slot <= count; ++slot) {
            Character& monster = Monster(1, slot, "ゾンビ");
            monster.classBit = classBit;
            monster.identified = identified ? -1 : 0;
        }
        game.battle.monsterGroups[1][0] = game.battle.monsterGroups[1][1];
        game.battle.listedGroups[1] = true;
    }
    std::vector<std::string> Act(std::int16_t action) {
        GiveCommand(*actor, {action, 1, 0, 0});
        CarryOutSpecialAction(battle, 1);
        return battle.TakeTexts();
    }

    Character* actor = nullptr;
};

// Hiding takes a d100 below a die of level + agility + luck, plus 15 for a ninja and 5 for the
// rest.
TEST_F(SpecialActionsTest, HidingNeedsTheHundredDieBelowTheChance) {
    struct Row {
        std::int32_t classBit;
        int hundredDie;
        bool hides;
    };
    // The chance die shows 10 of 21 (level 1, agility 10, luck 10): 15, or 25 for a ninja.
    const Row rows[] = {
        {1, 14, true}, {1, 15, false}, {ClassBit::kNinja, 24, true}, {ClassBit::kNinja, 25, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hundredDie);
        actor->classBit = row.classBit;
        actor->conditions = 0;
        game.random.Script({Random::FaceDraw(10, 21), Random::FaceDraw(row.hundredDie, 100)});
        EXPECT_EQ(Act(ActionCode::kHide),
                  std::vector<std::string>{row.hides ? "一は影に隠れた"
                                                     : "一は隠れることが出来なかった"});
        EXPECT_EQ(Has(*actor, Condition::kHiding), row.hides);
    }
}

// Each living monster of the group is paid 4 dice of the thrower's level while the purse holds
// more than that; a throw it cannot pay for hurts nobody but is still told. A monster brought to
// 0 dies and counts for the thrower. The thrower comes out of hiding.
TEST_F(SpecialActionsTest, CoinsHurtWhileThePurseHoldsOut) {
    Group(3, 1, true);
    game.battle.monsterGroups[1][1].hp = 8;
    game.battle.monsterGroups[1][2].conditions = Condition::kDead;
    actor->level = 2;
    actor->gold = 10;
    actor->conditions = Condition::kHiding;
    const double two = Random::FaceDraw(2, 2);
    const double one = Random::FaceDraw(1, 2);
    game.random.Script({two, two, two, two, one, one, one, one});

    EXPECT_EQ(Act(ActionCode::kThrowCoins),
              (std::vector<std::string>{
                  "一はぜにを投げた！\nゾンビは\n8のダメージをうけた\nゾンビは\n死んだ・・・",
                  "一はぜにを投げた！\nゾンビは\n0のダメージをうけた"}));
    EXPECT_EQ(actor->gold, 2.0f);
    EXPECT_TRUE(IsDead(game.battle.monsterGroups[1][1]));
    EXPECT_EQ(game.battle.monsterGroups[1][3].hp, 10);
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_FALSE(Has(*actor, Condition::kHiding));
}

// A dispel needs the group identified, a level no lower than the monsters' and the ability of
// their type (28 for the undead, 26 for demons); then each monster fades on a piety die above 6,
// leaving no reward.
TEST_F(SpecialActionsTest, DispelWorksOnlyOnWhatTheActorMayDispel) {
    struct Row {
        const char* what;
        std::int32_t classBit;
        int ability;
        bool identified;
        std::int32_t level;
        bool works;
    };
    const Row rows[] = {
        {"undead with 28", kUndead, Ability::kDispelsToo, true, 3, true},
        {"demons with 26", kDemon, Ability::kDispels, true, 3, true},
        {"undead with 26 only", kUndead, Ability::kDispels, true, 3, false},
        {"demons with 28 only", kDemon, Ability::kDispelsToo, true, 3, false},
        {"another type", 1, Ability::kDispelsToo, true, 3, false},
        {"unidentified", kUndead, Ability::kDispelsToo, false, 3, false},
        {"a level below the monsters'", kUndead, Ability::kDispelsToo, true, 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EmptyGroups();
        Group(2, row.classBit, row.identified);
        actor->abilities.fill(0);
        actor->abilities[row.ability] = 1;
        actor->level = row.level;
        if (row.works)  // piety 10: a die of 6 + 1 fades the first, 5 + 1 keeps the second
            game.random.Script({Random::FaceDraw(6, 10), Random::FaceDraw(5, 10)});

        const std::vector<std::string> texts = Act(ActionCode::kDispel);

        EXPECT_EQ(texts,
                  std::vector<std::string>{row.works ? "一は\n1体のモンスターをディスペルした"
                                                     : "一は呪いを解けなかった"});
        EXPECT_EQ(IsDead(game.battle.monsterGroups[1][1]), row.works);
        EXPECT_FALSE(IsDead(game.battle.monsterGroups[1][2]));
        EXPECT_EQ(game.battle.totals, BattleTotals{});
    }
}

// Searching tells the first living monster's two pocket items on a die of agility above 12.
TEST_F(SpecialActionsTest, SearchingAPocketNeedsAnAgilityDieAbove12) {
    Group(2, 1, true);
    game.battle.monsterGroups[1][1].conditions = Condition::kDead;
    game.battle.monsterGroups[1][2].lastAction = 3;
    game.battle.monsterGroups[1][2].lastSpell = 4;
    game.database.items.Find(3)->name = "薬草";
    game.database.items.Find(4)->name = "金の指輪";
    actor->stats[Stat::kAgility] = 20;
    const std::pair<int, std::string> rows[] = {
        {12, "一は\nゾンビの\nふところを探った\nしかし何も探ることが出来なかった"},
        {13, "一は\nゾンビの\nふところを探った\n薬草か金の指輪\nを持っている可能性がある"},
    };
    for (const auto& [die, text] : rows) {
        game.random.Script({Random::FaceDraw(die, 20)});
        EXPECT_EQ(Act(ActionCode::kSearch), std::vector<std::string>{text}) << die;
    }
    game.battle.monsterGroups[1][2].conditions = Condition::kDead;
    EXPECT_TRUE(Act(ActionCode::kSearch).empty()) << "nobody left to search";
}

// Seeing through reads the group's kind on a die of IQ above 7, in two texts.
TEST_F(SpecialActionsTest, SeeingThroughNeedsAnIqDieAbove7) {
    Group(1, 1, false);
    Character& kind = game.battle.monsterGroups[1][0];
    kind.name = "ゾンビ";
    kind.damageDice = {1, 6, 2};
    kind.hpDice = {3, 8, 0};
    kind.experience = 120;
    kind.stats = {12, 3, 4, 9, 7, 5};
    game.random.Script({Random::FaceDraw(7, 10)});
    EXPECT_EQ(Act(ActionCode::kSeeThrough),
              std::vector<std::string>{"一はみぬくことが出来なかった"});
    game.random.Script({Random::FaceDraw(8, 10)});
    EXPECT_EQ(Act(ActionCode::kSeeThrough),
              (std::vector<std::string>{
                  "一はみぬいた\n名前：ゾンビ\n攻撃：1Ｄ6＋2\nＨＰ：3Ｄ8＋0\nＥＸＰ：120",
                  "一はみぬいた\n力：12\n知恵：3\n素早さ：7\n運：5"}));
}

// Stealing takes a die of agility above 10 (above 5 with ability 10) and room in the pack; the
// rare item comes on a 2 of a d30. Any try at a filled pocket empties the group's pocket.
TEST_F(SpecialActionsTest, StealingTakesADeftHandAndRoomInThePack) {
    struct Row {
        const char* what;
        bool deft;
        bool packFull;
        std::vector<double> dice;
        int stolen;  // the item that ends up in the pack, 0 for none
    };
    const double common = Random::FaceDraw(1, 30);
    const double rare = Random::FaceDraw(2, 30);
    const Row rows[] = {
        {"10 fails", false, false, {Random::FaceDraw(10, 20)}, 0},
        {"11 takes the common item", false, false, {Random::FaceDraw(11, 20), common}, 3},
        {"11 and a 2 take the rare item", false, false, {Random::FaceDraw(11, 20), rare}, 4},
        {"a deft 5 fails", true, false, {Random::FaceDraw(5, 20)}, 0},
        {"a deft 6 takes", true, false, {Random::FaceDraw(6, 20), common}, 3},
        {"a full pack takes nothing", false, true, {}, 0},
    };
    game.database.items.Find(3)->kind = 5;
    game.database.items.Find(4)->kind = 5;
    actor->stats[Stat::kAgility] = 20;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EmptyGroups();
        Group(2, 1, true);
        for (int slot = 0; slot <= 2; ++slot) {
            game.battle.monsterGroups[1][slot].lastAction = 3;
            game.battle.monsterGroups[1][slot].lastSpell = 4;
        }
        actor->items.fill(row.packFull ? 9 : 0);
        actor->itemFlags.fill(0);
        actor->abilities[Ability::kStealsDeftly] = row.deft ? 1 : 0;
        actor->conditions = Condition::kHiding;
        game.save.itemsObtained.fill(0);
        game.random.Script(row.dice);

        EXPECT_EQ(Act(ActionCode::kSteal),
                  std::vector<std::string>{std::string("一は\nゾンビの\nふところを探った\n") +
                                           (row.stolen != 0 ? "そしてアイテムを盗んだ！"
                                                            : "しかし何も持っていなかった")});
        if (!row.packFull) {
            EXPECT_EQ(actor->items[1], row.stolen);
            EXPECT_EQ(actor->itemFlags[1], row.stolen != 0 ? ItemFlag::kUnidentified : 0);
        }
        if (row.stolen != 0) {
            EXPECT_EQ(game.save.itemsObtained[static_cast<std::size_t>(row.stolen)], 1);
        }
        for (int slot = 0; slot <= 2; ++slot)
            EXPECT_EQ(game.battle.monsterGroups[1][slot].lastAction, 0) << slot;
        EXPECT_FALSE(Has(*actor, Condition::kHiding));
    }
    // An empty pocket is said at once, without a die.
    EXPECT_EQ(
        Act(ActionCode::kSteal),
        std::vector<std::string>{"一は\nゾンビの\nふところを探った\nしかし何も持っていなかった"});
}

// A breath rolls a die of half the breather's hit points plus its vitality, divided by one more
// than the breaths used so far and weakened a fifth by each of the monsters' breath shields; a
// level-15 breather has ten, after which a breath does nothing.
TEST_F(SpecialActionsTest, EachBreathIsWeakerThanTheLastUntilTheyRunOut) {
    struct Row {
        const char* what;
        std::int16_t usedBefore;
        std::int16_t shields;
        std::int32_t damage;
    };
    // The die shows 20 of 20 (40 hit points), plus vitality 10: 30.
    const Row rows[] = {
        {"the first breath halves", 0, 0, 15},
        {"the second takes a third", 1, 0, 10},
        {"a shield takes a fifth of the first", 0, 1, 12},
        {"the tenth takes an eleventh", 9, 0, 3},
        {"the eleventh does nothing", 10, 0, 0},
    };
    actor->level = 15;
    actor->hp = actor->maxHp = 40;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EmptyGroups();
        Group(1, 1, true);
        game.battle.monsterGroups[1][1].hp = game.battle.monsterGroups[1][1].maxHp = 100;
        game.battle.monsterShields.breath = row.shields;
        actor->breathsUsed = row.usedBefore;
        if (row.damage > 0)  // the breath's die, then the monster's luck die (no halving)
            game.random.Script({Random::FaceDraw(20, 20), Random::FaceDraw(10, 10)});

        const std::vector<std::string> texts = Act(ActionCode::kBreath);

        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().rfind("一は\n炎のブレスを吐いた\n", 0), 0u) << texts.front();
        EXPECT_EQ(game.battle.monsterGroups[1][1].hp, 100 - row.damage);
        EXPECT_EQ(actor->breathsUsed, row.usedBefore + 1);
    }
}

// Below level 10 a breath reaches only the first living monster of the group.
TEST_F(SpecialActionsTest, AYoungBreatherReachesOnlyTheFirstMonster) {
    for (const std::int32_t level : {9, 10}) {
        SCOPED_TRACE(level);
        EmptyGroups();
        Group(2, 1, true);
        actor->level = level;
        actor->breathsUsed = 0;
        Act(ActionCode::kBreath);
        EXPECT_LT(game.battle.monsterGroups[1][1].hp, 10);
        EXPECT_EQ(game.battle.monsterGroups[1][2].hp < 10, level >= 10);
    }
}

}  // namespace
}  // namespace zem

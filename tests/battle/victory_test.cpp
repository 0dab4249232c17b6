/*
 * Tests ClaimVictory, which splits the battle totals among members still standing, reports the
 * shares, applies after-battle abilities, may roll for a chest and leaves round mode. It also
 * tests LeaveBattle, which clears battle state from members and both sides. Won sets experience,
 * gold and the round count with no kills. Killed adds kills and total levels, which is what makes
 * a chest roll possible. SetUp adds members one and two; tests add more members or change
 * conditions before claiming.
 */
#include "battle/victory.h"

#include "battle/leave_battle.h"
#include "core/abilities.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

class VictoryTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        Member("一");
        Member("二");
        game.mainMode = MainMode::kRound;
        // The maze music scene set here is what a victory without a chest hands back.
        game.maze.mazeMusicScene = MusicScene::kMaze;
    }
    // Monsters worth `experience` and `gold` fell in `rounds` rounds, none of them killed.
    void Won(std::int32_t experience, std::int32_t gold, int rounds) {
        // killed and levels start at 0, so no chest is rolled unless Killed follows.
        game.battle.totals = {experience, gold, 0, 0};
        game.battle.round = static_cast<std::int16_t>(rounds);
    }
    // As Won, with `killed` monsters of `levels` levels in all killed.
    void Killed(int killed, std::int32_t levels) {
        game.battle.totals.killed = killed;
        game.battle.totals.levels = levels;
    }
};

TEST_F(VictoryTest, AQuickVictoryPaysMoreExperienceAndALongOneLessButGoldNeverChanges) {
    const struct {
        int rounds;
        std::int32_t share;
        // 4 rounds: 50 x 1.05 = 52.5, to the even 52.
    } cases[] = {{1, 65}, {2, 60}, {3, 55}, {4, 52}, {5, 50}, {8, 50}, {9, 30}, {15, 30}};
    // 101 split between two is 50. One, two and three rounds scale it by 1.3, 1.2 and 1.1, five to
    // eight rounds leave it at 50, and nine or more cut it to 30. Gold 31 splits to 15 whatever
    // the rounds.
    for (const auto& c : cases) {
        Won(101, 31, c.rounds);  // 101 / 2 = 50 each before the factor

        const VictoryResult victory = ClaimVictory(battle);

        EXPECT_EQ(victory.experience, c.share) << c.rounds;
        EXPECT_EQ(victory.gold, 15) << c.rounds;
    }
}

TEST_F(VictoryTest, TheSharesAreSaidAndPaidToEveryMemberStillStanding) {
    // The paralysed third member takes no share, so 200 and 100 split between two: 100 experience
    // and 50 gold each, written in full-width digits.
    Member("麻痺").conditions = Condition::kParalysed;
    Won(200, 100, 5);

    const VictoryResult victory = ClaimVictory(battle);

    EXPECT_EQ(victory.texts, (std::vector<std::string>{"モンスターを倒した\n経験値１００ＥＸＰ獲得",
                                                       "パーティーはそれぞれ\n５０Ｇ手に入れた"}));
    EXPECT_EQ(victory.music, 16);
    EXPECT_EQ(At(1)->experience, 100);
    EXPECT_EQ(At(2)->gold, 50);
    EXPECT_EQ(At(3)->experience, 0);
    EXPECT_EQ(At(3)->gold, 0);
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
}

TEST_F(VictoryTest, APartyWhoseMembersAreAllDownButOneGivesThatOneEverything) {
    // With member 2 dead, member 1 alone takes the whole 200 and 100.
    At(2)->conditions = Condition::kDead;
    Won(200, 100, 5);

    ClaimVictory(battle);

    EXPECT_EQ(At(1)->experience, 200);
    EXPECT_EQ(At(1)->gold, 100);
    EXPECT_EQ(At(2)->experience, 0);
}

TEST_F(VictoryTest, MembersWithAbility100EachTakeTheWholeTotals) {
    // Each taker of all rewards gets the whole 200 and 100, member 1 gets nothing, and the
    // reported experience is the full 200.
    Member("三").abilities[Ability::kTakesAllRewards] = -1;
    At(2)->abilities[Ability::kTakesAllRewards] = -1;
    Won(200, 100, 5);

    const VictoryResult victory = ClaimVictory(battle);

    EXPECT_EQ(victory.experience, 200);
    EXPECT_EQ(At(1)->experience, 0);
    EXPECT_EQ(At(1)->gold, 0);
    EXPECT_EQ(At(2)->experience, 200);
    EXPECT_EQ(At(2)->gold, 100);
    EXPECT_EQ(At(3)->experience, 200);
    EXPECT_EQ(At(3)->gold, 100);
}

TEST_F(VictoryTest, AMemberWhoTakesNoExperienceSharesOnlyTheGold) {
    // Member 2 gets no experience, so member 1 takes all 200, and both end with 100 gold.
    At(2)->abilities[Ability::kNoExperience] = -1;
    Won(200, 100, 5);

    ClaimVictory(battle);

    EXPECT_EQ(At(1)->experience, 200);
    EXPECT_EQ(At(1)->gold, 100);
    EXPECT_EQ(At(2)->experience, 0);
    EXPECT_EQ(At(2)->gold, 100);
}

TEST_F(VictoryTest, WhenNobodyStandingTakesExperienceTheGoldIsStillShared) {
    // No one takes experience, yet gold is still paid: member 1 ends with 100 gold and no
    // experience.
    At(1)->abilities[Ability::kNoExperience] = -1;
    At(2)->abilities[Ability::kNoExperience] = -1;
    Won(200, 100, 5);

    const VictoryResult victory = ClaimVictory(battle);

    EXPECT_EQ(victory.gold, 100);
    EXPECT_EQ(At(1)->gold, 100);
    EXPECT_EQ(At(1)->experience, 0);
}

TEST_F(VictoryTest, AbilityEightyTwoDoublesTheGold) {
    // 100 gold over two members is 50, doubled to the 100 reported.
    At(2)->abilities[Ability::kDoubleGold] = -1;
    Won(0, 100, 5);

    EXPECT_EQ(ClaimVictory(battle).gold, 100);
}

TEST_F(VictoryTest, AfterTheBattleAbilitiesHealCureAndRaise) {
    Character& one = *At(1);
    Character& two = *At(2);
    // Member 1 recovers from 50 to 60 of 80 hp. Member 2's poison and stoning clear but blindness
    // stays. The notice is the only UI call made.
    one.abilities[Ability::kCuresAfterBattle] = -1;
    one.abilities[Ability::kRecoversAfterBattle] = -1;
    one.maxHp = 80;
    one.hp = 50;
    two.conditions = Condition::kPoisoned | Condition::kStoned | Condition::kBlind;
    two.abilities[Ability::kRisesInBattle] = -1;
    Won(0, 0, 5);

    ClaimVictory(battle);

    EXPECT_EQ(one.hp, 60);
    EXPECT_EQ(two.conditions, Condition::kBlind);
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{
                              "NOTICE ティアマト宿主|次のＬＶまであと１０００ポイントです"});
}

TEST_F(VictoryTest, AHealerAfterBattleHealsARandomAbleMemberByItsPietyAndLevel) {
    Character& healer = *At(1);
    healer.abilities[Ability::kHealsAfterBattle] = -1;
    healer.stats[Stat::kFaith] = 4;  // two dice
    healer.level = 9;                // of three sides
    At(2)->hp = 10;
    Won(0, 0, 5);
    // The three scripted draws feed the heal, and member 2 ends 5 hp higher, at 15.
    Script({Face(3, 3), Face(2, 3), Face(2, 2)});

    ClaimVictory(battle);

    EXPECT_EQ(At(2)->hp, 15);
}

TEST_F(VictoryTest, NoChestWithoutAKill) {
    // A win with no kill takes no draw, gives no chest and hands back the maze music.
    Won(50, 50, 2);

    const VictoryResult victory = ClaimVictory(battle);

    EXPECT_FALSE(victory.chest);
    EXPECT_EQ(victory.mazeMusic, MusicScene::kMaze);
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
}

TEST_F(VictoryTest, AKillLeavesAChestOnElevenInThirty) {
    const struct {
        int roll;
        bool chest;
    } cases[] = {{11, true}, {12, false}};
    for (const auto& c : cases) {
        // A roll of 11 in 30 gives a chest and 12 does not. With a chest, a second draw of 7 in 19
        // sets the record, and 2 kills totalling 9 levels give chest level 5. The chest adds a
        // third text and switches to chest mode.
        Won(50, 50, 2);
        Killed(2, 9);  // levels 4 on average
        // Reset each pass because a victory leaves round mode.
        game.mainMode = MainMode::kRound;
        Script({Face(c.roll, 30)});
        if (c.chest)
            Script({Face(7, 19)});

        const VictoryResult victory = ClaimVictory(battle);

        EXPECT_EQ(victory.chest, c.chest) << c.roll;
        EXPECT_EQ(victory.texts.size(), c.chest ? 3u : 2u) << c.roll;
        if (c.chest) {
            EXPECT_EQ(victory.texts.back(), "モンスターは宝箱を持っていた");
            EXPECT_EQ(game.mainMode, MainMode::kChest);
            EXPECT_EQ(game.battle.chestLevel, 5);
            EXPECT_EQ(game.battle.chestRecord, 7);
        }
    }
}

TEST_F(VictoryTest, AChestsLevelStopsAtThirtyFiveAndItsRecordAtFifty) {
    // A single kill of 80 levels caps the chest level at 35, and a record roll of 50 of 50 stays
    // within the cap of 50.
    Won(0, 0, 2);
    Killed(1, 80);
    Script({Face(1, 30), Face(50, 50)});

    ClaimVictory(battle);

    EXPECT_EQ(game.battle.chestLevel, 35);
    EXPECT_EQ(game.battle.chestRecord, 50);
}

TEST_F(VictoryTest, AFloorEventsBattleMayGoOnAfterItsVictory) {
    // With a pending event code set, the result says the event may go on.
    game.battle.pendingEventCode = 958;
    Won(0, 0, 2);

    EXPECT_TRUE(ClaimVictory(battle).eventMayContinue);
}

TEST_F(VictoryTest, LeavingTheBattleClearsItsConditionsAndErasesTheLost) {
    const struct {
        std::int32_t magic;
        std::int32_t ac;
    } cases[] = {{PartyMagic::kGreatProtection | PartyMagic::kProtection, 0},
                 {PartyMagic::kProtection, 2},
                 {0, 5}};
    for (const auto& c : cases) {
        // Each pass resets member 1 and both sides. Great protection with protection gives AC 0,
        // protection alone 2, and none the base 5. Of the conditions only poison survives, and the
        // action, spell, item, lingering rounds, both shields and first strike are all cleared.
        Character& one = *At(1);
        one.baseAC = 5;
        one.conditions = Condition::kSilenced | Condition::kAsleep | Condition::kHiding |
                         Condition::kPoisoned | Condition::kWardedFromBeheading | 131072;
        one.action = 2;
        one.spellNumber = 4;
        one.usedItem = 9;
        game.maze.magicFlags = c.magic;
        game.battle.partyLingering[5].roundsLeft = 2;
        game.battle.partyShields = {3, 2};
        game.battle.monsterShields = {1, 3};
        game.battle.partyFirstStrike = true;

        LeaveBattle(game);

        EXPECT_EQ(one.conditions, Condition::kPoisoned) << c.magic;
        EXPECT_EQ(one.ac, c.ac) << c.magic;
        EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
        EXPECT_EQ(one.action, 0);
        EXPECT_EQ(one.spellNumber, 0);
        EXPECT_EQ(one.usedItem, 0);
        EXPECT_EQ(game.battle.partyLingering[5].roundsLeft, 0);
        EXPECT_EQ(game.battle.partyShields, SideShields{});
        EXPECT_EQ(game.battle.monsterShields, SideShields{});
        EXPECT_FALSE(game.battle.partyFirstStrike);
    }

    // A lost member is erased: the party shrinks to one, member 2 moves to position 1 and its
    // roster slot becomes 0.
    At(1)->conditions = Condition::kLost;

    LeaveBattle(game);

    EXPECT_EQ(game.party.count, 1);
    EXPECT_EQ(At(1)->name, "二");
    EXPECT_EQ(game.roster()[1].slot, 0);
}

}  // namespace
}  // namespace zem

/*
 * Drives the chest screen's actions through scripted random draws and a recording UI: inspecting,
 * casting DISBA, disarming by name, opening and leaving. ChestTest prepares one trapped chest
 * whose treasure pool holds a single item. Each test can then script exactly the draws its path
 * needs: the reading or disarming rolls first, then the treasure count and the pick. Tests check
 * the returned ChestResult, the UI calls in order, the opener's hp and gold and the save. Several
 * also check that every scripted draw was used.
 */
#include "maze/chest.h"

#include "core/abilities.h"
#include "core/class_bits.h"
#include "tests/maze/trap_fixture.h"

namespace zem {
namespace {

using testing::Face;
using testing::Faces;
using testing::Join;
using testing::NotResisted;

// Record 4 is the chest's real trap and record 9 supplies the misread name. The two effect numbers
// are what result.trapEffect is compared with.
constexpr int kTrapRecord = 4;
constexpr int kFalseRecord = 9;
constexpr int kBlowEffect = 1;
constexpr int kTeleporterEffect = 8;

// A chest of level 10 with trap record 4 ("GENKOBA", the blow, worth 6) and trap 9 ("NISE") to be
// misread; the items of a level up to 10 it may hold are 6 (剣, level 10) alone.
class ChestTest : public testing::TrapTest {
  protected:
    void SetUp() override {
        TrapTest::SetUp();
        game.mainMode = MainMode::kChest;
        // Level 10 admits item 6 (level 10) and shuts out item 7 (level 11). The pick among
        // candidates is therefore a one-faced draw, Face(1, 1).
        game.battle.chestLevel = 10;
        game.battle.chestRecord = kTrapRecord;
        TrapDef& trap = *game.database.traps.Find(kTrapRecord);
        trap.name = "GENKOBA";
        trap.effect = kBlowEffect;
        // chestValue 6 becomes 6 * 25 = 150 gold for the opener when the chest is opened without
        // the trap firing.
        trap.chestValue = 6;
        game.database.traps.Find(kFalseRecord)->name = "NISE";
        ItemDef& sword = Item(6, "剣");
        sword.level = 10;
        // Item 7 doubles as the filler FillHands puts in every slot, since it can never come out
        // of this chest.
        Item(7, "杖").level = 11;
    }

    // The draws that hand out one item: one draw, and the one candidate.
    static std::vector<double> OneItem() { return {Face(1, 3), Face(1, 1)}; }

    // Fills slots 1 to kItemSlots. No room is left, so treasure must go to the next member or be
    // lost.
    void FillHands(Character& member) {
        for (int slot = 1; slot <= kItemSlots; ++slot)
            member.items[slot] = 7;
    }
};

// How an inspection ends.
enum class Seen { kTrueName, kFalseName, kSetOff };

// Each case names a reader and the draws its path consumes. For kSetOff the test appends the
// treasure draws itself.
struct InspectCase {
    std::string name;
    std::int32_t classBit = ClassBit::kFighter;
    std::vector<int> abilities;
    std::int16_t agility = 20;
    std::vector<double> draws;
    Seen seen;
};

class InspectTable : public ChestTest, public ::testing::WithParamInterface<InspectCase> {};

// Untrained, the die has as many faces as agility and only a roll above 16 reads true, so agility
// 16 never can. With kInspectsTraps, a thief or bard reads true above 1 on a d20, a ninja at 3 or
// more, others above 9. A failed read rolls again: a d8 for untrained and other readers, a d50 for
// thief and bard, a d30 for a ninja. A 1 sets the trap off; otherwise a d50 picks the record whose
// name is shown, here 9.
std::vector<InspectCase> InspectCases() {
    const int inspects = Ability::kInspectsTraps;
    return {
        {"UntrainedAboveSixteen", ClassBit::kFighter, {}, 20, {Face(17, 20)}, Seen::kTrueName},
        {"UntrainedAtSixteen",
         ClassBit::kFighter,
         {},
         20,
         {Face(16, 20), Face(2, 8), Face(9, 50)},
         Seen::kFalseName},
        {"UntrainedOneInEightSetsOff",
         ClassBit::kFighter,
         {},
         20,
         {Face(16, 20), Face(1, 8)},
         Seen::kSetOff},
        {"UntrainedAgilitySixteenAtBest",
         ClassBit::kThief,
         {},
         16,
         {Face(16, 16), Face(2, 8), Face(9, 50)},
         Seen::kFalseName},
        {"AbilityElevenAlwaysTrue",
         ClassBit::kFighter,
         {inspects, Ability::kReadsTrapsTrue},
         1,
         {},
         Seen::kTrueName},
        {"ThiefAboveOne", ClassBit::kThief, {inspects}, 20, {Face(2, 20)}, Seen::kTrueName},
        {"ThiefOneMisreads",
         ClassBit::kThief,
         {inspects},
         20,
         {Face(1, 20), Face(2, 50), Face(9, 50)},
         Seen::kFalseName},
        {"ThiefOneAndOneSetsOff",
         ClassBit::kThief,
         {inspects},
         20,
         {Face(1, 20), Face(1, 50)},
         Seen::kSetOff},
        {"BardAboveOne", ClassBit::kBard, {inspects}, 20, {Face(2, 20)}, Seen::kTrueName},
        {"BardOneAndOneSetsOff",
         ClassBit::kBard,
         {inspects},
         20,
         {Face(1, 20), Face(1, 50)},
         Seen::kSetOff},
        {"NinjaAtThree", ClassBit::kNinja, {inspects}, 20, {Face(3, 20)}, Seen::kTrueName},
        {"NinjaBelowThreeMisreads",
         ClassBit::kNinja,
         {inspects},
         20,
         {Face(2, 20), Face(2, 30), Face(9, 50)},
         Seen::kFalseName},
        {"NinjaBelowThreeAndOneSetsOff",
         ClassBit::kNinja,
         {inspects},
         20,
         {Face(2, 20), Face(1, 30)},
         Seen::kSetOff},
        {"OtherAboveNine", ClassBit::kFighter, {inspects}, 20, {Face(10, 20)}, Seen::kTrueName},
        {"OtherAtNineMisreads",
         ClassBit::kFighter,
         {inspects},
         20,
         {Face(9, 20), Face(2, 8), Face(9, 50)},
         Seen::kFalseName},
        {"OtherAtNineAndOneSetsOff",
         ClassBit::kFighter,
         {inspects},
         20,
         {Face(9, 20), Face(1, 8)},
         Seen::kSetOff},
    };
}

TEST_P(InspectTable, ReadsTheTrap) {
    const InspectCase& c = GetParam();
    Character& member = Opener();
    member.classBit = c.classBit;
    member.stats[Stat::kAgility] = c.agility;
    for (const int ability : c.abilities)
        member.abilities[ability] = 1;
    // Setting the trap off opens the chest, so the treasure draws must follow the reading draws.
    std::vector<double> draws = c.draws;
    if (c.seen == Seen::kSetOff) {
        const std::vector<double> treasure = OneItem();
        draws.insert(draws.end(), treasure.begin(), treasure.end());
    }
    game.random.Script(draws);

    const ChestResult result = InspectChest(game, kOpener);

    // Zero left shows the path took every draw the case scripted.
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
    switch (c.seen) {
        case Seen::kTrueName:
            EXPECT_EQ(result.shownName, "GENKOBA");
            EXPECT_EQ(result.state, ChestState::kClosed);
            // A read, true or false, makes no UI call; only the name comes back in the result.
            EXPECT_TRUE(ui.Calls().empty());
            break;
        case Seen::kFalseName:
            EXPECT_EQ(result.shownName, "NISE");
            EXPECT_EQ(result.state, ChestState::kClosed);
            EXPECT_TRUE(ui.Calls().empty());
            break;
        case Seen::kSetOff:
            EXPECT_EQ(result.shownName, "");
            EXPECT_EQ(result.state, ChestState::kOpened);
            EXPECT_EQ(result.trapEffect, kBlowEffect);
            EXPECT_EQ(ui.Calls().front(), "NOTICE |罠に引っかかった！");
            // The blow takes the fixture's opener from 20 hp to 11.
            EXPECT_EQ(Opener().hp, 11);
            break;
    }
}

// The case name becomes the test name's suffix, so every name must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(EveryReader, InspectTable, ::testing::ValuesIn(InspectCases()),
                         [](const ::testing::TestParamInfo<InspectCase>& info) {
                             return info.param.name;
                         });

// The trap-reading spell sits at school 1, level 2, entry 3.
class DisbaTest : public ChestTest {
  protected:
    void SetUp() override {
        ChestTest::SetUp();
        // Record 12 becomes the spell at school 1, level 2, entry 3. Known and Points index the
        // opener's arrays by that same position, so the two must keep matching.
        SpellDef& spell = *game.database.spells.Find(12);
        spell.number = 41;
        spell.school = 1;
        spell.level = 2;
        spell.entry = 3;
        spell.name = "DISBA";
    }
    std::int16_t& Known() { return Opener().spellsKnown[SpellKnownIndex(1, 2, 3)]; }
    std::int16_t& Points() { return Opener().spellPoints[SpellPointIndex(1, 2)]; }
};

TEST_F(DisbaTest, ReadsTheTrueNameForAPoint) {
    Known() = 1;
    Points() = 1;
    // A d20 above 1 reads the true name and spends one point.
    game.random.Script({Face(2, 20)});

    const ChestResult result = CastDisba(game, kOpener);

    EXPECT_EQ(result.shownName, "GENKOBA");
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(DisbaTest, OneInTwentyReadsAFalseNameOfTheMilderTraps) {
    Known() = 1;
    Points() = 2;
    // A 1 on the d20 misreads. The false name is drawn on a d38 rather than inspection's d50,
    // landing here on record 9.
    game.random.Script({Face(1, 20), Face(9, 38)});

    const ChestResult result = CastDisba(game, kOpener);

    EXPECT_EQ(result.shownName, "NISE");
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
}

TEST_F(DisbaTest, WithoutTheSpellOrAPointNothingIsSpent) {
    const struct {
        std::int16_t known;
        std::int16_t points;
    } cases[] = {{0, 5}, {1, 0}};
    for (const auto& c : cases) {
        Known() = c.known;
        Points() = c.points;

        const ChestResult result = CastDisba(game, kOpener);

        EXPECT_EQ(result.shownName, "");
        EXPECT_EQ(result.state, ChestState::kClosed);
        // The points stay as set, so a refused cast spends nothing.
        EXPECT_EQ(Points(), c.points);
        EXPECT_EQ(ui.Calls().back(), "NOTICE |唱える力がありません");
    }
}

// Disarming: agility 10 and level 4 make 14 the first failing roll of 1d60.
struct DisarmCase {
    std::string name;
    std::string typed;
    std::vector<int> abilities;
    std::vector<double> draws;
    ChestState state;
    bool setOff = false;
    std::vector<std::string> notices;
};

class DisarmTable : public ChestTest, public ::testing::WithParamInterface<DisarmCase> {};

// A typed name other than the trap's, compared without regard to case, sets the trap off at once.
// Otherwise a d60 roll of 1 sets it off, and 14 or more fails and leaves the chest closed. A roll
// from 2 to 13 then needs a d20 of 16 or more not to slip. kSureDisarm skips both rolls and
// kSteadyHands skips the d20.
std::vector<DisarmCase> DisarmCases() {
    // The treasure draws, one item and one candidate, close every path that opens the chest.
    const std::vector<double> item = {Face(1, 3), Face(1, 1)};
    return {
        {"WrongNameSetsItOff",
         "GENKOBO",
         {},
         item,
         ChestState::kOpened,
         true,
         {"NOTICE |罠に引っかかった！", "NOTICE |ゲンコツが飛んできた！",
          "NOTICE |アキラは\nダメージを受けた", "NOTICE |アキラは\n？剣を手に入れた"}},
        {"LowerCaseIsTheSameName",
         "genkoba",
         {},
         Join({{Face(2, 60), Face(16, 20)}, item}),
         ChestState::kOpened,
         false,
         {"NOTICE |罠を外した", "NOTICE |アキラは\n？剣を手に入れた"}},
        {"AbilityTwelveNeverFails",
         "GENKOBA",
         {Ability::kSureDisarm},
         item,
         ChestState::kOpened,
         false,
         {"NOTICE |罠を外した", "NOTICE |アキラは\n？剣を手に入れた"}},
        {"RollOfOneSetsItOff",
         "GENKOBA",
         {},
         Join({{Face(1, 60)}, item}),
         ChestState::kOpened,
         true,
         {"NOTICE |罠に引っかかった！", "NOTICE |ゲンコツが飛んできた！",
          "NOTICE |アキラは\nダメージを受けた", "NOTICE |アキラは\n？剣を手に入れた"}},
        {"RollAtAgilityAndLevelFails",
         "GENKOBA",
         {},
         {Face(14, 60)},
         ChestState::kClosed,
         false,
         {"NOTICE |罠を外すことができなかった"}},
        {"RollJustBelowThenLuckBelowSixteenSlips",
         "GENKOBA",
         {},
         Join({{Face(13, 60), Face(15, 20)}, item}),
         ChestState::kOpened,
         true,
         {"NOTICE |罠に引っかかった！", "NOTICE |ゲンコツが飛んできた！",
          "NOTICE |アキラは\nダメージを受けた", "NOTICE |アキラは\n？剣を手に入れた"}},
        {"LuckSixteenHolds",
         "GENKOBA",
         {},
         Join({{Face(13, 60), Face(16, 20)}, item}),
         ChestState::kOpened,
         false,
         {"NOTICE |罠を外した", "NOTICE |アキラは\n？剣を手に入れた"}},
        {"AbilityTwoNeverSlips",
         "GENKOBA",
         {Ability::kSteadyHands},
         Join({{Face(13, 60)}, item}),
         ChestState::kOpened,
         false,
         {"NOTICE |罠を外した", "NOTICE |アキラは\n？剣を手に入れた"}},
    };
}

TEST_P(DisarmTable, NamesTheTrap) {
    const DisarmCase& c = GetParam();
    for (const int ability : c.abilities)
        Opener().abilities[ability] = 1;
    game.random.Script(c.draws);
    ui.AnswerInput(c.typed);

    const ChestResult result = DisarmChest(game, kOpener);

    // The name prompt always comes first, echoing what was typed.
    std::vector<std::string> expected = {"INPUT 罠を外す|罠を入力して下さい -> " + c.typed};
    expected.insert(expected.end(), c.notices.begin(), c.notices.end());
    EXPECT_EQ(ui.Calls(), expected);
    EXPECT_EQ(result.state, c.state);
    EXPECT_EQ(result.trapEffect, c.setOff ? kBlowEffect : 0);
    // Gold is paid only when the chest opens without the trap firing: 500 plus 6 * 25 from
    // chestValue. A trap set off or a closed chest leaves the 500 unchanged.
    EXPECT_EQ(Opener().gold, c.state == ChestState::kOpened && !c.setOff ? 500 + 150 : 500);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryHand, DisarmTable, ::testing::ValuesIn(DisarmCases()),
                         [](const ::testing::TestParamInfo<DisarmCase>& info) {
                             return info.param.name;
                         });

TEST_F(ChestTest, BackingOutOfTheNameLeavesTheChestClosed) {
    // An empty answer backs out. Only the prompt is recorded and the opener keeps 20 hp.
    ui.AnswerInput("");

    const ChestResult result = DisarmChest(game, kOpener);

    EXPECT_EQ(result.state, ChestState::kClosed);
    EXPECT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(Opener().hp, 20);
}

TEST_F(ChestTest, OpeningAlwaysSetsTheTrapOffAtOneHpTheBlowLeavesOne) {
    Opener().hp = 1;
    game.random.Script(OneItem());

    // With false the trap always fires, and at 1 hp the blow still leaves 1.
    const ChestResult result = OpenChest(game, kOpener, false);

    EXPECT_EQ(result.state, ChestState::kOpened);
    EXPECT_EQ(result.trapEffect, kBlowEffect);
    EXPECT_EQ(Opener().hp, 1);
    EXPECT_EQ(ui.Calls().front(), "NOTICE |罠に引っかかった！");
}

TEST_F(ChestTest, TheTreasureGoesToTheFirstWithRoomMarkedWhenItCannotBeUsed) {
    // The opener has no room, so the treasure passes to Second.
    FillHands(Opener());
    ItemDef& sword = *game.database.items.Find(6);
    sword.classMask = ClassBit::kThief;  // ベス is a fighter
    // -1 sets every bit of the other three masks, so only the class mask keeps Second from using
    // the sword.
    sword.raceMask = sword.sexMask = sword.alignmentMask = -1;
    // Face(2, 3) hands out two items, each picked with Face(1, 1). Both land with Second, and
    // itemsObtained counts 2.
    game.random.Script({Face(2, 3), Face(1, 1), Face(1, 1)});

    const ChestResult result = OpenChest(game, kOpener, true);

    EXPECT_EQ(result.state, ChestState::kOpened);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"NOTICE |ベスは\n？剣を手に入れた",
                                                    "NOTICE |ベスは\n？剣を手に入れた"}));
    EXPECT_EQ(Second().items[1], 6);
    EXPECT_EQ(Second().itemFlags[1], ItemFlag::kUnidentified | ItemFlag::kCannotEquip);
    EXPECT_EQ(game.save.itemsObtained[6], 2);
    // Passing true opens without firing the trap and pays the opener 6 * 25 gold.
    EXPECT_EQ(Opener().gold, 500 + 6 * 25);
}

TEST_F(ChestTest, AbilityNinetyThreeDrawsUpToFour) {
    Second().abilities[Ability::kMoreTreasure] = 1;
    // With kMoreTreasure on Second, a member other than the opener, the count die has four faces.
    // Face(4, 4) gives four items, each a Face(1, 1) pick.
    game.random.Script(Join({{Face(4, 4)}, Faces(1, 1, 4)}));

    OpenChest(game, kOpener, true);

    EXPECT_EQ(ui.Calls().size(), 4u);
    EXPECT_EQ(game.save.itemsObtained[6], 4);
}

TEST_F(ChestTest, AFullPartyLosesTheTreasure) {
    FillHands(Opener());
    FillHands(Second());
    game.random.Script(OneItem());

    OpenChest(game, kOpener, true);

    // With every slot full, the one notice stands in for all per-item notices and nothing counts
    // as obtained.
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |パーティーの持ち物はいっぱいだった"});
    EXPECT_EQ(game.save.itemsObtained[6], 0);
}

TEST_F(ChestTest, ATeleporterAfterAFixedBattleLeavesThePartyWhereItStands) {
    game.database.traps.Find(kTrapRecord)->effect = kTeleporterEffect;
    // A pending event code keeps the teleporter from moving the party, which stays at (5, 5).
    game.battle.pendingEventCode = 7;
    game.random.Script(OneItem());

    const ChestResult result = OpenChest(game, kOpener, false);

    EXPECT_EQ(result.state, ChestState::kOpened);
    EXPECT_FALSE(result.partyMoved);
    EXPECT_EQ(game.maze.x, 5);
    EXPECT_EQ(game.maze.y, 5);
    EXPECT_EQ(ui.Calls()[1], "NOTICE |おおっと　テレポーター");
}

TEST_F(ChestTest, ATeleporterIntoRockEndsTheParty) {
    game.database.traps.Find(kTrapRecord)->effect = kTeleporterEffect;
    SetSquare(7, 9, 15, 0);
    // The draws 7 and 9 match the square SetSquare prepares, so the teleport lands there and the
    // party is wiped.
    game.random.Script({Face(7, 19), Face(9, 19), Face(1, 4)});

    const ChestResult result = OpenChest(game, kOpener, false);

    EXPECT_EQ(result.state, ChestState::kWipedOut);
    EXPECT_EQ(game.party.count, 0);
    // After reload the opener's roster slot is 0, which shows the wipe was saved.
    EXPECT_EQ(Reload().roster[kOpener].slot, 0);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |石の中にいる\n");
}

TEST_F(ChestTest, ATrapThatDownsEveryMemberEndsTheParty) {
    TrapDef& trap = *game.database.traps.Find(kTrapRecord);
    trap.effect = 20;  // the light of paradise
    // Each of the two members takes a Face(1, 20) draw and an unresisted roll. No treasure draws
    // follow, and nothing is obtained.
    game.random.Script(Join({{Face(1, 20)}, NotResisted(), {Face(1, 20)}, NotResisted()}));

    const ChestResult result = OpenChest(game, kOpener, false);

    EXPECT_EQ(result.state, ChestState::kWipedOut);
    EXPECT_EQ(game.save.itemsObtained[6], 0);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
}

TEST_F(ChestTest, LeavingSavesAndTellsWhetherTheEventGoesOn) {
    for (const std::int16_t event : {std::int16_t{0}, std::int16_t{3}}) {
        game.mainMode = MainMode::kChest;
        game.battle.pendingEventCode = event;

        // LeaveChest returns true only for a nonzero pending event. Either way it returns to
        // kNoBattle and saves.
        EXPECT_EQ(LeaveChest(game), event != 0);
        EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
        EXPECT_TRUE(Saved());
    }
}

}  // namespace
}  // namespace zem

/*
 * Tests StayAtInn and its guards for one guest. Each case rebuilds the party with NewParty,
 * scripts the dice the stay may draw, and answers the weeks prompt, then checks the returned
 * InnStay, the guest's record, the notices and prompts shown since the party formed, and the save.
 * The room number picks the price per week, the healing and the sleeping notice. A stay can end
 * with a birthday, death by old age, the visitor taking the guest, or a level check. A refused
 * stay returns kNone and leaves the guest and the save untouched.
 */
#include "town/inn.h"

#include <algorithm>
#include <utility>

#include "core/abilities.h"
#include "tests/town/town_fixture.h"

namespace zem {
namespace {

// Rooms are numbered 1 to 5; room 4 is the suite, and 0 and 6 are refused.
constexpr int kGuestSlot = 1;
constexpr int kDogHouse = 1;
constexpr int kBunk = 2;
constexpr int kSingle = 3;
constexpr int kVipRoom = 5;

constexpr const char* kSleepInBunk = "NOTICE 簡易寝台|アンは\n眠っている・・・";
constexpr const char* kSleepInDogHouse = "NOTICE いぬごや|アンは\n寝苦しそうに眠っている・・・";
constexpr const char* kBirthday =
    "NOTICE ティアマト宿主|ハッピーバースデー\n＼(^o^)／\nアンは\n誕生日を迎えました";
// A level-1 guest with no experience is 1000 points from level 2; 999 points leaves 1.
constexpr const char* kFarFromLevelTwo =
    "NOTICE ティアマト宿主|次のＬＶまであと１０００ポイントです";

// Builds the record of the weeks prompt as the fake UI logs it, with the room as the title and the
// typed answer after the arrow.
std::string AskedWeeks(const std::string& room, const std::string& answer) {
    return "INPUT " + room + "|何週間宿泊しますか？ -> " + answer;
}

class InnTest : public testing::TownTest {
  protected:
    // A new party led by the guest, a level-1 human fighter of 20 with no experience, 1000 gold
    // and 5 of 20 hit points; the other members follow it.
    Character& NewParty(int members = 1) {
        // Every slot from 1 onward is emptied along with the party, so nothing from an earlier
        // case is left over.
        for (int slot = 1; slot < kRosterSlots; ++slot)
            game.roster()[slot] = Character{};
        game.party.Clear();
        Character& guest = Join(kGuestSlot, "アン");
        guest.age = 20;
        guest.gold = 1000;
        guest.hp = 5;
        guest.maxHp = 20;
        for (int slot = 2; slot <= members; ++slot)
            Join(slot, "仲間" + std::to_string(slot));
        // Marks how many UI calls came before the party formed, so that NewCalls shows only what
        // the stay produced.
        firstCall_ = ui.Calls().size();
        return guest;
    }
    Character& guest() { return game.roster()[kGuestSlot]; }

    // What the player saw since the party was formed.
    std::vector<std::string> NewCalls() const {
        return {ui.Calls().begin() + static_cast<std::ptrdiff_t>(firstCall_), ui.Calls().end()};
    }
    bool Shown(const std::string& call) const {
        const std::vector<std::string> calls = NewCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // A paid room for `weeks` weeks, the visitor staying away.
    InnStay StayWeeks(int room, const std::string& weeks) {
        // A visitor draw of 2 on the d10 keeps the visitor away; the visitor test shows that 1
        // brings it.
        game.random.Script({Random::FaceDraw(2, 10)});
        ui.AnswerInput(weeks);
        return StayAtInn(game, kGuestSlot, room);
    }

  private:
    std::size_t firstCall_ = 0;
};

TEST_F(InnTest, TheDiseasedDeadAshesAndLostMayNotStay) {
    struct Case {
        std::int32_t conditions;
        bool allowed;
    };
    const Case cases[] = {
        {Condition::kDiseased, false},
        {Condition::kDead, false},
        {Condition::kAshes, false},
        {Condition::kLost, false},
        {Condition::kPoisoned | Condition::kAsleep, true},
    };
    for (const Case& c : cases) {
        NewParty().conditions = c.conditions;

        EXPECT_EQ(MayStayAtInn(game, guest()), c.allowed) << c.conditions;

        const std::vector<std::string> refused{"NOTICE ティアマト宿主|その人は泊まれませんよ"};
        EXPECT_EQ(NewCalls(), c.allowed ? std::vector<std::string>{} : refused) << c.conditions;
        // The dog house asks for no weeks and costs nothing, so only the condition decides whether
        // the stay goes ahead.
        const InnStay stay = StayAtInn(game, kGuestSlot, kDogHouse);
        EXPECT_EQ(stay, c.allowed ? InnStay::kStayed : InnStay::kNone) << c.conditions;
    }
}

TEST_F(InnTest, AGuestOrRoomOutsideTheListsChangesNothing) {
    const Character before = NewParty();

    // Slots 0 and kRosterSlots are outside the roster, slot 2 is empty, and rooms 0 and 6 are
    // outside 1..5.
    for (const auto& [slot, room] : {std::pair{0, 1}, {kRosterSlots, 1}, {2, 1}, {1, 0}, {1, 6}})
        EXPECT_EQ(StayAtInn(game, slot, room), InnStay::kNone) << slot << " " << room;

    EXPECT_EQ(guest(), before);
    EXPECT_TRUE(NewCalls().empty());
    EXPECT_FALSE(Saved());
}

TEST_F(InnTest, TheWeeksAreTheNumberTheAnswerStartsWith) {
    struct Case {
        const char* answer;
        int weeks;  // 0: no stay
    };
    // Leading half-width or full-width spaces, a plus sign, full-width digits and trailing text
    // are all accepted. Decimals round to the nearest week: 2.6 becomes 3, 1.4 becomes 1 and 0.9
    // becomes 0. Anything below one week, or an answer that doesn't start with a number, gives no
    // stay.
    const Case cases[] = {
        {"3", 3},      {"  3", 3}, {"　3", 3}, {"+3", 3},  {"３", 3},
        {"３週間", 3}, {"2.6", 3}, {"1.4", 1}, {"0.9", 0}, {"0", 0},
        {"-2", 0},     {"", 0},    {"abc", 0}, {"週3", 0}, {".", 0},
    };
    for (const Case& c : cases) {
        NewParty().daysSinceBirthday = 10;

        const InnStay stay = StayWeeks(kBunk, c.answer);

        EXPECT_EQ(stay, c.weeks > 0 ? InnStay::kStayed : InnStay::kNone) << c.answer;
        // The bunk costs 10 gold, 7 days and gives 1 hit point per week: 3 weeks leave 970 gold,
        // 31 days and 8 hit points.
        EXPECT_EQ(guest().gold, 1000 - 10 * c.weeks) << c.answer;
        EXPECT_EQ(guest().daysSinceBirthday, 10 + 7 * c.weeks) << c.answer;
        EXPECT_EQ(guest().hp, 5 + c.weeks) << c.answer;
        if (c.weeks == 0) {
            EXPECT_EQ(NewCalls(), std::vector<std::string>{AskedWeeks("簡易寝台", c.answer)});
        }
        // A refused stay never draws the scripted visitor roll, so the generator is reset to keep
        // the unused draw out of the next case.
        game.random = Random(1);  // drops the visitor's roll a refused stay did not make
    }
}

TEST_F(InnTest, MoreThanThreeThousandWeeksAreRefusedInTheRoomsOwnWords) {
    struct Case {
        int room;
        const char* title;
        const char* refusal;
    };
    // The same 3001 weeks gets a different refusal line in each paid room; the dog house has no
    // weeks prompt to refuse.
    const Case cases[] = {
        {2, "簡易寝台", "そんな長く寝ると体をこわしますよ"},
        {3, "シングルルーム", "最近睡眠不足なのかい？"},
        {4, "スイートルーム", "君の人生に悲しい事でもあったのかい？"},
        {5, "ＶＩＰルーム", "お客様，申し訳ありませんが\nそのような長居は困りますm(_ _)m"},
    };
    for (const Case& c : cases) {
        const Character before = NewParty();
        ui.AnswerInput("3001");

        EXPECT_EQ(StayAtInn(game, kGuestSlot, c.room), InnStay::kNone) << c.title;

        EXPECT_EQ(NewCalls(), (std::vector<std::string>{
                                  AskedWeeks(c.title, "3001"),
                                  std::string("NOTICE ティアマト宿主|") + c.refusal,
                              }));
        EXPECT_EQ(guest(), before) << c.title;
    }
    EXPECT_FALSE(Saved());
}

TEST_F(InnTest, ThreeThousandWeeksForExactlyThePriceLeaveAnEmptyPurse) {
    // 3000 weeks at the VIP room's 150 gold a week cost exactly 450000.
    NewParty().gold = 3000 * 150;

    EXPECT_EQ(StayWeeks(kVipRoom, "3000"), InnStay::kStayed);

    EXPECT_EQ(guest().gold, 0);
    EXPECT_EQ(guest().hp, 20);
    // 21000 days are 57 years and 195 days.
    EXPECT_EQ(guest().age, 20 + 57);
    EXPECT_EQ(guest().daysSinceBirthday, 195);
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{
                              AskedWeeks("ＶＩＰルーム", "3000"),
                              "NOTICE ＶＩＰルーム|アンは\nリッチな気分で眠っている・・・",
                              kBirthday,
                              kFarFromLevelTwo,
                          }));
}

TEST_F(InnTest, TooLittleGoldIsRefusedAndChangesNothing) {
    Character& guest = NewParty();
    guest.gold = 19;
    const Character before = guest;

    // Two weeks in the bunk cost 20 gold, one more than the guest holds.
    EXPECT_EQ(StayWeeks(kBunk, "2"), InnStay::kNone);

    EXPECT_EQ(NewCalls(), (std::vector<std::string>{
                              AskedWeeks("簡易寝台", "2"),
                              "NOTICE ティアマト宿主|お金が足りませんよ",
                          }));
    EXPECT_EQ(guest, before);
    EXPECT_FALSE(Saved());
}

TEST_F(InnTest, EachRoomChargesAndHealsByTheWeek) {
    struct Case {
        int room;
        float goldLeft;
        std::int32_t hp;
    };
    // The price per week is 10, 50, 100 or 150 gold. Healing per week is 1 in the bunk and 3 in
    // the single (5 + 3 × 3 = 14). The suite and the VIP room both end at the 20-hit-point
    // maximum.
    const Case cases[] = {{2, 970, 8}, {3, 850, 14}, {4, 700, 20}, {5, 550, 20}};
    for (const Case& c : cases) {
        NewParty().hp = 5;

        StayWeeks(c.room, "3");

        EXPECT_EQ(guest().gold, c.goldLeft) << c.room;
        EXPECT_EQ(guest().hp, c.hp) << c.room;
    }
}

TEST_F(InnTest, TheDogHouseIsFreeHealsNothingAddsOneDayAndDrawsNoVisitor) {
    Character& guest = NewParty();
    guest.daysSinceBirthday = 10;
    testing::PutCharacter(game, 10, "持ち主").items[1] = 834;
    // The visitor's token is present, yet the scripted draw is left unused: ScriptedDrawsLeft
    // stays 1.
    game.random.Script({Random::FaceDraw(1, 10)});

    EXPECT_EQ(StayAtInn(game, kGuestSlot, kDogHouse), InnStay::kStayed);

    EXPECT_EQ(guest.gold, 1000);
    EXPECT_EQ(guest.hp, 5);
    EXPECT_EQ(guest.daysSinceBirthday, 11);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 1u);
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{kSleepInDogHouse, kFarFromLevelTwo}));
}

TEST_F(InnTest, ABirthdayComesOnceTheDaysPassAYear) {
    struct Case {
        const char* name;
        const char* weeks;
        std::int16_t days;
        bool ageless;
        std::int16_t age;
        std::int16_t daysLeft;
    };
    // A birthday needs more than 365 days, and the year's 365 days are then taken off: 371 leaves
    // 6 and 367 leaves 2, while exactly 365 stays as it is with no birthday.
    const Case cases[] = {
        {"53 weeks are 371 days", "53", 0, false, 21, 6},
        {"52 weeks are 364 days", "52", 0, false, 20, 364},
        {"a week past 360 days", "1", 360, false, 21, 2},
        {"365 days are not yet enough", "1", 358, false, 20, 365},
        {"ability 67 stops ageing but not the count", "53", 0, true, 20, 6},
    };
    for (const Case& c : cases) {
        Character& guest = NewParty();
        guest.daysSinceBirthday = c.days;
        // An ability value of -1 marks the guest as having it, and 0 as not having it.
        guest.abilities[Ability::kAgeless] = c.ageless ? -1 : 0;

        StayWeeks(kBunk, c.weeks);

        EXPECT_EQ(guest.age, c.age) << c.name;
        EXPECT_EQ(guest.daysSinceBirthday, c.daysLeft) << c.name;
        // The ageless case ends with age 20, so no birthday notice is expected even though the
        // days are reduced.
        EXPECT_EQ(Shown(kBirthday), c.age != 20) << c.name;
    }
}

TEST_F(InnTest, AGuestOfEightyOneMayDieOfOldAge) {
    struct Case {
        const char* name;
        std::int16_t age;
        bool undying;
        int members;
        int d3;
        InnStay stay;
    };
    // At 81 or older, a d3 roll of 1 kills the guest unless they hold ability 68. The result is
    // kPartyGone if the guest was the last member and kGuestGone otherwise.
    const Case cases[] = {
        {"the last member dies", 81, false, 1, 1, InnStay::kPartyGone},
        {"one of two dies", 81, false, 2, 1, InnStay::kGuestGone},
        {"the die spares", 81, false, 1, 2, InnStay::kStayed},
        {"ability 68 spares", 81, true, 1, 1, InnStay::kStayed},
        {"80 is not old enough", 80, false, 1, 1, InnStay::kStayed},
    };
    for (const Case& c : cases) {
        Character& guest = NewParty(c.members);
        guest.age = c.age;
        guest.abilities[Ability::kUndying] = c.undying ? -1 : 0;
        game.random.Script({Random::FaceDraw(c.d3, 3)});

        EXPECT_EQ(StayAtInn(game, kGuestSlot, kDogHouse), c.stay) << c.name;

        const bool died = c.stay != InnStay::kStayed;
        // A guest who dies has their roster record wiped to an empty Character.
        EXPECT_EQ(guest == Character{}, died) << c.name;
        EXPECT_EQ(game.party.count, c.members - (died ? 1 : 0)) << c.name;
        // Reloading shows the removal was saved: the slot reads back as 0.
        EXPECT_EQ(Reload().roster[kGuestSlot].slot, died ? 0 : kGuestSlot) << c.name;
        if (died) {
            EXPECT_EQ(NewCalls(), (std::vector<std::string>{
                                      kSleepInDogHouse,
                                      "NOTICE |・・・・・・・・",
                                      "NOTICE |どうやら私はここまでのようだ・・・",
                                      "NOTICE |アンは\n静かに息を引き取った",
                                  }))
                << c.name;
        }
        game.random = Random(1);  // drops the roll of a guest too young or hardy to make it
    }
}

TEST_F(InnTest, TheVisitorTakesAGuestWhileItsTokenIsAbout) {
    struct Case {
        const char* name;
        int d10;
        int tokenHolder;  // roster slot holding item 834, 0 for nobody
        bool charm;       // the second member carries item 831
        InnStay stay;
    };
    // The visitor needs a d10 of 1 and item 834 held anywhere in the roster, in the party or
    // outside it, with nobody in the party carrying item 831.
    const Case cases[] = {
        {"token in the roster", 1, 10, false, InnStay::kGuestGone},
        {"token in the party", 1, 2, false, InnStay::kGuestGone},
        {"the charm keeps it away", 1, 10, true, InnStay::kStayed},
        {"no token", 1, 0, false, InnStay::kStayed},
        {"the die keeps it away", 2, 10, false, InnStay::kStayed},
    };
    for (const Case& c : cases) {
        NewParty(2);
        if (c.tokenHolder == 10)
            testing::PutCharacter(game, 10, "持ち主");
        if (c.tokenHolder != 0)
            game.roster()[c.tokenHolder].items[1] = 834;
        if (c.charm)
            game.roster()[2].items[2] = 831;
        // Messages 23018 to 23025 are given text so that the visit's eight notices can be matched
        // in order.
        for (int message = 23018; message <= 23025; ++message)
            game.messages.Set(message, "訪問" + std::to_string(message));
        // Game state 46 starts at 0, so the test can see the visit set it to 1.
        game.save.gameState[46] = 0;
        game.random.Script({Random::FaceDraw(c.d10, 10)});
        ui.AnswerInput("1");

        EXPECT_EQ(StayAtInn(game, kGuestSlot, kBunk), c.stay) << c.name;

        const bool taken = c.stay == InnStay::kGuestGone;
        EXPECT_EQ(game.save.gameState[46], taken ? 1 : 0) << c.name;
        EXPECT_EQ(guest() == Character{}, taken) << c.name;
        if (taken) {
            std::vector<std::string> expected{AskedWeeks("簡易寝台", "1"), kSleepInBunk};
            for (int message = 23018; message <= 23025; ++message)
                expected.push_back("NOTICE |訪問" + std::to_string(message));
            expected.push_back("NOTICE |アンは\nロストした！！！");
            EXPECT_EQ(NewCalls(), expected) << c.name;
            EXPECT_EQ(game.party.count, 1) << c.name;
        }
    }
}

TEST_F(InnTest, TheVisitorTakingTheLastMemberEndsTheParty) {
    NewParty();
    testing::PutCharacter(game, 10, "持ち主").items[1] = 834;
    game.random.Script({Random::FaceDraw(1, 10)});
    ui.AnswerInput("1");

    // The visitor takes the only member, which ends the party; the visit's mark in game state 46
    // is saved with it.
    EXPECT_EQ(StayAtInn(game, kGuestSlot, kBunk), InnStay::kPartyGone);

    EXPECT_EQ(game.party.count, 0);
    EXPECT_EQ(Reload().gameState[46], 1);
}

TEST_F(InnTest, TheLevelCheckTellsWhatIsLeftOrRisesOneLevel) {
    struct Case {
        float experience;
        std::int32_t level;
        const char* shown;
    };
    const char* const risen = "NOTICE ＬＶＵＰ|アンはＬＶが上がった\n最大ＨＰが１ポイントあがった";
    // Experience of 999.5 already counts as reaching the 1000 needed, and even 10 million raises
    // the guest only one level per stay.
    const Case cases[] = {
        {0, 1, kFarFromLevelTwo}, {999, 1, "NOTICE ティアマト宿主|次のＬＶまであと１ポイントです"},
        {999.5f, 2, risen},       {1000, 2, risen},
        {1e7f, 2, risen},
    };
    for (const Case& c : cases) {
        NewParty().experience = c.experience;
        // The level-2 roll shows 1 on both dice and no value changes.
        game.random.Script({0.0, 0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});

        StayAtInn(game, kGuestSlot, kDogHouse);

        EXPECT_EQ(guest().level, c.level) << c.experience;
        EXPECT_EQ(NewCalls().back(), c.shown) << c.experience;
        game.random = Random(1);  // drops the level-up draws a guest without one did not make
    }
}

TEST_F(InnTest, AStayEndsRestedWithFullSpellPointsAndIsSaved) {
    // Two weeks in the single cost exactly the 100 gold and add 14 days to a count that starts at
    // 0.
    Character& guest = NewParty();
    guest.gold = 100;
    guest.hp = 30;  // above the maximum after some mishap
    // level % 4 gives maximums of 1, 2, 3 and 0. This makes the check cover points raised to their
    // maximum (1 becomes 3 at school 1, level 3) and points cut down (7 becomes 0 at school 0,
    // level 4).
    for (int school = 0; school < kSpellSchools; ++school) {
        for (int level = 1; level <= 9; ++level)
            guest.maxSpellPoints[SpellPointIndex(school, level)] =
                static_cast<std::int16_t>(level % 4);
    }
    guest.spellPoints[SpellPointIndex(1, 3)] = 1;
    guest.spellPoints[SpellPointIndex(0, 4)] = 7;

    EXPECT_EQ(StayWeeks(kSingle, "2"), InnStay::kStayed);

    const SaveState saved = Reload();
    // Both the live record and the reloaded one are checked, so the rest has to be both applied
    // and saved.
    for (const Character* stored : {&std::as_const(guest), &saved.roster[kGuestSlot]}) {
        EXPECT_EQ(stored->gold, 0);
        // Hit points above the maximum are brought back to it: 30 becomes 20.
        EXPECT_EQ(stored->hp, 20);
        EXPECT_EQ(stored->daysSinceBirthday, 14);
        EXPECT_EQ(stored->spellPoints, stored->maxSpellPoints);
    }
}

}  // namespace
}  // namespace zem

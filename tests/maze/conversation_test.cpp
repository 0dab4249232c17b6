/*
 * Tests talking with maze inhabitants: meeting, the sale list, keyword recognition and answers,
 * gifts and trades, buying and selling, and leaving. The fixture fills the message table with
 * titles at 9000 plus the inhabitant's number, 9001 for the guide and 9011 for the boss. It also
 * sets a keyword list and a party of two meeting the guide. Helpers place items in the database
 * and in member slots, and script the two selections, member then item slot, that gifts and sales
 * read. Checks compare the recorded UI calls, the roster before and after, and what was saved.
 */
#include "maze/conversation.h"

#include <algorithm>

#include "tests/maze/maze_fixture.h"

namespace zem {
namespace {

constexpr int kGiver = 1;
constexpr int kSecond = 2;
constexpr int kGuide = 1;
constexpr int kBoss = 11;
constexpr int kFoolsCard = 840;
constexpr std::int16_t kStackingKind = 8;

// Full-width blanks, used to pad the expected sale-list names.
std::string Blanks(int count) {
    std::string blanks;
    for (int i = 0; i < count; ++i)
        blanks += "　";
    return blanks;
}

// A party of two on floor 3 talking with the tower's guide, who knows the words the test gives
// the square events.
class ConversationTest : public testing::MazeTest {
  protected:
    void SetUp() override {
        MazeTest::SetUp();
        game.messages.Set(9001, "案内人");
        game.messages.Set(9005, "八百屋");
        game.messages.Set(9008, "給与係り");
        game.messages.Set(9011, "ボス");
        game.messages.Set(9012, "魔皇");
        // The words are stored in the forms RecogniseKeyword must return: full-width Latin,
        // half-width lower case and mixed kana.
        game.conversationKeywords = {"こんにちは", "ＧＩＬＧＡＭＥＳＨ", "vuro",    "２２枚",
                                     "カード",     "かぼちゃ",           "カボチャ"};
        Member(kGiver, "アキラ");
        Member(kSecond, "ミオ");
        Meet(kGuide);
    }

    void Meet(int inhabitant) {
        game.maze.currentInhabitant = static_cast<std::int16_t>(inhabitant);
    }
    ItemDef& Item(int number, const std::string& name, std::int16_t kind = 1,
                  std::int32_t price = 0) {
        ItemDef& item = *game.database.items.Find(number);
        item.number = static_cast<std::int16_t>(number);
        item.name = name;
        item.altName = "？" + name;
        item.kind = kind;
        item.price = price;
        return item;
    }
    void Offer(int inhabitant, const std::array<std::int16_t, 10>& wares) {
        Inhabitant& record = *game.database.inhabitants.Find(inhabitant);
        // The ten wares overwrite the record's values from kFirstOffer on.
        std::copy(wares.begin(), wares.end(), record.values.begin() + Inhabitant::kFirstOffer);
    }
    Character& Roster(int slot) { return game.roster()[slot]; }
    void Carry(int slot, int itemSlot, int item, std::int16_t flags = 0, std::int16_t count = 0) {
        Roster(slot).items[itemSlot] = static_cast<std::int16_t>(item);
        Roster(slot).itemFlags[itemSlot] = flags;
        Roster(slot).itemCounts[itemSlot] = count;
    }
    void FillEverySlot(int slot, int item) {
        for (int itemSlot = 1; itemSlot <= kItemSlots; ++itemSlot)
            Carry(slot, itemSlot, item);
    }
    // The member in `slot` hands over the item in `itemSlot`.
    void Choose(int slot, int itemSlot) {
        // The answers are consumed in order, member first and then item slot; -1 at either step
        // backs out.
        ui.AnswerSelect(slot);
        ui.AnswerSelect(itemSlot);
    }
    // Keeps only notices, dropping the prompts and selections recorded around them.
    std::vector<std::string> Notices() const {
        std::vector<std::string> notices;
        std::copy_if(ui.Calls().begin(), ui.Calls().end(), std::back_inserter(notices),
                     [](const std::string& call) { return call.starts_with("NOTICE"); });
        return notices;
    }
    int Count(int item) const {
        int count = 0;
        for (const int slot : game.party.Members()) {
            const Character& member = game.roster()[slot];
            // Slot 0 is skipped, matching the 1 to kItemSlots numbering the helpers use.
            count += static_cast<int>(std::count(member.items.begin() + 1, member.items.end(),
                                                 static_cast<std::int16_t>(item)));
        }
        return count;
    }
};

// A meeting opens one conversation, with one of the twelve only.
TEST_F(ConversationTest, AWaitingMeetingOpensOneConversation) {
    const struct {
        bool waiting;
        int inhabitant;
        int met;
    } cases[] = {{true, 1, 1}, {true, 12, 12}, {true, 0, 0}, {true, 13, 0}, {false, 5, 0}};
    for (const auto& c : cases) {
        game.maze.conversationWaiting = c.waiting;
        Meet(c.inhabitant);
        EXPECT_EQ(MeetWaitingInhabitant(game), c.met) << c.inhabitant;
        EXPECT_FALSE(game.maze.conversationWaiting);
        EXPECT_EQ(MeetWaitingInhabitant(game), 0);
        EXPECT_EQ(game.maze.currentInhabitant, c.waiting ? c.met : c.inhabitant);
    }
}

// The sale list: five rolls of a d10 over the ten wares, each line numbered and the name kept to
// sixteen characters, in full width. A ware missing from the item table leaves its line out.
TEST_F(ConversationTest, TheSaleListRollsFiveOfTheTenWares) {
    Item(6, "薬草水");
    Item(7, "ABCDEFGHIJKLMNOP");
    Item(8, "ABCDEFGHIJKLMNOPQ");
    // Rolls pick wares by position: 1 gives 6, 10 gives 7, 9 gives 900 (not in the item table), 2
    // gives 0 (empty) and 3 gives 8. Each kept line is numbered by its roll, so 8 from the fifth
    // roll shows as ５.
    Offer(kGuide, {6, 0, 8, 0, 0, 0, 0, 0, 900, 7});
    const int faces[] = {1, 10, 9, 2, 3};
    for (const int face : faces)
        game.random.Script({Random::FaceDraw(face, 10)});

    const std::vector<SelectionLine> lines = OpenConversation(game);

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
    // A three-character name is padded with 13 blanks to sixteen.
    EXPECT_EQ(lines[0].text, "１　薬草水" + Blanks(13));
    EXPECT_EQ(lines[0].value, 6);
    // Half-width Latin letters are shown in full width.
    EXPECT_EQ(lines[1].text, "２　ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ");
    EXPECT_EQ(lines[1].value, 7);
    EXPECT_EQ(lines[2].text, "５　ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱ");
    EXPECT_EQ(lines[2].value, 8);
}

TEST_F(ConversationTest, AnInhabitantWithoutARecordSellsNothing) {
    // Inhabitant 30 has no record, so there are no wares and no draws.
    Meet(30);
    EXPECT_TRUE(OpenConversation(game).empty());
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
}

// A typed word is compared as the list writes its words.
TEST_F(ConversationTest, TypedWordsAreRecognisedAsTheListWritesThem) {
    const struct {
        const char* typed;
        std::optional<std::string> word;
    } cases[] = {
        {"こんにちは", "こんにちは"},
        {" こんにちは　", "こんにちは"},
        {"ＧＩＬＧＡＭＥＳＨ", "ＧＩＬＧＡＭＥＳＨ"},
        {"gilgamesh", "ＧＩＬＧＡＭＥＳＨ"},
        {"Gilgamesh", "ＧＩＬＧＡＭＥＳＨ"},
        {"ｇｉｌｇａｍｅｓｈ", "ＧＩＬＧＡＭＥＳＨ"},
        {"vuro", "vuro"},
        {"VURO", "vuro"},
        {"ｖｕｒｏ", "vuro"},
        {"22枚", "２２枚"},
        {"ｶｰﾄﾞ", "カード"},
        {"かぼちゃ", "かぼちゃ"},
        {"カボチャ", "カボチャ"},
        {"gilgames", std::nullopt},
        {"さようなら", std::nullopt},
        {"", std::nullopt},
        {"　", std::nullopt},
    };
    // Leading and trailing spaces of either width are dropped, and Latin and digits match in
    // either width and case. Half-width katakana folds to full width. Hiragana and katakana stay
    // distinct words, a prefix such as gilgames matches nothing, and empty or blank input gives
    // nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(RecogniseKeyword(game, c.typed), c.word) << c.typed;
}

TEST_F(ConversationTest, AKnownWordShowsItsMessagesInOrderUnderTheTitle) {
    game.messages.Set(10002, "「俺がギルガメッシュだ」");
    game.messages.Set(10003, "「塔の案内をしている」");
    // An answer holds the message numbers to show and a return code, 0 here for no battle.
    events.answers["ＧＩＬＧＡＭＥＳＨ"] = {{10002, 10003}, 0};
    ui.AnswerInput("gilgamesh");

    EXPECT_EQ(Talk(game, events), 0);

    // askedWords records the inhabitant's number with the recognised word, not the typed text.
    EXPECT_EQ(events.askedWords, std::vector<std::string>{"1 ＧＩＬＧＡＭＥＳＨ"});
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{
                              "INPUT 案内人|何を話す？ -> gilgamesh",
                              "NOTICE 案内人|「俺がギルガメッシュだ」",
                              "NOTICE 案内人|「塔の案内をしている」",
                          }));
    // A peaceful answer keeps the inhabitant, so the conversation stays open.
    EXPECT_EQ(game.maze.currentInhabitant, kGuide);
}

// A word the inhabitant does not answer, listed or not, brings its default reply.
TEST_F(ConversationTest, AWordOutsideTheInhabitantsAnswersGetsItsDefaultReply) {
    const struct {
        int inhabitant;
        const char* typed;
        const char* asked;
        const char* reply;
    } cases[] = {
        {1, "vuro", "1 vuro", "NOTICE 案内人|「それについては教えられないっすね」"},
        {1, "さようなら", "1 さようなら", "NOTICE 案内人|「それについては教えられないっすね」"},
        {12, "こんにちは", "12 こんにちは", "NOTICE 魔皇|「それについてはなにもしらないよ」"},
    };
    for (const auto& c : cases) {
        // A fresh Game with its own UI per case keeps each case's calls apart. It is given only
        // messages, keywords and the inhabitant.
        testing::ScriptedUi player;
        Game talk{player, music, 1};
        talk.messages = game.messages;
        talk.conversationKeywords = game.conversationKeywords;
        talk.maze.currentInhabitant = static_cast<std::int16_t>(c.inhabitant);
        events.askedWords.clear();

        // None of these words has an entry in events.answers, so the reply depends on the
        // inhabitant, 1 or 12, and 0 is returned.
        EXPECT_EQ(AnswerKeyword(talk, events, c.typed), 0);

        EXPECT_EQ(events.askedWords, std::vector<std::string>{c.asked});
        EXPECT_EQ(player.Calls(), std::vector<std::string>{c.reply});
    }
}

TEST_F(ConversationTest, AWordThatStartsABattleClosesTheConversation) {
    game.messages.Set(10016, "「ディアボロスの話はやめろ」");
    events.answers["こんにちは"] = {{10016}, 7};
    game.maze.conversationWaiting = true;

    // The answer's code 7 is returned, and both the inhabitant and the waiting flag are cleared.
    EXPECT_EQ(AnswerKeyword(game, events, "こんにちは"), 7);

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE 案内人|「ディアボロスの話はやめろ」"});
    EXPECT_EQ(game.maze.currentInhabitant, 0);
    EXPECT_FALSE(game.maze.conversationWaiting);
}

TEST_F(ConversationTest, SayingNothingAsksNothing) {
    ui.AnswerInput("");
    // An empty input records no word and keeps the inhabitant.
    EXPECT_EQ(Talk(game, events), 0);
    EXPECT_TRUE(events.askedWords.empty());
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"INPUT 案内人|何を話す？ -> "});
    EXPECT_EQ(game.maze.currentInhabitant, kGuide);
}

// The gift is refused for an item held fast, and nothing changes.
TEST_F(ConversationTest, ACursedOrEquippedItemIsNotGiven) {
    Item(30, "剣");
    const struct {
        std::int16_t flags;
        const char* refusal;
    } cases[] = {
        {ItemFlag::kCursed | 1, "NOTICE |呪われている！"},
        {ItemFlag::kCursed, "NOTICE |呪われている！"},
        {1, "NOTICE |装備している"},
        {7, "NOTICE |装備している"},
    };
    // The curse check comes before the equip check, so a cursed item that is also equipped gets
    // the curse notice. Flags 1 and 7 both count as equipped.
    for (const auto& c : cases) {
        Carry(kGiver, 1, 30, c.flags);
        const zem::Roster before = game.roster();
        Choose(kGiver, 1);

        EXPECT_EQ(GiveToInhabitant(game), ConversationState::kOpen);

        EXPECT_EQ(ui.Calls().back(), c.refusal);
        // The roster compares equal and nothing is saved, so a refusal changes no state.
        EXPECT_TRUE(game.roster() == before);
    }
    EXPECT_FALSE(Saved());
}

TEST_F(ConversationTest, BackingOutGivesNothing) {
    Item(30, "剣");
    Carry(kGiver, 1, 30);
    ui.AnswerSelect(-1);
    EXPECT_EQ(GiveToInhabitant(game), ConversationState::kOpen);
    // Backing out works at either step: -1 for the member, or a member and then -1 for the item.
    Choose(kGiver, -1);
    EXPECT_EQ(GiveToInhabitant(game), ConversationState::kOpen);
    EXPECT_EQ(Roster(kGiver).items[1], 30);
    EXPECT_TRUE(Notices().empty());
    EXPECT_FALSE(Saved());
}

TEST_F(ConversationTest, AGiftIsThankedForAndOneOfAStackLeaves) {
    Item(30, "剣");
    Item(31, "薬草", kStackingKind);
    // An unidentified item is still accepted as a gift.
    Carry(kGiver, 1, 30, ItemFlag::kUnidentified);
    Carry(kGiver, 2, 31, 0, 3);
    Choose(kGiver, 1);
    Choose(kGiver, 2);

    GiveToInhabitant(game);
    GiveToInhabitant(game);

    EXPECT_EQ(Notices(), (std::vector<std::string>{"NOTICE 案内人|ありがとうっす",
                                                   "NOTICE 案内人|ありがとうっす"}));
    EXPECT_EQ(Roster(kGiver).items[1], 0);
    EXPECT_EQ(Roster(kGiver).items[2], 31);
    // Giving from a stack of 3 takes one, leaving 2, and the change is saved.
    EXPECT_EQ(Roster(kGiver).itemCounts[2], 2);
    EXPECT_EQ(Reload().roster[kGiver].itemCounts[2], 2);
}

// Every trade: the gift goes, the inhabitant's item comes, identified and counted as obtained.
TEST_F(ConversationTest, EveryTradeGivesItsItem) {
    const struct {
        int inhabitant;
        int gift;
        int reward;
        bool offered;  // the paymaster says so as he hands it over
    } trades[] = {
        {5, 801, 802, false}, {6, 845, 168, false}, {7, 809, 838, false}, {8, 60, 61, true},
        {8, 163, 164, true},  {8, 197, 196, true},  {8, 225, 226, true},  {8, 285, 286, true},
        {8, 500, 501, true},  {8, 774, 775, true},
    };
    // Each trade runs in a fresh Game opened on the save file, with copies of the items and
    // messages. Saves and UI calls therefore start empty for every trade.
    for (const auto& trade : trades) {
        testing::ScriptedUi player;
        Game market{player, music, 1};
        market.saveFile.Open(SavePath(), market.save);
        market.database.items = game.database.items;
        market.messages = game.messages;
        market.party.number = kGroup;
        for (const int slot : {kGiver, kSecond}) {
            testing::PutCharacter(market, slot, "商人").partyId = kGroup;
            market.party.Join(slot);
        }
        ItemDef& reward = *market.database.items.Find(trade.reward);
        reward.name = "褒美" + std::to_string(trade.reward);
        // The gift sits in slot 1, and the reward replaces it there with flags 0, identified.
        market.roster()[kGiver].items[1] = static_cast<std::int16_t>(trade.gift);
        market.maze.currentInhabitant = static_cast<std::int16_t>(trade.inhabitant);
        player.AnswerSelect(kGiver);
        player.AnswerSelect(1);

        EXPECT_EQ(GiveToInhabitant(market), ConversationState::kOpen);

        std::vector<std::string> expected{"NOTICE |" + reward.name + "を手に入れた"};
        // Only inhabitant 8 speaks before the reward notice.
        if (trade.offered)
            expected.insert(expected.begin(), "NOTICE 給与係り|では、これをどうぞ");
        std::vector<std::string> notices;
        std::copy_if(player.Calls().begin(), player.Calls().end(), std::back_inserter(notices),
                     [](const std::string& call) { return call.starts_with("NOTICE"); });
        EXPECT_EQ(notices, expected) << trade.gift;
        EXPECT_EQ(market.roster()[kGiver].items[1], trade.reward) << trade.gift;
        EXPECT_EQ(market.roster()[kGiver].itemFlags[1], 0) << trade.gift;
        EXPECT_EQ(market.save.itemsObtained[static_cast<std::size_t>(trade.reward)], 1);
    }
}

TEST_F(ConversationTest, ATraderThanksForAnythingElse) {
    Meet(8);
    Item(61, "金の粒");
    Carry(kGiver, 1, 61);
    Choose(kGiver, 1);

    GiveToInhabitant(game);

    EXPECT_EQ(Notices(), std::vector<std::string>{"NOTICE 給与係り|ありがたくいただきます"});
    // The trader keeps an item it does not trade for, and nothing comes back.
    EXPECT_EQ(Count(61), 0);
}

// A trade with no room for what comes back gives the gift back instead of losing it.
TEST_F(ConversationTest, ATradeWithoutRoomKeepsTheGift) {
    Meet(5);
    Item(801, "白衣茄子", kStackingKind);
    Item(802, "黄金茄子");
    Item(30, "剣");
    FillEverySlot(kGiver, 30);
    FillEverySlot(kSecond, 30);
    // The giver keeps a stack of two in a full party. Giving one would still leave the slot taken,
    // so the reward has no room and the gift comes back whole, with its count and flags.
    Carry(kGiver, 1, 801, ItemFlag::kUnidentified, 2);
    Choose(kGiver, 1);

    GiveToInhabitant(game);

    EXPECT_EQ(Notices(), std::vector<std::string>{"NOTICE |アイテムがいっぱいです"});
    EXPECT_EQ(Roster(kGiver).items[1], 801);
    EXPECT_EQ(Roster(kGiver).itemCounts[1], 2);
    EXPECT_EQ(Roster(kGiver).itemFlags[1], ItemFlag::kUnidentified);
    EXPECT_EQ(Count(802), 0);
}

// The boss takes the fool's card and sends the party back to the tower's entrance; the story of
// the upper floors starts again.
TEST_F(ConversationTest, TheFoolsCardSendsThePartyBackToTheEntrance) {
    Meet(kBoss);
    Item(kFoolsCard, "愚者のカード", 11);
    game.messages.Set(11039, "「愚者のカードだと？」");
    game.messages.Set(11040, "「振り出しに戻りてえってわけだ」");
    game.messages.Set(11041, "「望みどおりにしてやるよ」");
    game.messages.Set(303, "\n強制転移！！");
    Carry(kGiver, 2, kFoolsCard);
    Carry(kSecond, 5, kFoolsCard);
    // Flags 9 to 18 are set so the check can show that the card clears only 10 to 17.
    for (int flag = 9; flag <= 18; ++flag)
        game.save.gameState[static_cast<std::size_t>(flag)] = 1;
    game.maze.facing = kEast;
    Choose(kGiver, 2);

    EXPECT_EQ(GiveToInhabitant(game), ConversationState::kClosed);

    EXPECT_EQ(Notices(), (std::vector<std::string>{
                             "NOTICE ボス|「愚者のカードだと？」",
                             "NOTICE ボス|「振り出しに戻りてえってわけだ」",
                             "NOTICE ボス|「望みどおりにしてやるよ」",
                             "NOTICE ボス|\n強制転移！！",
                         }));
    // Both members' cards go, not only the one handed over.
    EXPECT_EQ(Count(kFoolsCard), 0);
    const MazeState& maze = game.maze;
    // The party lands on floor 1 at (0, 0) and keeps its facing.
    EXPECT_EQ(std::vector<int>({maze.currentFloor, maze.x, maze.y, maze.facing}),
              std::vector<int>({1, 0, 0, kEast}));
    // The other member's record follows the party to floor 1, not only the giver's.
    EXPECT_EQ(Roster(kSecond).floor, 1);
    const SaveState saved = Reload();
    for (int flag = 9; flag <= 18; ++flag) {
        const bool reset = flag >= 10 && flag <= 17;
        EXPECT_EQ(saved.gameState[static_cast<std::size_t>(flag)], reset ? 0 : 1) << flag;
    }
    EXPECT_EQ(maze.currentInhabitant, 0);
}

TEST_F(ConversationTest, TheBossKeepsAnythingElse) {
    Meet(kBoss);
    Item(30, "剣");
    Carry(kGiver, 1, 30);
    Choose(kGiver, 1);

    EXPECT_EQ(GiveToInhabitant(game), ConversationState::kOpen);

    EXPECT_EQ(Notices(), std::vector<std::string>{"NOTICE ボス|もらっておくよ"});
    // Any other gift is kept, and the party stays on floor 3 with the conversation open.
    EXPECT_EQ(game.maze.currentFloor, 3);
    EXPECT_EQ(game.maze.currentInhabitant, kBoss);
}

// The first member in marching order with the price pays; the item goes to the first member
// with room, identified.
TEST_F(ConversationTest, TheFirstMemberRichEnoughPays) {
    Item(6, "薬草水", 8, 100);
    Item(30, "剣");
    Offer(kGuide, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
    FillEverySlot(kGiver, 30);
    const struct {
        float first;
        float second;
        bool firstPays;
    } cases[] = {{99, 100, false}, {100, 99, true}, {100.5f, 100, true}};
    for (const auto& c : cases) {
        Roster(kGiver).gold = c.first;
        Roster(kSecond).gold = c.second;
        // Second's slots are emptied each round so the item lands in slot 1 again.
        Roster(kSecond).items = {};

        BuyFromInhabitant(game, 6);

        EXPECT_EQ(Roster(kGiver).gold, c.firstPays ? c.first - 100 : c.first);
        EXPECT_EQ(Roster(kSecond).gold, c.firstPays ? c.second : c.second - 100);
        EXPECT_EQ(Roster(kSecond).items[1], 6);
        EXPECT_EQ(Roster(kSecond).itemFlags[1], 0);
        EXPECT_EQ(ui.Calls().back(), "NOTICE |ありがとう");
    }
    // Three purchases count three obtained items.
    EXPECT_EQ(game.save.itemsObtained[6], 3);
    EXPECT_EQ(Reload().roster[kSecond].items[1], 6);
}

TEST_F(ConversationTest, BuyingWithNobodyRichEnoughDoesNothing) {
    Item(6, "薬草水", 8, 100);
    Offer(kGuide, {6, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Roster(kGiver).gold = 99;
    // 99.9 is still below 100, so nobody pays and nothing is saved.
    Roster(kSecond).gold = 99.9f;
    const zem::Roster before = game.roster();

    BuyFromInhabitant(game, 6);

    EXPECT_TRUE(game.roster() == before);
    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_FALSE(Saved());
}

TEST_F(ConversationTest, OnlyTheInhabitantsWaresAreSold) {
    Item(6, "薬草水", 8, 100);
    Item(7, "剣", 1, 100);
    Offer(kGuide, {6, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Roster(kGiver).gold = 1000;

    BuyFromInhabitant(game, 7);
    // An item not among the wares, and 0, are refused without a notice.
    BuyFromInhabitant(game, 0);

    EXPECT_EQ(Roster(kGiver).gold, 1000);
    EXPECT_TRUE(ui.Calls().empty());
}

// Buying needs one empty slot in the party.
TEST_F(ConversationTest, BuyingNeedsAnEmptySlot) {
    Item(30, "剣");
    FillEverySlot(kGiver, 30);
    FillEverySlot(kSecond, 30);
    Roster(kSecond).items[kItemSlots] = 0;
    // One empty slot on any member is enough, and the check itself shows nothing.
    EXPECT_TRUE(MayBuyFromInhabitant(game));
    EXPECT_TRUE(ui.Calls().empty());

    Carry(kSecond, kItemSlots, 30);
    // Message 1053 is the notice shown when no member has room.
    game.messages.Set(1053, "手がいっぱい");
    EXPECT_FALSE(MayBuyFromInhabitant(game));
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |手がいっぱい"});
}

TEST_F(ConversationTest, ABuyWithTheHandsFullTakesNoGold) {
    Item(6, "薬草水", 8, 100);
    Item(30, "剣");
    Offer(kGuide, {6, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    FillEverySlot(kGiver, 30);
    FillEverySlot(kSecond, 30);
    Roster(kGiver).gold = 1000;

    BuyFromInhabitant(game, 6);

    // The room check comes before payment, so a full party keeps its gold.
    EXPECT_EQ(Roster(kGiver).gold, 1000);
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |アイテムがいっぱいです"});
}

// The inhabitant buys its own wares for half their price, rounded down, and 1 gold for an
// unidentified one; anything else does not interest it.
TEST_F(ConversationTest, TheInhabitantBuysItsOwnWaresForHalfTheirPrice) {
    Item(6, "薬草水", 8, 101);
    Item(7, "剣", 1, 100);
    Offer(kGuide, {6, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const struct {
        int item;
        std::int16_t flags;
        std::int16_t count;
        const char* notice;
        float gold;
        std::int16_t left;
    } cases[] = {
        {6, 0, 2, "NOTICE |アイテムを売った", 50, 1},
        {6, ItemFlag::kUnidentified, 2, "NOTICE |アイテムを売った", 1, 1},
        {7, 0, 0, "NOTICE |興味を示さない", 0, 7},
        {6, ItemFlag::kCursed, 2, "NOTICE |呪われている！", 0, 2},
        {6, 3, 2, "NOTICE |装備している", 0, 2},
    };
    // Half of 101 rounds down to 50, an unidentified ware sells for 1, and a sale takes one from
    // the stack of 2. Item 7 is not a ware and stays. A cursed ware, or an equipped one with flags
    // 3, is refused and keeps both count and gold.
    for (const auto& c : cases) {
        Roster(kGiver).gold = 0;
        Carry(kGiver, 1, c.item, c.flags, c.count);
        Choose(kGiver, 1);

        SellToInhabitant(game);

        EXPECT_EQ(ui.Calls().back(), c.notice);
        EXPECT_EQ(Roster(kGiver).gold, c.gold);
        EXPECT_EQ(c.item == 7 ? Roster(kGiver).items[1] : Roster(kGiver).itemCounts[1], c.left);
    }
    // Gold is reset to 0 each round without saving. Reload shows 1, so the unidentified sale was
    // the last save and the three refusals saved nothing.
    EXPECT_EQ(Reload().roster[kGiver].gold, 1);
}

TEST_F(ConversationTest, LeavingClosesTheConversation) {
    game.maze.conversationWaiting = true;
    LeaveInhabitant(game);
    // Leaving shows its notice and clears both the inhabitant and the waiting flag.
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |立ち去った・・・"});
    EXPECT_EQ(game.maze.currentInhabitant, 0);
    EXPECT_FALSE(game.maze.conversationWaiting);
}

}  // namespace
}  // namespace zem

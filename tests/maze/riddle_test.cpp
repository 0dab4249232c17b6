/*
 * Checks riddle answers and the question round built on them. AnswersRiddle must accept an answer
 * written in kanji, hiragana, full-width or half-width katakana where a riddle allows those forms,
 * and refuse partial or other words. ToKatakana and ToHiragana swap the two kana scripts and leave
 * other text alone. AskRiddle poses a riddle through the scripted UI and asks for a final
 * confirmation. It then gives the prize, or takes a fee from the members' gold in turn, never
 * below zero.
 */
#include "maze/riddle.h"

#include "tests/maze/trap_fixture.h"

namespace zem {
namespace {

using testing::Face;

// The riddle's number and the answers it takes or refuses.
struct AnswerCase {
    int riddle;
    std::string typed;
    bool right;
};

class RiddleAnswerTable : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(RiddleAnswerTable, TakesItsForms) {
    const AnswerCase& c = GetParam();
    // Riddles are numbered from 1, so riddle n is element n - 1.
    EXPECT_EQ(AnswersRiddle(Riddles()[static_cast<std::size_t>(c.riddle - 1)], c.typed), c.right)
        << c.typed;
}

// A prefix such as よせ is refused, and some riddles take only some forms: riddle 9 accepts 親 but
// refuses おや.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, RiddleAnswerTable,
    ::testing::Values(AnswerCase{1, "九官鳥", true}, AnswerCase{1, "キュウカンチョウ", true},
                      AnswerCase{1, "きゅうかんちょう", true}, AnswerCase{1, "ｷｭｳｶﾝﾁｮｳ", true},
                      AnswerCase{1, "キュウカン", false}, AnswerCase{2, "ｸｯｷﾝｸﾞ", true},
                      AnswerCase{2, "くっきんぐ", true}, AnswerCase{3, "ﾎﾟｽﾄ", true},
                      AnswerCase{4, "さんどいっち", true}, AnswerCase{5, "寄せ鍋", true},
                      AnswerCase{5, "寄鍋", true}, AnswerCase{5, "よせなべ", true},
                      AnswerCase{5, "ヨセナベ", true}, AnswerCase{5, "ﾖｾﾅﾍﾞ", true},
                      AnswerCase{5, "よせ", false}, AnswerCase{6, "茄子", true},
                      AnswerCase{6, "なす", true}, AnswerCase{7, "うるとらまん", true},
                      AnswerCase{8, "食ぱん", true}, AnswerCase{8, "食ﾊﾟﾝ", true},
                      AnswerCase{9, "親", true}, AnswerCase{9, "おや", false},
                      AnswerCase{10, "蛍", true}, AnswerCase{10, "ほたる", true},
                      AnswerCase{10, "ホタル", true}, AnswerCase{6, "ナスビ", false}));

TEST(KanaTest, TurnsEachScriptIntoTheOther) {
    EXPECT_EQ(ToKatakana("よせなべ鍋A"), "ヨセナベ鍋A");
    EXPECT_EQ(ToHiragana("ヨセナベ鍋A"), "よせなべ鍋A");
    // The long-vowel mark belongs to both scripts and stays as it is.
    EXPECT_EQ(ToKatakana("ー"), "ー");
}

class RiddleTest : public testing::TrapTest {
  protected:
    // Riddle 1 asked and `typed` answered, with the final question answered `sure`.
    void Ask(const std::string& typed, bool sure) {
        // One scripted draw picks the riddle.
        game.random.Script({Face(1, 10)});
        ui.AnswerInput(typed);
        ui.AnswerConfirm(sure);
        AskRiddle(game);
    }
};

TEST_F(RiddleTest, TheRightAnswerWinsThePrizeAndCountsIt) {
    Item(37, "九官鳥の羽");

    Ask("ｷｭｳｶﾝﾁｮｳ", true);

    const std::vector<std::string>& calls = ui.Calls();
    EXPECT_EQ(calls[0], "INPUT |救急車で運ばれてきた鳥はなーんだ？ -> ｷｭｳｶﾝﾁｮｳ");
    EXPECT_EQ(calls[1], "CONFIRM |ファイナルアンサー？ -> yes");
    // The prize follows the right-answer notice: item 37 goes to the opener's slot 1, the item is
    // counted as obtained, and the opener's gold reaches 500.
    EXPECT_EQ(calls[calls.size() - 4], "NOTICE |正解っっっ！！！！");
    EXPECT_EQ(calls.back(), "NOTICE |九官鳥の羽を手に入れた");
    EXPECT_EQ(Opener().items[1], 37);
    EXPECT_EQ(game.save.itemsObtained[37], 1);
    EXPECT_EQ(Opener().gold, 500);
}

TEST_F(RiddleTest, WithdrawingCostsTenThousandFromTheMembersInTurn) {
    Opener().gold = 4000;
    Second().gold = 9000;

    // The 10000 fee takes the opener's 4000 first, then the remaining 6000 from the second member.
    Ask("九官鳥", false);

    EXPECT_EQ(ui.Calls().back(),
              "NOTICE |それでは・・・・\n参加料金１００００Ｇ、いただきます・・・");
    EXPECT_EQ(Opener().gold, 0);
    EXPECT_EQ(Second().gold, 3000);
}

TEST_F(RiddleTest, AWrongAnswerCostsTheHundredThousandItAnnounces) {
    Opener().gold = 60000;
    Second().gold = 50000;

    // The opener's 60000 goes first, then the remaining 40000 from the second member's 50000.
    Ask("からす", true);

    EXPECT_EQ(ui.Calls().back(), "NOTICE |それでは\n参加料金１０００００Ｇをいただきます");
    EXPECT_EQ(ui.Calls()[ui.Calls().size() - 2], "NOTICE |ざぁんねぇぇえぇぇぇん");
    EXPECT_EQ(Opener().gold, 0);
    EXPECT_EQ(Second().gold, 10000);
}

TEST_F(RiddleTest, APoorPartyNeverGoesBelowNothing) {
    Opener().gold = 300;
    Second().gold = 0;

    // Only 300 can be taken; the rest of the fee is dropped and no member's gold goes negative.
    Ask("からす", true);

    EXPECT_EQ(Opener().gold, 0);
    EXPECT_EQ(Second().gold, 0);
}

}  // namespace
}  // namespace zem

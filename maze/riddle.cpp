/*
 * Poses a random riddle and settles it. AskRiddle draws one of Riddles(), reads a typed answer and
 * charges a withdrawal fee when the player backs out of the final question. Otherwise it shows the
 * suspense faces and either gives the prize item or charges the fine. AnswersRiddle compares the
 * typed text with each answer directly and after full-width and kana conversion.
 */
#include "maze/riddle.h"

#include <algorithm>

#include "core/full_width.h"
#include "core/utf8.h"
#include "items/item_gifts.h"

namespace zem {
namespace {

constexpr char32_t kFirstHiragana = U'\u3041';
constexpr char32_t kLastHiragana = U'\u3096';
constexpr char32_t kFirstKatakana = U'\u30A1';
constexpr char32_t kLastKatakana = U'\u30F6';
// The hiragana and katakana blocks run in parallel, so one distance maps each kana to its partner:
// あ U+3042 plus 0x60 is ア U+30A2.
constexpr char32_t kKanaDistance = kFirstKatakana - kFirstHiragana;

// Participation fee when the player withdraws, and the fine the wrong answer announces.
constexpr std::int32_t kWithdrawalFee = 10000;
constexpr std::int32_t kWrongAnswerFine = 100000;

// Every code point inside [first, last] moved by `shift`.
std::string ShiftKana(std::string_view text, char32_t first, char32_t last, int shift) {
    std::string result;
    for (std::size_t position = 0; position < text.size();) {
        char32_t codePoint = NextCodePoint(text, position);
        if (codePoint >= first && codePoint <= last)
            codePoint = static_cast<char32_t>(static_cast<int>(codePoint) + shift);
        AppendCodePoint(result, codePoint);
    }
    return result;
}

// The faces the dark man makes before his verdict.
constexpr std::string_view kSuspense[] = {
    "(-_☆)　　　　　",   "　(-_☆)　　　　",   "　　(-_☆)　　　",   "　　　(-_☆)　　",
    "　　　　(-_☆)　",   "　　　　　(-_☆)",   "(・_・)　　　　　", "　(・_・)　　　　",
    "　　(・_・)　　　", "　　　(・_・)　　", "　　　　(・_・)　", "(｀・ω・´)",
};

}  // namespace

const std::vector<Riddle>& Riddles() {
    static const std::vector<Riddle> riddles = {
        {"救急車で運ばれてきた鳥はなーんだ？", {"九官鳥", "キュウカンチョウ"}, 37},
        {"料理の好きな王様ってどんな王様？", {"クッキング"}, 23},
        {"真っ赤な顔で紙を食べる物なーんだ？", {"ポスト"}, 672},
        {"朝昼夜と同じメニューの食事ってなーんだ？", {"サンドイッチ"}, 673},
        {"食べちゃいけない鍋料理ってなーんだ？", {"寄せ鍋", "寄鍋", "よせなべ"}, 212, true},
        {"病院で働く野菜ってなーんだ？", {"茄子", "ナス"}, 544},
        {"虎を売ってる男ってだーれだ？", {"ウルトラマン"}, 268},
        {"顔のまわりが耳だらけの物なーんだ？", {"食パン"}, 269},
        {"木の上に立って見ているのってだーれだ？", {"親"}, 142},
        {"光るタルってどんなタル？", {"蛍", "ホタル"}, 56},
    };
    return riddles;
}

std::string ToKatakana(std::string_view text) {
    return ShiftKana(text, kFirstHiragana, kLastHiragana, static_cast<int>(kKanaDistance));
}

std::string ToHiragana(std::string_view text) {
    return ShiftKana(text, kFirstKatakana, kLastKatakana, -static_cast<int>(kKanaDistance));
}

bool AnswersRiddle(const Riddle& riddle, std::string_view typed) {
    const std::string fullWidth = ToFullWidth(typed);
    const std::string katakana = ToKatakana(fullWidth);
    const std::string hiragana = ToHiragana(fullWidth);
    return std::ranges::any_of(riddle.answers, [&](std::string_view answer) {
        // Typing ヨセナベ matches the answer よせなべ only through the hiragana form, which is tried only
        // when takesHiragana is set; typing なす becomes ナス and matches without it.
        return answer == typed || answer == katakana ||
               (riddle.takesHiragana && answer == hiragana);
    });
}

void TakePartyGold(Game& game, std::int32_t amount) {
    auto owed = static_cast<float>(amount);
    for (const int slot : game.party.Members()) {
        // Stops once the amount is covered, so later members keep all their gold.
        if (owed <= 0)
            return;
        // Party entries outside the roster's slots are skipped and pay nothing.
        if (slot < 1 || slot >= kRosterSlots)
            continue;
        Character& member = game.roster()[slot];
        // Each member pays its whole purse or what is still owed, whichever is less, and a
        // negative purse pays nothing: with 10000 owed and purses of 3000 and 20000, the first
        // pays 3000 and the second 7000.
        const float paid = std::clamp(member.gold, 0.0F, owed);
        member.gold -= paid;
        owed -= paid;
    }
}

void AskRiddle(Game& game) {
    const std::vector<Riddle>& riddles = Riddles();
    const Riddle& riddle = riddles[static_cast<std::size_t>(
        game.random.Dice(1, static_cast<int>(riddles.size()), 0) - 1)];
    const std::string answer = game.ui.Input("", riddle.question, "", kNoLengthLimit);
    // Declining the final question charges the smaller fee even when the answer was right, and no
    // suspense faces are shown.
    if (!game.ui.Confirm("", "ファイナルアンサー？")) {
        game.ui.Notice("", "それでは・・・・\n参加料金１００００Ｇ、いただきます・・・");
        TakePartyGold(game, kWithdrawalFee);
        return;
    }
    for (const std::string_view face : kSuspense)
        game.ui.Notice("", face);
    if (AnswersRiddle(riddle, answer)) {
        game.ui.Notice("", "正解っっっ！！！！");
        game.ui.Notice("", "豪華賞品プレゼントーっ！");
        game.ui.Notice("", "ヽ(≧▽≦)丿");
        GiveItemToParty(game, riddle.prize, false, 1, GiftMessage::kNamed, true);
        return;
    }
    game.ui.Notice("", "ざぁんねぇぇえぇぇぇん");
    game.ui.Notice("", "それでは\n参加料金１０００００Ｇをいただきます");
    // A party holding less than the fine loses all its gold and the rest is let go.
    TakePartyGold(game, kWrongAnswerFine);
}

}  // namespace zem

#include "town/inn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/abilities.h"
#include "core/character_rules.h"
#include "core/full_width.h"
#include "core/item_slots.h"
#include "core/utf8.h"
#include "game/game_state_slots.h"
#include "game/party_rules.h"
#include "game/session.h"
#include "town/level_up.h"

namespace zem {
namespace {

constexpr std::array<InnRoom, kInnRooms> kRooms{{
    {"1)い ぬ ご や            タダ！", "いぬごや", "寝苦しそうに眠っている・・・", "", 0, 0},
    {"2)簡 易 寝 台            １Ｗ／１０   ＨＰ＋１", "簡易寝台", "眠っている・・・",
     "そんな長く寝ると体をこわしますよ", 10, 1},
    {"3)シ ン グ ル ル ー ム   １Ｗ／５０　 ＨＰ＋３", "シングルルーム", "健やかに眠っている・・・",
     "最近睡眠不足なのかい？", 50, 3},
    {"4)ス イ ー ト ル ー ム   １Ｗ／１００ ＨＰ＋５", "スイートルーム",
     "気持ちよく眠っている・・・", "君の人生に悲しい事でもあったのかい？", 100, 5},
    {"5)Ｖ Ｉ Ｐ ル ー ム      １Ｗ／１５０ ＨＰ＋１０", "ＶＩＰルーム",
     "リッチな気分で眠っている・・・",
     "お客様，申し訳ありませんが\nそのような長居は困りますm(_ _)m", 150, 10},
}};

constexpr int kDogHouse = 1;
constexpr std::string_view kInnkeeper = "ティアマト宿主";

constexpr std::int32_t kUnfitForRoom =
    Condition::kDiseased | Condition::kDead | Condition::kAshes | Condition::kLost;

constexpr int kMostWeeks = 3000;
constexpr int kDaysPerWeek = 7;
constexpr int kDogHouseDays = 1;
constexpr int kDaysPerYear = 365;
constexpr int kBirthdayDays = 366;

// The visitor comes for a paid stay when somebody in the roster holds its token and the party
// carries no charm against it.
constexpr int kVisitationChance = 10;
constexpr int kCharmAgainstVisitor = 831;
constexpr int kVisitorToken = 834;
constexpr int kFirstVisitationMessage = 23018;
constexpr int kLastVisitationMessage = 23025;

constexpr int kOldAge = 81;
constexpr int kOldAgeChance = 3;

// A full-width character typed through an input method counts as its ASCII twin, the ideographic
// space as a blank.
std::string HalfWidthAscii(std::string_view text) {
    std::string result;
    std::size_t position = 0;
    while (position < text.size()) {
        char32_t c = NextCodePoint(text, position);
        if (c >= U'\uFF01' && c <= U'\uFF5E')
            c = c - U'\uFF01' + U'!';
        else if (c == U'\u3000')
            c = U' ';
        AppendCodePoint(result, c);
    }
    return result;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number a typed answer starts with, read the way a numeric field reads it: leading blanks, an
// optional sign, digits with an optional decimal part; whatever follows is ignored. Nothing when
// the answer holds no digits there.
std::optional<double> LeadingNumber(std::string_view typed) {
    const std::string text = HalfWidthAscii(typed);
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return std::nullopt;
    double sign = 1;
    if (text[at] == '+' || text[at] == '-')
        sign = text[at++] == '-' ? -1 : 1;
    double value = 0;
    bool anyDigit = false;
    for (; at < text.size() && IsDigit(text[at]); ++at, anyDigit = true)
        value = value * 10 + (text[at] - '0');
    if (at < text.size() && text[at] == '.') {
        double scale = 0.1;
        for (++at; at < text.size() && IsDigit(text[at]); ++at, scale /= 10, anyDigit = true)
            value += (text[at] - '0') * scale;
    }
    if (!anyDigit)
        return std::nullopt;
    return sign * value;
}

// The whole weeks the guest wants, or nothing when the answer asks for no stay (the innkeeper
// refuses a stay that is too long).
std::optional<int> AskWeeks(Game& game, const InnRoom& room) {
    const std::optional<double> weeks =
        LeadingNumber(game.ui.Input(room.title, "何週間宿泊しますか？", "", kNoLengthLimit));
    if (weeks && *weeks > kMostWeeks) {
        game.ui.Notice(kInnkeeper, room.refusal);
        return std::nullopt;
    }
    if (!weeks || *weeks < 1)
        return std::nullopt;
    return static_cast<int>(std::lround(*weeks));
}

std::int16_t ClampToInt16(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Healing (which never goes past the maximum) and the days; even the longest stay leaves a valid
// day counter far below its limit, so only a damaged one can be clamped.
void Sleep(Game& game, Character& guest, const InnRoom& room, std::int32_t hitPoints,
           std::int32_t days) {
    game.ui.Notice(room.title, guest.name + "は\n" + std::string(room.sleepText));
    Heal(guest, hitPoints, true);
    guest.daysSinceBirthday = ClampToInt16(std::int64_t{guest.daysSinceBirthday} + days);
}

// False, with the innkeeper's word, when the guest cannot pay.
bool TakePaidRoom(Game& game, Character& guest, const InnRoom& room, int weeks) {
    const std::int64_t price = std::int64_t{weeks} * room.pricePerWeek;
    // Written so that a damaged, non-numeric purse cannot pay either.
    if (!(static_cast<double>(guest.gold) >= static_cast<double>(price))) {
        game.ui.Notice(kInnkeeper, "お金が足りませんよ");
        return false;
    }
    Sleep(game, guest, room, weeks * room.hitPointsPerWeek, weeks * kDaysPerWeek);
    guest.gold = static_cast<float>(static_cast<double>(guest.gold) - static_cast<double>(price));
    return true;
}

bool VisitorComes(Game& game) {
    if (game.random.Dice(1, kVisitationChance, 0) != 1)
        return false;
    return IsItemMissing(game.roster(), game.party, kCharmAgainstVisitor, false) &&
           !IsItemMissing(game.roster(), game.party, kVisitorToken, true);
}

void TellVisitation(Game& game, Character& guest) {
    for (int message = kFirstVisitationMessage; message <= kLastVisitationMessage; ++message)
        game.ui.Notice("", game.messages.Text(message));
    game.ui.Notice("", guest.name + AddCondition(guest.conditions, Condition::kLost));
    game.save.gameState[GameStateSlot::kVisitationHappened] = 1;
}

bool DiesOfOldAge(Game& game, const Character& guest) {
    if (HasAbility(guest, Ability::kUndying) || guest.age < kOldAge)
        return false;
    return game.random.Dice(1, kOldAgeChance, 0) == 1;
}

void TellPassingAway(Game& game, const Character& guest) {
    game.ui.Notice("", "・・・・・・・・");
    game.ui.Notice("", "どうやら私はここまでのようだ・・・");
    game.ui.Notice("", guest.name + "は\n静かに息を引き取った");
}

// The guest's record is cleared. Saved at once, so that the loss stands even if the game is not
// closed properly.
InnStay GuestGone(Game& game, Character& guest) {
    guest = Character{};
    RebuildParty(game);
    SaveGame(game);
    return game.party.count == 0 ? InnStay::kPartyGone : InnStay::kGuestGone;
}

void CountBirthdays(Game& game, Character& guest) {
    if (guest.daysSinceBirthday < kBirthdayDays)
        return;
    if (!HasAbility(guest, Ability::kAgeless)) {
        game.ui.Notice(kInnkeeper,
                       "ハッピーバースデー\n＼(^o^)／\n" + guest.name + "は\n誕生日を迎えました");
        guest.age = ClampToInt16(std::int64_t{guest.age} + guest.daysSinceBirthday / kDaysPerYear);
    }
    guest.daysSinceBirthday = static_cast<std::int16_t>(guest.daysSinceBirthday % kDaysPerYear);
}

// Hit points need no capping here: healing never goes past the maximum and a new level raises the
// maximum along with them.
void RefillSpellPoints(Character& guest) {
    for (int school = 0; school < kSpellSchools; ++school) {
        for (int level = 1; level < kSpellLevels; ++level) {
            const int index = SpellPointIndex(school, level);
            guest.spellPoints[index] = guest.maxSpellPoints[index];
        }
    }
}

// The night's events after the guest has gone to bed, the party rebuilt and the game saved.
InnStay AfterNight(Game& game, Character& guest, bool paidRoom) {
    if (paidRoom && VisitorComes(game)) {
        TellVisitation(game, guest);
        return GuestGone(game, guest);
    }
    if (DiesOfOldAge(game, guest)) {
        TellPassingAway(game, guest);
        return GuestGone(game, guest);
    }
    CountBirthdays(game, guest);
    CheckLevel(game, guest);
    RefillSpellPoints(guest);
    RebuildParty(game);
    SaveGame(game);
    return InnStay::kStayed;
}

}  // namespace

void CheckLevel(Game& game, Character& guest) {
    const double experience = std::isfinite(guest.experience) ? guest.experience : 0.0;
    const double remaining =
        static_cast<double>(ExperienceForLevel(guest.level, guest.classBit, guest.race)) -
        experience;
    if (remaining >= 1) {
        game.ui.Notice(kInnkeeper, "次のＬＶまであと" + FullWidthNumber(std::llround(remaining)) +
                                       "ポイントです");
    } else {
        RiseLevel(game, guest);
    }
}

const std::array<InnRoom, kInnRooms>& InnRooms() {
    return kRooms;
}

std::string InnGreeting() {
    return "ようこそティアマトの宿へ\n誰が入りますか？\n番号を選んで下さい\n\nＥＳＣ or "
           "ＢＳでぬける";
}

std::string InnRoomPrompt(const Character& guest) {
    return "いらっしゃいませ\n" + guest.name + "　さん\nどの部屋に泊まりますか？";
}

bool MayStayAtInn(Game& game, const Character& guest) {
    if ((guest.conditions & kUnfitForRoom) == 0)
        return true;
    game.ui.Notice(kInnkeeper, "その人は泊まれませんよ");
    return false;
}

InnStay StayAtInn(Game& game, int rosterSlot, int room) {
    if (rosterSlot < 1 || rosterSlot >= kRosterSlots || room < 1 || room > kInnRooms)
        return InnStay::kNone;
    Character& guest = game.roster()[rosterSlot];
    if (guest.slot == 0 || (guest.conditions & kUnfitForRoom) != 0)
        return InnStay::kNone;
    const InnRoom& chosen = kRooms[room - 1];
    if (room == kDogHouse) {
        Sleep(game, guest, chosen, 0, kDogHouseDays);
        return AfterNight(game, guest, false);
    }
    const std::optional<int> weeks = AskWeeks(game, chosen);
    if (!weeks || !TakePaidRoom(game, guest, chosen, *weeks))
        return InnStay::kNone;
    return AfterNight(game, guest, true);
}

}  // namespace zem

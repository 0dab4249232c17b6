/*
 * Carries out monster special attacks that are described by rows of a table keyed by the attack
 * code. TableAttack finds the row, builds the source text from the monster's name, draws the
 * victims and strikes them in order. For each victim, Strike strips its guard, rolls the row's
 * Amount through RollAmount into ElementalDamage, applies up to eight effects through
 * InflictEffect and then rolls any lasting loss. Two cases sit outside the per-victim loop: code
 * 57 is stopped by a floating party, and a party-wide unguard happens before the first blow.
 * ArmageddonBlows reuses RollAmount for an attack that has no row.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/elemental_damage.h"
#include "battle/inflicted_effects.h"
#include "battle/special_attack_routines.h"
#include "core/abilities.h"
#include "core/character_rules.h"

// The attacks that follow one pattern: a text, victims, for each victim damage of an element,
// further effects and perhaps a lasting loss.

namespace zem::special_attacks {
namespace {

// How much a blow deals before the victim's multipliers.
enum class Amount {
    kNone,                 // no damage: effects only
    kDice,                 // the monster's damage dice
    kPlainDice,            // the dice without their bonus
    kDoubleDice,           // dice x 2
    kDiceBySwings,         // dice x swings
    kDiceBySwingDie,       // dice x a die of swings
    kPlainDiceBySwingDie,  // dice without bonus x a die of swings
    kDiceByHalfSwings,     // dice x (swings / 2)
    kHalfDice,             // dice / 2
    kDiceByLaterVictims,   // dice x the number of victims after this one
    kHpDie,                // a die of the monster's hit points
    kHalfHpDie,            // a die of half its hit points
    kRoundedHalfHpDie,     // a die of half its hit points, rounded
    kHpDiePlusHp,          // a die of its hit points plus its hit points
    kLostHp,               // what the monster has lost
    kArmageddon,           // a die of half its maximum plus half its maximum
    kMeteor,               // a die of 1000
    kSatellite,            // a die of 50 plus 100
    kVictimHp,             // the victim's hit points
    kVictimHalfHp,
    kVictimQuarterHp,
    kVictimHpLessOne,  // leaves an unresisting victim at 1
    kVictimHalfMaxHp,
    kVictimHalfMaxHpDie,  // a die of half its maximum plus half its maximum
};

// A lasting loss that follows the blow unless the victim resists the blow's element once more.
enum class Loss { kNone, kLuck, kFaith, kVitality, kWisdom, kStrength, kAge };

// What the victims' armour lost before the blows.
enum class Unguard { kNone, kVictim, kParty };

// One effect code together with the chance handed to InflictEffect. A zero effect code ends the
// list, so a row fills its effects from the front.
struct Effect {
    int effect = 0;
    int chance = 0;
};

// One attack row. The text is appended to the monster's name to give the source text. The index is
// the element that both the damage and any loss are rolled against, and followUp is the condition
// passed to ElementalDamage to come after the damage.
struct TableEntry {
    int code = 0;
    const char* text = "";
    Victims victims;
    Amount amount = Amount::kNone;
    int index = 0;
    int followUp = 0;
    std::array<Effect, 8> effects{};
    Loss loss = Loss::kNone;
    Unguard unguard = Unguard::kNone;
};

// Shorthands for victim selections. Able and AbleFront draw the given number of victims, and the
// same victim can be drawn more than once, which Strike allows for.
constexpr Victims kOneAble{Reach::kOneAble};
constexpr Victims kOneAbleFront{Reach::kOneAbleFront};
constexpr Victims kAnyOne{Reach::kAnyOne};
constexpr Victims kAll{Reach::kAll};
constexpr Victims kFront{Reach::kFront};
constexpr Victims Able(int draws) {
    return {Reach::kAble, draws};
}
constexpr Victims AbleFront(int draws) {
    return {Reach::kAbleFront, draws};
}

// Blizzard, thunderbolt and absolute zero strike with cold and lightning and bring freezing and
// shock after them: the damage is rolled against the element, not against the condition.
constexpr std::array kTable{
    TableEntry{30, "は\n子守唄を歌った", kOneAble, Amount::kNone, 0, 0, {{{15, 100}}}},
    TableEntry{31, "は\n針を飛ばした", kOneAble, Amount::kNone, 0, 0, {{{16, 100}}}},
    TableEntry{32, "は\n針を飛ばした", kOneAble, Amount::kNone, 0, 0, {{{22, 100}}}},
    TableEntry{40, "は\n魅惑の歌を歌った", kAll, Amount::kNone, 0, 0, {{{21, 100}}}},
    TableEntry{
        41, "は\nダストスモークをまきちらした", kOneAble, Amount::kNone, 0, 0, {{{27, 100}}}},
    TableEntry{44, "は\n悪夢へと誘った", kAll, Amount::kNone, 0, 0, {{{15, 100}}}},
    TableEntry{46, "は\n業火を召喚した", kAll, Amount::kHpDiePlusHp, Resist::kFire},
    TableEntry{47, "は\n鬼火を召喚した", kOneAble, Amount::kHpDiePlusHp, Resist::kFire},
    TableEntry{48, "は\nブリザードを巻き起こした", kAll, Amount::kHalfHpDie, Resist::kCold,
               Resist::kFreeze},
    TableEntry{49, "は\nダイダルウェイブを呼び起こした", kAll, Amount::kRoundedHalfHpDie,
               Resist::kWater},
    TableEntry{50, "は\nサンダーボルトを放った", kAll, Amount::kDice, Resist::kLightning,
               Resist::kShock},
    TableEntry{51, "は\nソニックブームを放った", kOneAble, Amount::kDice, Resist::kWind},
    TableEntry{52, "は\n絶対零度を引き起こした", kAll, Amount::kHpDie, Resist::kCold,
               Resist::kFreeze},
    TableEntry{53, "は\n波動拳をうった", kOneAble, Amount::kDice, Resist::kLight},
    TableEntry{55, "は\nマインドフレアをおこなった", kOneAble, Amount::kNone, 0, 0, {{{18, 100}}}},
    TableEntry{56, "は\n大切断を繰り出した", kOneAbleFront, Amount::kVictimHalfHp,
               Resist::kPhysical},
    TableEntry{57, "は\n大地震を起こした", kAll, Amount::kDice, Resist::kEarth},
    TableEntry{58, "は\nトルネードを起こした", kOneAble, Amount::kVictimHpLessOne, Resist::kWind},
    TableEntry{59, "は\nウサギを召喚した", kOneAble, Amount::kNone, 0, 0, {{{31, 100}}}},
    TableEntry{60,
               "は\nアキラスペシャルを繰り出した",
               kOneAbleFront,
               Amount::kVictimHalfMaxHp,
               Resist::kPhysical,
               0,
               {},
               Loss::kNone,
               Unguard::kVictim},
    TableEntry{61, "の\n１０連コンボ", kOneAble, Amount::kDice, Resist::kPhysical},
    TableEntry{62, "の\n１４連斬り", kOneAbleFront, Amount::kDice, Resist::kPhysical},
    TableEntry{63, "は\nパワーゲイザーを放った", kOneAbleFront, Amount::kDoubleDice,
               Resist::kMagic},
    TableEntry{64, "は\nトリプルゲイザーを放った", kFront, Amount::kDoubleDice, Resist::kMagic},
    TableEntry{65, "は\nメテオを召喚した", kAll, Amount::kMeteor, Resist::kMystic},
    TableEntry{66, "は\nサテライトフォールを起こした", Able(6), Amount::kSatellite, Resist::kEarth},
    TableEntry{69, "は\nバイオハザードをおこした", kAll, Amount::kNone, 0, 0, {{{22, 100}}}},
    TableEntry{73,
               "は\nジハードを起こした",
               kAll,
               Amount::kDice,
               Resist::kMind,
               Resist::kFear,
               {},
               Loss::kNone,
               Unguard::kParty},
    TableEntry{74, "は\nメギドファイアーを撃ち放った", kOneAble, Amount::kDiceBySwings,
               Resist::kFire},
    TableEntry{75, "は\nグランドクロスをおこした", kAll, Amount::kDice, Resist::kLight,
               Resist::kBlindness},
    TableEntry{76,
               "は\n四天王阿修羅斬を繰り出した",
               kAll,
               Amount::kDiceBySwingDie,
               Resist::kPhysical,
               Resist::kFear,
               {{{31, 100}}}},
    TableEntry{77,
               "は\nラグナロクをおこした",
               kAll,
               Amount::kDiceByHalfSwings,
               Resist::kDark,
               0,
               {{{19, 50}, {24, 50}, {20, 50}, {22, 70}, {21, 30}}}},
    TableEntry{78, "は\n天罰を下した", kOneAble, Amount::kVictimHalfMaxHpDie, Resist::kLight},
    TableEntry{81, "は\nウサギの子守唄を歌った", kOneAble},
    TableEntry{82, "は\nささやいた", kOneAble, Amount::kNone, 0, 0, {{{25, 100}}}},
    TableEntry{83,
               "は\n－Ｅｎｄ　Ｏｆ　Ｄｅｓｔｉｎｙ－を行使した",
               kAnyOne,
               Amount::kNone,
               0,
               0,
               {{{33, 100}}}},
    TableEntry{84, "は\n－Ｌｉｋｅ　＠　Ｄｅｍｏｎ－を行使した", kAll, Amount::kVictimHpLessOne,
               Resist::kDark},
    TableEntry{96,
               "は電撃を放った",
               kOneAbleFront,
               Amount::kPlainDice,
               Resist::kLightning,
               0,
               {{{20, 50}}}},
    TableEntry{97,
               "はサンダーブラストを放った",
               kFront,
               Amount::kPlainDice,
               Resist::kLightning,
               0,
               {{{20, 30}}}},
    TableEntry{
        98, "はアイスブラストを放った", kFront, Amount::kHalfHpDie, Resist::kCold, 0, {{{19, 50}}}},
    TableEntry{99,
               "はヒエロスグリュペインを放った",
               kOneAbleFront,
               Amount::kPlainDice,
               Resist::kLight,
               0,
               {},
               Loss::kLuck},
    TableEntry{100, "は真空の竜巻を起こした", kFront, Amount::kVictimHalfHp, Resist::kWind},
    TableEntry{101, "は巨大な嵐を巻き起こした", kAll, Amount::kVictimHp, Resist::kWind},
    TableEntry{102,
               "はスーパー・ノヴァを使った",
               kAll,
               Amount::kVictimHp,
               Resist::kMystic,
               0,
               {},
               Loss::kAge},
    TableEntry{103,
               "はエレクトリックサンダーを放った",
               Able(3),
               Amount::kVictimHp,
               Resist::kLightning,
               0,
               {{{20, 100}}}},
    TableEntry{104, "はミールストームを起こした", kOneAbleFront, Amount::kVictimHpLessOne,
               Resist::kWind},
    TableEntry{105, "剛切断をくりだした", kOneAbleFront, Amount::kVictimQuarterHp,
               Resist::kPhysical},
    TableEntry{106, "のまっぷたつ斬り", kOneAbleFront, Amount::kVictimHalfHp, Resist::kPhysical},
    TableEntry{107, "はストーンファングを起こした", kOneAbleFront, Amount::kDice, Resist::kEarth},
    TableEntry{108, "は天誅を下した", kOneAble, Amount::kVictimHpLessOne, Resist::kDark},
    TableEntry{109,
               "はダイアモンドダストを起こした",
               kOneAbleFront,
               Amount::kDice,
               Resist::kCold,
               0,
               {{{19, 100}}}},
    TableEntry{110,
               "はクレセントミラーを発動した",
               kOneAble,
               Amount::kDice,
               Resist::kLight,
               0,
               {},
               Loss::kFaith},
    TableEntry{111, "のリベンジブレイク", kOneAble, Amount::kLostHp, Resist::kPhysical},
    TableEntry{112, "は衝撃波を放った", kAll, Amount::kDiceByLaterVictims, Resist::kWind},
    TableEntry{113, "はかまいたちをはなった", kOneAbleFront, Amount::kDiceBySwingDie,
               Resist::kWind},
    TableEntry{114,
               "は猛毒の竜巻を起こした",
               kAll,
               Amount::kPlainDiceBySwingDie,
               Resist::kPoisonGas,
               0,
               {{{22, 100}}}},
    TableEntry{115, "はストーンニードルを放った", Able(3), Amount::kNone, 0, 0, {{{29, 30}}}},
    TableEntry{116,
               "はメイルストロームを起こした",
               Able(4),
               Amount::kDice,
               Resist::kWind,
               0,
               {},
               Loss::kVitality},
    TableEntry{118,
               "はナイトメアハリケーンを唱えた",
               kAll,
               Amount::kHalfHpDie,
               Resist::kDark,
               0,
               {{{24, 50}}}},
    TableEntry{119, "はブラッディダンスを踊った", kAll, Amount::kHalfHpDie, Resist::kDark},
    TableEntry{120, "は七鍵守護神を唱えた", kAll, Amount::kHpDiePlusHp, Resist::kMystic},
    TableEntry{123,
               "はエターナルデザイアを唱えた",
               kOneAble,
               Amount::kHalfDice,
               Resist::kPhysical,
               0,
               {},
               Loss::kWisdom},
    TableEntry{124,
               "はストレングスドレインを行った",
               kOneAble,
               Amount::kPlainDice,
               Resist::kPhysical,
               0,
               {},
               Loss::kStrength},
    TableEntry{125, "のメガトンプレス", kAll, Amount::kVictimHp, Resist::kEarth},
    TableEntry{126,
               "はアシッドトリッガーを撃った",
               AbleFront(3),
               Amount::kDice,
               Resist::kPoisonGas,
               0,
               {{{22, 100}}}},
    TableEntry{127, "は乱れ舞った", Able(6), Amount::kDice, Resist::kPhysical},
    TableEntry{128, "はペインスプラッシュを唱えた", kFront, Amount::kDice, Resist::kPhysical},
    TableEntry{129, "は突撃してきた", kOneAbleFront, Amount::kHpDiePlusHp, Resist::kPhysical},
    TableEntry{133, "はサイレントヴォイスを唱えた", kAll, Amount::kNone, 0, 0, {{{23, 100}}}},
    TableEntry{
        136,
        "は破滅の吐息を吐き出した",
        kAll,
        Amount::kNone,
        0,
        0,
        {{{22, 100}, {27, 100}, {15, 100}, {24, 100}, {18, 100}, {23, 100}, {16, 50}, {29, 30}}}},
    TableEntry{137, "はブラッドレインを降らせた", kAll, Amount::kPlainDiceBySwingDie,
               Resist::kWater},
    TableEntry{138, "はアクエリアスニードルを撃った", kOneAble, Amount::kDiceBySwingDie,
               Resist::kWater},
};

// A linear search that returns the only match, since every code in kTable appears once. An unknown
// code gives null, which is what IsTableAttack reports and what makes TableAttack do nothing.
const TableEntry* FindEntry(int code) {
    const auto found = std::find_if(kTable.begin(), kTable.end(),
                                    [code](const TableEntry& entry) { return entry.code == code; });
    return found == kTable.end() ? nullptr : &*found;
}

// Multiplies as doubles and rounds half to even back to int32. Both factors here are whole
// numbers, so a dice roll of 12 against 3 swings gives 36.
std::int32_t Product(std::int64_t a, std::int64_t b) {
    return RoundHalfToEven(static_cast<double>(a) * static_cast<double>(b));
}

// `later` is how many victims come after this one.
std::int32_t RollAmount(Attack& attack, Amount amount, const Character& victim, int later) {
    const Character& monster = *attack.monster;
    Random& random = attack.random();
    switch (amount) {
        case Amount::kNone:
            return 0;
        case Amount::kDice:
            return Dice(attack);
        case Amount::kPlainDice:
            return DiceWithoutBonus(attack);
        case Amount::kDoubleDice:
            return Product(Dice(attack), 2);
        case Amount::kDiceBySwings:
            return Product(Dice(attack), monster.attacks);
        case Amount::kDiceBySwingDie: {
            // The dice are rolled before the swing die, which keeps the order in which the two
            // values are drawn fixed.
            const std::int32_t dice = Dice(attack);
            return Product(dice, random.Dice(1, monster.attacks, 0));
        }
        case Amount::kPlainDiceBySwingDie: {
            const std::int32_t dice = DiceWithoutBonus(attack);
            return Product(dice, random.Dice(1, monster.attacks, 0));
        }
        case Amount::kDiceByHalfSwings:
            // The swings are halved with integer division before multiplying, so 5 swings count as
            // 2 and a single swing deals 0.
            return Product(Dice(attack), monster.attacks / 2);
        case Amount::kHalfDice:
            // Integer division drops the odd point, so a roll of 9 deals 4.
            return Dice(attack) / 2;
        case Amount::kDiceByLaterVictims:
            // With three victims the first takes dice × 2, the second dice × 1 and the last dice ×
            // 0.
            return Product(Dice(attack), later);
        case Amount::kHpDie:
            return random.Dice(1, monster.hp, 0);
        case Amount::kHalfHpDie:
            // Truncating division here, so a monster at 15 hp rolls a die of 7. The next case
            // rounds 7.5 to 8 instead, and 13 hp would round 6.5 down to 6.
            return random.Dice(1, monster.hp / 2, 0);
        case Amount::kRoundedHalfHpDie:
            return random.Dice(1, RoundHalfToEven(monster.hp / 2.0), 0);
        case Amount::kHpDiePlusHp:
            // The monster's current hp is both the size of the die and the bonus, so a wounded
            // monster strikes weaker.
            return random.Dice(1, monster.hp, monster.hp);
        case Amount::kLostHp:
            // The gap between maximum and current hp, so a monster at 30 of 100 deals 70, and one
            // at full health deals 0.
            return RoundHalfToEven(static_cast<double>(monster.maxHp) - monster.hp);
        case Amount::kArmageddon:
            // Half the maximum is both the die and the bonus, with integer halving, so a maximum
            // of 201 gives a die of 100 plus 100.
            return random.Dice(1, monster.maxHp / 2, monster.maxHp / 2);
        case Amount::kMeteor:
            return random.Dice(1, 1000, 0);
        case Amount::kSatellite:
            return random.Dice(1, 50, 100);
        case Amount::kVictimHp:
            // Victim-based amounts read the victim's hp at the moment of the blow. At 9 hp, half
            // is 4, a quarter is 2 and hp less one is 8.
            return victim.hp;
        case Amount::kVictimHalfHp:
            return victim.hp / 2;
        case Amount::kVictimQuarterHp:
            return victim.hp / 4;
        case Amount::kVictimHpLessOne:
            return victim.hp - 1;
        case Amount::kVictimHalfMaxHp:
            return victim.maxHp / 2;
        case Amount::kVictimHalfMaxHpDie:
            return random.Dice(1, victim.maxHp / 2, victim.maxHp / 2);
    }
    // Reached only when amount holds a value outside the listed enumerators.
    return 0;
}

// Pairs each Loss with the stat it lowers and the text that follows the victim's name.
struct LossKind {
    Loss loss;
    int stat;  // -1 for age
    const char* text;
};
constexpr std::array kLosses{
    LossKind{Loss::kLuck, Stat::kLuck, "は運が落ちた"},
    LossKind{Loss::kFaith, Stat::kFaith, "は信仰心を失った"},
    LossKind{Loss::kVitality, Stat::kVitality, "は生命力を失った"},
    LossKind{Loss::kWisdom, Stat::kWisdom, "は知恵を失った"},
    LossKind{Loss::kStrength, Stat::kStrength, "は力を失った"},
    LossKind{Loss::kAge, -1, "は年老いた"},
};

// A point of the attribute (never below 0), or a year of age, unless the victim resists the
// blow's element once more.
void InflictLoss(Attack& attack, const TableEntry& entry, const Fighter& victim) {
    // Only a row whose loss has an entry in kLosses gets past the end() check below.
    const auto kind = std::find_if(kLosses.begin(), kLosses.end(),
                                   [&entry](const LossKind& k) { return k.loss == entry.loss; });
    // An out-of-sight victim is spared. The resist roll uses the row's element index with a bonus
    // of 0, and any result other than kNotResisted avoids the loss.
    if (kind == kLosses.end() || IsOutOfSight(*victim) ||
        ResistRoll(victim->resistances[entry.index], 0, attack.random()) !=
            Resistance::kNotResisted)
        return;
    if (kind->stat < 0) {
        ++victim->age;
    } else {
        std::int16_t& stat = victim->stats[static_cast<std::size_t>(kind->stat)];
        // The subtraction is done in int and clamped, so a stat already at 0 stays at 0.
        stat = static_cast<std::int16_t>(std::max(stat - 1, 0));
    }
    attack.battle.Say(attack.sourceText + "\n" + victim->name + kind->text);
}

// Either the party's levitation magic flag or a member with the levitation ability counts as
// floating.
bool PartyFloats(const Game& game) {
    return (game.maze.magicFlags & PartyMagic::kLevitation) != 0 ||
           PartyHasAbility(game.roster(), game.party, Ability::kLevitation) != 0;
}

// Per victim, the order is guard stripping, then damage, then effects in row order, then the loss.
// InflictLoss checks sight again, so a victim knocked out by the damage loses nothing more.
void Strike(Attack& attack, const TableEntry& entry, const Fighter& victim, int later) {
    // A victim drawn twice may have fallen to the first blow.
    if (IsOutOfSight(*victim))
        return;
    Battle& battle = attack.battle;
    if (entry.unguard == Unguard::kVictim) {
        StripGuard(*victim);
        battle.Say(attack.sourceText + "\n" + victim->name + "の\n防御は全て打ち消された");
    }
    // Effect-only rows skip ElementalDamage entirely. Damaging rows call it even when the roll is
    // 0, as for the last victim of kDiceByLaterVictims.
    if (entry.amount != Amount::kNone) {
        const std::int32_t damage = RollAmount(attack, entry.amount, *victim, later);
        battle.Say(ElementalDamage(battle, attack.sourceText,
                                   {damage, entry.index, 0, entry.followUp, false}, attack.monster,
                                   victim));
    }
    for (const Effect& effect : entry.effects) {
        if (effect.effect == 0)
            break;
        // Each effect carries its own chance. An empty text means nothing was said, so nothing is
        // added.
        std::string text = InflictEffect(battle, attack.sourceText, attack.monster, victim,
                                         {effect.effect, effect.chance, true, 0});
        if (!text.empty())
            battle.Say(std::move(text));
    }
    if (entry.loss != Loss::kNone)
        InflictLoss(attack, entry, victim);
}

}  // namespace

bool IsTableAttack(int code) {
    return FindEntry(code) != nullptr;
}

// The source text is set before any striking because every text produced by the blows, effects and
// losses starts from it.
void TableAttack(Attack& attack) {
    const TableEntry* entry = FindEntry(attack.code);
    if (entry == nullptr)
        return;
    Battle& battle = attack.battle;
    attack.sourceText = attack.monster->name + entry->text;
    const std::vector<Fighter> victims = DrawVictims(attack, entry->victims);
    // When no victim is drawn nothing at all is said, unlike the touched-nobody case handled at
    // the end.
    if (victims.empty())
        return;
    // The number of texts is noted before the blows so the end can tell whether any of them said
    // something.
    const std::size_t said = battle.texts.size();
    // Code 57 is the row resisted as earth. Against a floating party it only announces the
    // floating and stops, and this check comes after the draw, so it needs at least one victim to
    // be reached.
    if (attack.code == 57 && PartyFloats(attack.game())) {
        battle.Say(attack.sourceText + "\nパーティーは空中に浮かんでいる");
        return;
    }
    // The party-wide strip happens once, before the first victim is struck, so every blow lands on
    // unguarded members.
    if (entry->unguard == Unguard::kParty) {
        ForEachPartyMember(attack.game(), StripGuard);
        battle.Say(attack.sourceText + "\nパーティーの防御は全て打ち消された");
    }
    // The last argument counts the victims after k, so with 4 victims k = 0 gets 3 and the last
    // one gets 0.
    for (std::size_t k = 0; k < victims.size(); ++k)
        Strike(attack, *entry, victims[k], static_cast<int>(victims.size() - k - 1));
    // The attack is seen even when it touched nobody.
    if (battle.texts.size() == said)
        battle.Say(attack.sourceText);
}

// Kept out of the table: each drawn victim takes the kArmageddon amount resisted as mystic, with
// no effects or losses. Unlike TableAttack, it does not check sight per victim and says no
// fallback text when nobody is struck.
void ArmageddonBlows(Attack& attack) {
    attack.sourceText = attack.monster->name + "は\nハルマゲドンを起こした";
    for (const Fighter& victim : DrawVictims(attack, kAll)) {
        const std::int32_t damage = RollAmount(attack, Amount::kArmageddon, *victim, 0);
        attack.battle.Say(ElementalDamage(attack.battle, attack.sourceText,
                                          {damage, Resist::kMystic, 0, 0, false}, attack.monster,
                                          victim));
    }
}

}  // namespace zem::special_attacks

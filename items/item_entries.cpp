/*
 * Builds the text entries shown for an item or a monster, and displays them. ItemEntry and
 * MonsterEntry read a database definition and turn its fields into a title and lines through fixed
 * caption tables. An unknown or non-positive number yields the title "？" with no lines. ShowEntry
 * joins the lines into one notice, which appraisal and the encyclopedia and dictionary pages use.
 */
#include "items/item_entries.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "core/text_layout.h"

namespace zem {
namespace {

// By item kind 1..12. The entries name kinds 8 and 11, which item lists lump together as others.
constexpr std::array<std::string_view, 13> kKindCaptions{
    "",           "武器",     "盾",   "鎧",         "小手",     "靴",         "兜",
    "アクセサリ", "アイテム", "楽器", "マテリアル", "イベント", "護符・宝珠",
};

// Indexed by ItemDef::range 1..3; any other range prints no reach line.
constexpr std::array<std::string_view, 4> kReaches{"", "短距離", "中距離", "長距離"};

// classBit is tested against ItemDef::classMask. Bits 64 and 4096 have no entry, so they never
// show.
struct ClassMark {
    std::int32_t classBit;
    std::string_view mark;
};
// One mark per class, in class order; a class that may not equip the item shows "・" in its place.
constexpr std::array<ClassMark, 14> kClassMarks{{
    {1, "戦"},
    {2, "魔"},
    {4, "僧"},
    {8, "盗"},
    {16, "賢"},
    {32, "バ"},
    {128, "ワ"},
    {256, "侍"},
    {512, "ロ"},
    {1024, "忍"},
    {2048, "剣"},
    {8192, "陰"},
    {16384, "武"},
    {32768, "錬"},
}};

struct EffectLine {
    int effect;  // index of the monster's effect chances
    std::string_view text;
};
// Lines appear in table order, one for each effect whose chance is non-zero.
constexpr std::array<EffectLine, 15> kEffectLines{{
    {Resist::kSleep, "追加攻撃：睡眠"},
    {Resist::kParalysis, "追加攻撃：麻痺"},
    {Resist::kFear, "追加攻撃：恐怖"},
    {Resist::kConfusion, "追加攻撃：混乱"},
    {Resist::kFreeze, "追加攻撃：氷結"},
    {Resist::kShock, "追加攻撃：感電"},
    {Resist::kCharm, "追加攻撃：誘惑"},
    {Resist::kPoison, "追加攻撃：毒"},
    {Resist::kSilence, "追加攻撃：沈黙"},
    {Resist::kBlindness, "追加攻撃：盲目"},
    {Resist::kSickness, "追加攻撃：病気"},
    {Resist::kDrain, "追加攻撃：ＨＰドレイン"},
    {Resist::kStoning, "追加攻撃：石化"},
    {Resist::kLevelDrain, "エナジードレイン"},
    {Resist::kCritical, "クリティカルヒット"},
}};

struct ResistanceLine {
    int resistance;
    std::string_view element;
};
// Each element whose resistance is non-zero gets one line, in table order.
constexpr std::array<ResistanceLine, 12> kResistanceLines{{
    {Resist::kPhysical, "物理"},
    {Resist::kFire, "炎"},
    {Resist::kWater, "水"},
    {Resist::kWind, "風"},
    {Resist::kEarth, "土"},
    {Resist::kCold, "冷気"},
    {Resist::kLightning, "雷撃"},
    {Resist::kPoisonGas, "毒"},
    {Resist::kMind, "精神"},
    {Resist::kLight, "光"},
    {Resist::kDark, "闇"},
    {Resist::kMagic, "魔法"},
}};

// "2D6+1"; a negative bonus reads "2D6-1" rather than "+-1".
template <typename T>
std::string DiceText(const std::array<T, 3>& dice, std::string_view letter) {
    // The bonus is widened to long long so std::llabs works for either element type. For example,
    // {2, 6, -1} gives "2D6-1" and {1, 8, 0} gives "1D8+0".
    const long long bonus = dice[2];
    return std::to_string(dice[0]) + std::string(letter) + std::to_string(dice[1]) +
           (bonus < 0 ? "-" : "+") + std::to_string(std::llabs(bonus));
}

std::string ClassMarks(std::int32_t classMask) {
    std::string marks = "装備：";
    // For example, a mask of 5 starts "装備：戦・僧", and every later class shows "・".
    for (const ClassMark& entry : kClassMarks)
        marks += (classMask & entry.classBit) ? entry.mark : "・";
    return marks;
}

std::string ResistanceText(std::string_view element, std::int16_t value) {
    std::string text(element);
    if (value < 0)
        return text + "　反射";
    if (value > 100)
        return text + "　吸収";
    return text + "　無効" + std::to_string(value) + "％";
}

}  // namespace

Entry ItemEntry(const Game& game, int item) {
    const ItemDef* definition = item >= 1 ? game.database.items.Find(item) : nullptr;
    if (definition == nullptr)
        return {"？", {}};
    const ItemDef& def = *definition;
    // A kind outside 1..12 is captioned "不明".
    const bool namedKind = def.kind >= 1 && def.kind < static_cast<int>(kKindCaptions.size());
    Entry entry{def.name, {}};
    entry.lines.emplace_back(namedKind ? kKindCaptions[static_cast<std::size_t>(def.kind)]
                                       : "不明");
    // Any non-zero spell field counts as having magic, including held alchemy spells.
    entry.lines.emplace_back(def.spell != 0 ? "ＭＰあり" : "ＭＰなし");
    entry.lines.emplace_back(def.hiddenPower > 0 ? "ＳＰあり" : "ＳＰなし");
    entry.lines.push_back(ClassMarks(def.classMask));
    entry.lines.push_back("AC " + std::to_string(def.armourClass));
    entry.lines.push_back("回復 " + std::to_string(def.regeneration));
    if (def.range >= 1 && def.range < static_cast<int>(kReaches.size()))
        entry.lines.emplace_back(kReaches[static_cast<std::size_t>(def.range)]);
    entry.lines.push_back(std::to_string(def.minimumHits) + "回攻撃");
    entry.lines.push_back("ＳＴ " + DiceText(def.damageDice, "D"));
    return entry;
}

Entry MonsterEntry(const Game& game, int monster) {
    // Monsters are stored as Character records, so their dice, stats and resistances come from
    // those fields.
    const Character* definition = monster >= 1 ? game.database.monsters.Find(monster) : nullptr;
    if (definition == nullptr)
        return {"？", {}};
    const Character& def = *definition;
    Entry entry{def.name,
                {
                    "出現数 " + DiceText(def.groupDice, "Ｄ"),
                    "経験値 " + FormatSingle(def.experience),
                    "ＨＰ " + DiceText(def.hpDice, "D"),
                    "ダメージ " + DiceText(def.damageDice, "D"),
                    "攻撃回数 " + std::to_string(def.attacks),
                    "ＡＣ " + std::to_string(def.baseAC),
                    "力 " + std::to_string(def.stats[Stat::kStrength]),
                    "素早さ " + std::to_string(def.stats[Stat::kAgility]),
                    "運 " + std::to_string(def.stats[Stat::kLuck]),
                }};
    // effectChances is indexed by the same Resist constants as the table.
    for (const EffectLine& line : kEffectLines) {
        if (def.effectChances[line.effect] != 0)
            entry.lines.emplace_back(line.text);
    }
    for (const ResistanceLine& line : kResistanceLines) {
        const std::int16_t value = def.resistances[line.resistance];
        if (value != 0)
            entry.lines.push_back(ResistanceText(line.element, value));
    }
    return entry;
}

void ShowEntry(Game& game, const Entry& entry) {
    std::string text;
    // The lines are joined with newlines and no trailing one; an entry with no lines shows empty
    // text under its title.
    for (std::size_t i = 0; i < entry.lines.size(); ++i)
        text += (i == 0 ? "" : "\n") + entry.lines[i];
    game.ui.Notice(entry.title, text);
}

}  // namespace zem

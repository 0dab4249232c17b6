/*
 * Maps the coded fields of characters and items to the text the screens show, using fixed tables
 * searched in order. Conditions are a bit set, so ConditionName walks its table by priority and
 * takes the first bit present. Races, classes, alignments and item kinds are single codes that
 * Find matches exactly. An unmatched code gives an empty view, except item kinds, which fall back
 * to a fixed name. ClassIndex is computed from the bit rather than looked up.
 */
#include "core/code_tables.h"

#include <array>
#include <cmath>

namespace zem {
namespace {

struct Named {
    std::int32_t code;
    std::string_view name;
};

// In the order the screens test them: the first bit present names the character's state.
constexpr std::array<Named, 22> kConditionPriority{{
    {Condition::kLost, "消滅"},
    {Condition::kAshes, "灰燼"},
    {Condition::kDead, "死"},
    {Condition::kStoned, "石化"},
    {Condition::kFly, "蝿"},
    {Condition::kCarrot, "ニンジン"},
    {Condition::kDiseased, "病気"},
    {Condition::kParalysed, "麻痺"},
    {Condition::kConfused, "混乱"},
    {Condition::kCharmed, "誘惑"},
    {Condition::kAsleep, "睡眠"},
    {Condition::kBlind, "盲目"},
    {Condition::kFrozen, "氷結"},
    {Condition::kShocked, "感電"},
    {Condition::kAfraid, "恐怖"},
    {Condition::kPoisoned, "毒"},
    {Condition::kSilenced, "沈黙"},
    {Condition::kHiding, "隠れている"},
    {Condition::kDamageReduction, "攻撃軽減"},
    {Condition::kReflectsPhysical, "物理攻撃反射"},
    {Condition::kReflectsMagic, "魔法攻撃反射"},
    {Condition::kProtectedFromConditions, "状態変化防御"},
}};

// A code with the short form lists show and the full name menus offer.
struct Coded {
    std::int32_t code;
    std::string_view abbreviation;
    std::string_view name;
};

constexpr std::array<Coded, 11> kRaces{{
    {1, "Ｈｕｍ", "人間"},
    {2, "Ｅｌｆ", "エルフ"},
    {4, "Ｄｗａ", "ドワーフ"},
    {8, "Ｇｎｏ", "ノーム"},
    {16, "Ｈｏｂ", "ホビット"},
    {32, "Ｆａｉ", "フェアリー"},
    {64, "Ｄｒａ", "ドラゴン"},
    {128, "Ｄｅｍ", "悪魔"},
    {256, "Ａｎｇ", "天使"},
    {512, "Ｍｕｔ", ""},
    {1024, "Ｓｉｌ", "シルヴァ"},
}};

// Class bits 64 and 4096 have no entry, so every lookup of them here finds nothing.
constexpr std::array<Coded, 14> kClasses{{
    {1, "Ｆｉｇ", "戦士"},
    {2, "Ｗｉｚ", "魔導士"},
    {4, "Ｃｌｅ", "僧侶"},
    {8, "Ｔｈｉ", "盗賊"},
    {16, "Ｓａｇ", "賢者"},
    {32, "Ｂａｒ", "バード"},
    {128, "Ｖａｌ", "ワルキュリア"},
    {256, "Ｓａｍ", "侍"},
    {512, "Ｌｏｒ", "ロード"},
    {1024, "Ｎｉｎ", "忍者"},
    {2048, "Ｗａｒ", "魔剣士"},
    {8192, "Ｙｉｎ", "陰陽師"},
    {16384, "Ｋｕｎ", "武闘家"},
    {32768, "Ａｌｃ", "錬金術師"},
}};

// The abbreviation of an alignment is the prefix of a class abbreviation.
constexpr std::array<Coded, 3> kAlignments{{
    {1, "Ｌ－", "秩序"},
    {2, "Ｎ－", "中立"},
    {4, "Ｃ－", "混沌"},
}};

constexpr std::array<Named, 10> kItemKinds{{
    {1, "武器"},
    {2, "盾"},
    {3, "鎧"},
    {4, "小手"},
    {5, "靴"},
    {6, "兜"},
    {7, "アクセサリ"},
    {9, "楽器"},
    {10, "マテリアル"},
    {12, "護符・宝珠"},
}};

// Linear search for the first entry whose code equals `code` exactly. The return type is a pointer
// to the table's own element type, so one template serves both Named and Coded tables. A value
// with several bits set, such as 3, matches no entry and yields nullptr.
template <typename Table>
auto Find(const Table& table, std::int32_t code) -> decltype(&table[0]) {
    for (const auto& entry : table) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

}  // namespace

std::string_view ConditionName(std::int32_t conditions) {
    // Table order decides: with both kDead and kPoisoned set, kDead comes first and its name is
    // returned. Bits absent from the table never match.
    for (const Named& condition : kConditionPriority) {
        if (conditions & condition.code)
            return condition.name;
    }
    return {};
}

std::string_view RaceAbbreviation(std::int32_t race) {
    const Coded* entry = Find(kRaces, race);
    return entry ? entry->abbreviation : std::string_view{};
}

std::string_view RaceName(std::int32_t race) {
    const Coded* entry = Find(kRaces, race);
    return entry ? entry->name : std::string_view{};
}

std::string ClassAbbreviation(std::int32_t alignment, std::int32_t classBit) {
    std::string text;
    // Each part is looked up on its own, so an unknown alignment still leaves the class
    // abbreviation, and when both are unknown the result is an empty string.
    if (const Coded* entry = Find(kAlignments, alignment)) {
        text += entry->abbreviation;
    }
    if (const Coded* entry = Find(kClasses, classBit)) {
        text += entry->abbreviation;
    }
    return text;
}

std::string_view ClassName(std::int32_t classBit) {
    const Coded* entry = Find(kClasses, classBit);
    return entry ? entry->name : std::string_view{};
}

std::string_view AlignmentName(std::int32_t alignment) {
    const Coded* entry = Find(kAlignments, alignment);
    return entry ? entry->name : std::string_view{};
}

std::string_view ItemKindName(std::int32_t kind) {
    const Named* entry = Find(kItemKinds, kind);
    // Kinds 8 and 11, and every kind above 12 or below 1, take the fallback name.
    return entry ? entry->name : std::string_view{"その他"};
}

int ClassIndex(std::int32_t classBit) {
    if (classBit < 1)
        return 0;
    // Worked: bit 1 gives log2 0, so index 1; bit 16384 gives 14, so index 15. A value that is not
    // a single bit is rounded: 3 gives a log2 of about 1.585, which rounds to 2, so index 3.
    return 1 + static_cast<int>(std::lround(std::log2(static_cast<double>(classBit))));
}

}  // namespace zem

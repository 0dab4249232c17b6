#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/character.h"

namespace zem {

// Names of the coded fields of a character and of an item, as the screens show them.

// The most important condition present, or "" when none of the named bits is set.
std::string_view ConditionName(std::int32_t conditions);

// "Ｈｕｍ" for race bit 1 and so on; "" for any value that is not exactly one race bit.
std::string_view RaceAbbreviation(std::int32_t race);

// The full race name offered at creation ("人間"); "" for an unknown value or one not offered.
std::string_view RaceName(std::int32_t race);

// The alignment prefix ("Ｌ－") followed by the class abbreviation ("Ｆｉｇ"); an unknown alignment
// or class contributes nothing.
std::string ClassAbbreviation(std::int32_t alignment, std::int32_t classBit);

// The full class name ("戦士"); "" for an unknown class bit.
std::string_view ClassName(std::int32_t classBit);

// "秩序", "中立" or "混沌"; "" for any other value.
std::string_view AlignmentName(std::int32_t alignment);

// "武器" for kind 1 and so on; every unnamed kind is "その他".
std::string_view ItemKindName(std::int32_t kind);

// 1 + log2(classBit), rounded: the index of the per-class tables. Values below 1 give 0.
int ClassIndex(std::int32_t classBit);

}  // namespace zem

#pragma once

#include <string>
#include <string_view>

#include "data/message_table.h"

namespace zem {

// The texts of spells, traps and skills: the names the player types and reads. The database file
// keeps its strings empty, so the game finds these texts in the message table, at the first
// number of their kind plus the entry's number.
namespace RecordMessage {
inline constexpr int kSpellName = 40000;  // + spell 0..100
inline constexpr int kTrapName = 40200;   // + trap 0..50
inline constexpr int kTrapText = 40300;   // + trap 0..50
inline constexpr int kSkillName = 40400;  // + skill 0..100
}  // namespace RecordMessage

// The text the game shows for entry `entry`: the database's own string when it holds one (a
// database made elsewhere may), otherwise message `firstMessage + entry`.
std::string_view RecordText(const std::string& stored, const MessageTable& messages,
                            int firstMessage, int entry);

}  // namespace zem

/*
 * Finds the player-visible text of spells, traps and skills. Each lookup finds the entry's record
 * and hands the chosen string field to RecordText along with the matching message range. An entry
 * with no record yields an empty view.
 */
#include "game/names.h"

#include "data/record_texts.h"

namespace zem {
namespace {

// The member pointer picks which string of the record is read, so trap names and trap texts share
// one table.
template <typename Record>
std::string_view TextOf(const Game& game, const RecordTable<Record>& table,
                        std::string Record::*text, int firstMessage, int entry) {
    const Record* record = table.Find(entry);
    return record == nullptr ? std::string_view{}
                             : RecordText(record->*text, game.messages, firstMessage, entry);
}

}  // namespace

std::string_view SpellName(const Game& game, int spell) {
    return TextOf(game, game.database.spells, &SpellDef::name, RecordMessage::kSpellName, spell);
}

std::string_view TrapName(const Game& game, int trap) {
    return TextOf(game, game.database.traps, &TrapDef::name, RecordMessage::kTrapName, trap);
}

std::string_view TrapText(const Game& game, int trap) {
    return TextOf(game, game.database.traps, &TrapDef::text, RecordMessage::kTrapText, trap);
}

std::string_view SkillName(const Game& game, int skill) {
    return TextOf(game, game.database.skills, &SkillDef::name, RecordMessage::kSkillName, skill);
}

}  // namespace zem

/*
 * Checks SpellName, TrapName, TrapText and SkillName through one table. Each takes a record number
 * and returns the record's own text when it has one, else the message at the lookup's first
 * message number plus that record number. Each returns an empty string when neither exists or the
 * number is out of range.
 */
#include "game/names.h"

#include <gtest/gtest.h>

#include "data/record_texts.h"
#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::ScriptedUi;

// firstMessage is the message number that pairs with record 0; stored reaches the record's own
// text field so the test can fill it in.
struct Lookup {
    const char* name;
    std::string_view (*text)(const Game&, int);
    int firstMessage;
    std::string& (*stored)(Game&, int);
};

const Lookup kLookups[] = {
    {"spell name", SpellName, RecordMessage::kSpellName,
     [](Game& game, int n) -> std::string& { return game.database.spells.Records()[n].name; }},
    {"trap name", TrapName, RecordMessage::kTrapName,
     [](Game& game, int n) -> std::string& { return game.database.traps.Records()[n].name; }},
    {"trap text", TrapText, RecordMessage::kTrapText,
     [](Game& game, int n) -> std::string& { return game.database.traps.Records()[n].text; }},
    {"skill name", SkillName, RecordMessage::kSkillName,
     [](Game& game, int n) -> std::string& { return game.database.skills.Records()[n].name; }},
};

TEST(Names, AreTheDatabasesOwnTextElseTheMessageOfTheEntry) {
    for (const Lookup& lookup : kLookups) {
        SCOPED_TRACE(lookup.name);
        ScriptedUi ui;
        RecordingMusic music;
        Game game{ui, music, 1};
        game.messages.Set(lookup.firstMessage + 3, "ほむら");
        game.messages.Set(lookup.firstMessage + 4, "使われない");
        // A database made elsewhere may hold its texts itself.
        lookup.stored(game, 4) = "ＨＯＮＯＯ";

        EXPECT_EQ(lookup.text(game, 3), "ほむら");
        EXPECT_EQ(lookup.text(game, 4), "ＨＯＮＯＯ");
        // Record 5 has neither text, and -1 and 500 lie outside the records; each gives an empty
        // string rather than failing.
        EXPECT_EQ(lookup.text(game, 5), "");
        EXPECT_EQ(lookup.text(game, -1), "");
        EXPECT_EQ(lookup.text(game, 500), "");
    }
}

}  // namespace
}  // namespace zem

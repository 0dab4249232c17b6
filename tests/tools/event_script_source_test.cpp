#include "data/event_script_source.h"
#include "data/event_script_decompiler.h"

#include <gtest/gtest.h>

#include "data/content_compiler.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/zemdata_run.h"

namespace zem {
namespace {

using testing::TempFolder;

// Just enough content for a script to name: a message, an item and an encounter row.
void WriteTheNamedContent(TempFolder& folder) {
    // Message 9001 is defined and 9002 is not, so meeting inhabitant 2 fails on message 9002;
    // message 20199 is likewise left undefined for the missing-message cases.
    folder.Write("messages.toml", "[messages]\n20101 = \"壁に古い言葉\"\n9001 = \"案内人\"\n");
    folder.Write("items.toml", "[[item]]\nnumber = 5\nkind = 1\nname = \"剣\"\n");
    folder.Write("monsters.toml", "[[monster]]\nnumber = 1\nname = \"スライム\"\n");
    folder.Write("encounters.toml", "[[encounter]]\nrow = 3\ngroups = [1]\n");
}

// Returns the first error whose field matches exactly and whose text contains the fragment, or
// null when none does, so the caller can print another error instead.
const ContentError* FindError(const CompiledContent& content, std::string_view field,
                              std::string_view text) {
    for (const ContentError& error : content.errors) {
        if (error.problem.field == field && error.problem.text.find(text) != std::string::npos)
            return &error;
    }
    return nullptr;
}

std::string Event(std::string_view square, std::string_view actions) {
    return "[[event]]\nhandler = \"search\"\nfloor = 1\n" + std::string(square) + "\ndo = [ " +
           std::string(actions) + " ]\n";
}

// Every fault of a script names its file, its line and its field, whether the first pass finds it
// (types and ranges) or the second (what it names must exist).
TEST(EventScriptSource, EachScriptFaultNamesItsFileLineAndField) {
    const struct {
        std::string name;
        std::string source;
        // The 1-based line of the event file on which the fault must be reported.
        int line;
        std::string field;
        std::string text;
    } faults[] = {
        {"missing message", Event("square = [2, 3]", "{ message = 20199 }"), 5, "do[0].message",
         "message 20199 is not defined"},
        {"missing item", Event("square = [2, 3]", "{ giveItem = 77 }"), 5, "do[0].giveItem",
         "item 77 is not defined"},
        {"missing battle row", Event("square = [2, 3]", "{ battle = 500 }"), 5, "do[0].battle",
         "encounter row 500 is not defined"},
        {"square east of the floor", Event("square = [20, 3]", "{ message = 20101 }"), 4,
         "square.x", "20 is outside 0..19"},
        {"square north of the floor", Event("squares = [[1, 1], [2, -1]]", "{ message = 20101 }"),
         4, "squares[1].y", "-1 is outside 0..19"},
        {"teleport off the tower", Event("square = [2, 3]", "{ teleport = [22, 1, 1] }"), 5,
         "do[0].teleport", "floor 22 is outside 1..21"},
        {"no such inhabitant", Event("square = [2, 3]", "{ meet = 13 }"), 5, "do[0].meet",
         "inhabitant 13 is outside 1..12"},
        {"inhabitant without a title", Event("square = [2, 3]", "{ meet = 2 }"), 5, "do[0].meet",
         "message 9002 is not defined"},
        {"no such lucky box", Event("square = [2, 3]", "{ luckyBox = 4 }"), 5, "do[0].luckyBox",
         "lucky box kind 4 is not defined"},
        {"missing message in a branch",
         Event("square = [2, 3]", "{ confirm = \"?\", yes = [ { message = 20199 } ] }"), 5,
         "do[0].yes[0].message", "message 20199 is not defined"},
        {"unknown action", Event("square = [2, 3]", "{ dance = 1 }"), 5, "do[0]", "no action"},
        {"useItem without its item",
         "[[event]]\nhandler = \"useItem\"\nfloor = 1\ndo = [ { message = 20101 } ]\n", 1, "item",
         "names the item"},
        {"password without its answer",
         Event("square = [2, 3]", "{ password = 20101, right = 20101, wrong = 20101 }"), 5,
         "do[0].answer", "is missing"},
        {"answer to no word", "[[answer]]\ninhabitant = 1\nkeywords = []\n", 1, "keywords",
         "one word or more"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        // A fresh folder for each case keeps one case's event file, and its errors, out of the
        // next case.
        TempFolder folder;
        WriteTheNamedContent(folder);
        const auto file = folder.Write("events/floor01.toml", fault.source);
        const CompiledContent content = CompileContent(folder.Path());
        const ContentError* error = FindError(content, fault.field, fault.text);
        // When no error matches, the last reported error is shown, so a wrong field or wording is
        // visible in the failure.
        ASSERT_NE(error, nullptr) << (content.errors.empty() ? std::string("no error")
                                                             : Describe(content.errors.back()));
        // The error must name the path that Write returned for the event file.
        EXPECT_EQ(error->file, file);
        EXPECT_EQ(error->line, fault.line);
    }
}

// zemdata check lists a script fault with its file, line and field, and fails.
TEST(EventScriptSource, CheckRejectsAScriptNamingWhatDoesNotExist) {
    TempFolder folder;
    WriteTheNamedContent(folder);
    folder.Write("events/floor01.toml", Event("square = [2, 3]", "{ giveItem = 77 }"));
    const testing::ToolRun run = testing::Zemdata("check " + folder.Path().string());
    // The command exits with status 1 and prints each fault as path:line: section, field: text.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("events/floor01.toml:5: event, do[0].giveItem: item 77 is not "
                              "defined"),
              std::string::npos)
        << run.output;
}

// The game's own scripts come back from the compiled file as sources that compile to them again.
TEST(EventScriptSource, DecompiledScriptsCompileToTheSameScripts) {
    const CompiledContent original = CompileContent(ZEM_CONTENT_DIR);
    // Guards against an empty content set, which would make the comparison below pass trivially.
    ASSERT_FALSE(original.events.entries.empty());
    TempFolder folder;
    folder.Write("events/events.toml", DecompileEventScripts(original.events, original.messages));
    const CompiledContent again = CompileContent(folder.Path());
    EXPECT_EQ(SerializeEventScripts(again.events), SerializeEventScripts(original.events));
}

}  // namespace
}  // namespace zem

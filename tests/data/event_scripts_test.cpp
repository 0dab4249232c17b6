/*
 * Checks that event scripts come back unchanged through SerializeEventScripts and
 * ParseEventScripts, and that the parser refuses a whole file rather than keeping part of it.
 * Sample builds one set of scripts that uses every field the text format carries, and the
 * round-trip test compares the parsed result with a fresh Sample using ==. The refusal tests cut
 * the file at every length, and wrap single bad lines in the header and end line the format needs.
 * Each refusal's problem text must name its cause and a line. LoadEventScripts is checked for a
 * missing file and for bytes that are not a scripts file.
 */
#include "data/event_scripts.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace zem {
namespace {

// Scripts with one of everything the file must carry: branches, texts with line breaks and tabs,
// squares, facings, an item, conditions, answers and boxes.
EventScripts Sample() {
    EventAction home{ActionKind::kReturnToTown, {}, "", {}, {}};
    // The text holds a newline, a tab and a backslash, so a format built from lines and tabs must
    // escape each of them to read the text back unchanged.
    EventAction note{ActionKind::kText, {}, "一行目\n二行目\tタブ\\", {}, {}};
    // ask nests home and note as its two branch lists, so the file must write actions inside
    // actions and rebuild that nesting on reading.
    EventAction ask{ActionKind::kConfirm, {}, "城へ戻りますか？", {home}, {note}};
    EventAction door{ActionKind::kPassword, {21713, 21718, 21717}, "白雲", {}, {}};
    EventAction fight{ActionKind::kBattle, {958, 14}, "", {}, {}};
    EventScripts scripts;
    // Facings are a bit mask: this entry allows only facings 0 and 3, where the other entries use
    // kAnyFacing.
    scripts.entries.push_back(
        {EventHandler::kOnSquare, 1, {{0, 0}}, FacingBit(0) | FacingBit(3), 0, {}, {ask}});
    scripts.entries.push_back({EventHandler::kUseItem,
                               21,
                               {{3, 4}, {19, 19}},
                               kAnyFacing,
                               820,
                               {{ConditionKind::kFlagClear, 7}, {ConditionKind::kRosterLacks, 819}},
                               {door, fight}});
    // An entry with no squares must come back with none; its lucky box action and the box list
    // below both use number 1.
    scripts.entries.push_back({EventHandler::kOnSquare,
                               2,
                               {},
                               kAnyFacing,
                               0,
                               {},
                               {{ActionKind::kLuckyBox, {1}, "", {}, {}}}});
    scripts.answers.push_back({1, {"ギルガメッシュ", "ＧＩＬ"}, {10002, 10003}, 0});
    scripts.luckyBoxes.push_back({1, {{"レッド", 6}, {"ブルー", 425}}});
    return scripts;
}

TEST(EventScripts, TheFileGivesBackTheSameScripts) {
    std::string problem;
    const auto read = ParseEventScripts(SerializeEventScripts(Sample()), problem);
    // ASSERT stops before an empty optional is dereferenced, and problem then says why parsing
    // failed.
    ASSERT_TRUE(read.has_value()) << problem;
    EXPECT_EQ(*read, Sample());
}

// A file cut anywhere before its last line is refused as a whole, so no half of the scripts plays.
TEST(EventScripts, AFileCutShortIsRefusedWherever) {
    const std::string whole = SerializeEventScripts(Sample());
    // The serialized file ends in '\n', so searching back from size - 2 finds the newline before
    // the last line, and + 1 is where the last line starts.
    const std::size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;
    // Every length from empty up to three bytes into the last line is tried, so even a cut that
    // keeps every line but the last must give no scripts and a non-empty problem.
    for (std::size_t size = 0; size < lastLine + 4; ++size) {
        std::string problem;
        EXPECT_FALSE(ParseEventScripts(whole.substr(0, size), problem).has_value()) << size;
        EXPECT_FALSE(problem.empty()) << size;
    }
}

// Damaged or hostile lines are refused with the line that is wrong, never read in part.
TEST(EventScripts, ValuesOutOfRangeOrMalformedAreRefusedByLine) {
    // name labels the trace, line is the bad input and problem is a part the refusal must contain;
    // the cases hit both ends of ranges (floor 0 and 22, x 20, y -1), malformed fields, an unknown
    // handler or action, and branch counts that the file or the action cannot hold.
    const struct {
        std::string name;
        std::string line;
        std::string problem;
    } cases[] = {
        {"floor 0", "event\tonSquare\t0\tN\t0\t1 1", "floor 0 is outside 1..21"},
        {"floor 22", "event\tonSquare\t22\tN\t0\t1 1", "floor 22 is outside 1..21"},
        {"x 20", "event\tonSquare\t1\tN\t0\t20 1", "x 20 is outside 0..19"},
        {"y -1", "event\tonSquare\t1\tN\t0\t1 -1", "y -1 is outside 0..19"},
        {"odd square", "event\tonSquare\t1\tN\t0\t1", "pairs"},
        {"facing", "event\tonSquare\t1\tQ\t0\t1 1", "facing"},
        {"handler", "event\tonStep\t1\tN\t0\t1 1", "handler"},
        {"action", "event\tonSquare\t1\tN\t0\t1 1\ndo\tdance\t\t\t0\t0", "not an action"},
        {"flag 101", "event\tonSquare\t1\tN\t0\t1 1\ndo\tsetFlag\t101\t\t0\t0",
         "flag 101 is outside 0..100"},
        {"teleport off the tower", "event\tonSquare\t1\tN\t0\t1 1\ndo\tteleport\t0 1 1\t\t0\t0",
         "floor 0 is outside 1..21"},
        {"branch count beyond the file",
         "event\tonSquare\t1\tN\t0\t1 1\ndo\tconfirm\t\tq\t30000\t0", "line"},
        {"branches on a message", "event\tonSquare\t1\tN\t0\t1 1\ndo\tmessages\t5\t\t1\t0",
         "yes count 1 is outside 0..0"},
        {"inhabitant 13", "answer\t13\t0\t10001\tword", "inhabitant 13 is outside 1..12"},
        {"number", "event\tonSquare\t1x\tN\t0\t1 1", "floor is no number"},
        {"word among the squares", "event\tonSquare\t1\tN\t0\t1  2 3x 4",
         "the squares has a word that is no number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets the header before it and an end line holding the count of lines before
        // that end line: a one-line case ends "end\t2" and a two-line case "end\t3", so only the
        // case's own fault can cause the refusal.
        const std::string body = "zem-events\t1\n" + c.line + "\n";
        const int lines = static_cast<int>(std::count(body.begin(), body.end(), '\n'));
        std::string problem;
        EXPECT_FALSE(
            ParseEventScripts(body + "end\t" + std::to_string(lines) + "\n", problem).has_value());
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        // The message must also point at a line, so a maintainer can find the fault in the file.
        EXPECT_NE(problem.find("line "), std::string::npos) << problem;
    }
}

TEST(EventScripts, AMissingOrForeignFileIsAProblemNotACrash) {
    testing::TempFolder folder;
    std::string problem;
    // A missing file must be reported as "cannot read"; a file whose first line is not the header
    // must say so, and neither may crash.
    EXPECT_FALSE(LoadEventScripts(folder.Path() / "zem_events.txt", problem).has_value());
    EXPECT_NE(problem.find("cannot read"), std::string::npos);
    folder.Write("zem_events.txt", "MZ\x90\x00 binary");
    EXPECT_FALSE(LoadEventScripts(folder.Path() / "zem_events.txt", problem).has_value());
    EXPECT_NE(problem.find("first line"), std::string::npos);
}

}  // namespace
}  // namespace zem

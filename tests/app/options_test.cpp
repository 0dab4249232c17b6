/*
 * Drives ReadCommandLine through Read and checks the CommandLineReading it returns. On success
 * options is set and output and error are empty. Help and version leave options empty, exit with 0
 * and put their text in output. A mistake leaves options empty, sets kBadCommandLine and writes an
 * error that starts with "zem: ". Values come either as the next argument or after '=', options
 * may appear in any order, and unset ones stay nullopt, false or empty.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace zem {
namespace {

CommandLineReading Read(QStringList arguments) {
    // The first entry stands for the program name, so each row lists only the options themselves.
    arguments.prepend("zem");
    return ReadCommandLine(arguments);
}

// --seed takes the whole unsigned 64-bit range, from 0 up to 18446744073709551615, and --data-dir
// keeps non-ASCII paths as written.
TEST(ReadCommandLineTest, OptionsToRunTheGameWith) {
    struct Row {
        QStringList arguments;
        std::optional<std::filesystem::path> dataDir;
        std::optional<std::uint64_t> seed;
    };
    const Row rows[] = {
        {{}, std::nullopt, std::nullopt},
        {{"--data-dir", "/tmp/ゲーム"}, "/tmp/ゲーム", std::nullopt},
        {{"--data-dir=saves"}, "saves", std::nullopt},
        {{"--seed", "0"}, std::nullopt, 0},
        {{"--seed=42", "--data-dir", "d"}, "d", 42},
        {{"--seed", "18446744073709551615"}, std::nullopt, 18446744073709551615u},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLineReading line = Read(row.arguments);
        ASSERT_TRUE(line.options.has_value()) << line.error;
        EXPECT_EQ(line.options->dataDir, row.dataDir);
        EXPECT_EQ(line.options->seed, row.seed);
        EXPECT_EQ(line.output, "");
        EXPECT_EQ(line.error, "");
    }
}

// The last row mixes every replay option with --seed to show they combine in any order.
TEST(ReadCommandLineTest, ReplayOptions) {
    struct Row {
        QStringList arguments;
        std::optional<std::filesystem::path> keys;
        std::optional<std::filesystem::path> transcript;
        std::optional<std::filesystem::path> record;
        bool quitAtEnd;
    };
    const Row rows[] = {
        {{}, std::nullopt, std::nullopt, std::nullopt, false},
        {{"--keys", "start.keys"}, "start.keys", std::nullopt, std::nullopt, false},
        {{"--keys=鍵.keys", "--quit-at-end"}, "鍵.keys", std::nullopt, std::nullopt, true},
        {{"--transcript", "/tmp/t.txt"}, std::nullopt, "/tmp/t.txt", std::nullopt, false},
        {{"--record", "bug.keys"}, std::nullopt, std::nullopt, "bug.keys", false},
        {{"--quit-at-end"}, std::nullopt, std::nullopt, std::nullopt, true},
        {{"--keys", "k", "--transcript", "t", "--quit-at-end", "--record", "r", "--seed", "1"},
         "k",
         "t",
         "r",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLineReading line = Read(row.arguments);
        ASSERT_TRUE(line.options.has_value()) << line.error;
        EXPECT_EQ(line.options->keys, row.keys);
        EXPECT_EQ(line.options->transcript, row.transcript);
        EXPECT_EQ(line.options->record, row.record);
        EXPECT_EQ(line.options->quitAtEnd, row.quitAtEnd);
        EXPECT_EQ(line.error, "");
    }
}

// The screenshot path may come after '=' and sit among replay options.
TEST(ReadCommandLineTest, ScreenshotOption) {
    struct Row {
        QStringList arguments;
        std::optional<std::filesystem::path> screenshot;
    };
    const Row rows[] = {
        {{}, std::nullopt},
        {{"--screenshot", "shot.png"}, "shot.png"},
        {{"--keys", "k", "--screenshot=/tmp/画面.png", "--quit-at-end"}, "/tmp/画面.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLineReading line = Read(row.arguments);
        ASSERT_TRUE(line.options.has_value()) << line.error;
        EXPECT_EQ(line.options->screenshot, row.screenshot);
        EXPECT_EQ(line.error, "");
    }
}

// --mute is a plain flag that defaults to false.
TEST(ReadCommandLineTest, MuteSilencesTheMusic) {
    const std::pair<QStringList, bool> rows[] = {
        {{}, false}, {{"--mute"}, true}, {{"--seed", "1", "--mute", "--quit-at-end"}, true}};
    for (const auto& [arguments, mute] : rows) {
        const CommandLineReading line = Read(arguments);
        ASSERT_TRUE(line.options.has_value()) << line.error;
        EXPECT_EQ(line.options->mute, mute) << arguments.join(' ').toStdString();
    }
}

// Each --square-battle lets its battle wait on its square; four whole numbers with a battle from
// 1, or the command line is a mistake.
TEST(ReadCommandLineTest, SquareBattlesWaitWhereTheCommandLineSays) {
    // The second value shows that a negative number and a large one are accepted in the middle
    // fields.
    const CommandLineReading line =
        Read({"--square-battle", "1,0,2,3", "--square-battle", "21,19,-1,1062"});
    ASSERT_TRUE(line.options.has_value()) << line.error;
    EXPECT_EQ(line.options->squareBattles,
              (std::vector<SquareBattle>{{1, 0, 2, 3}, {21, 19, -1, 1062}}));
    EXPECT_TRUE(Read({}).options->squareBattles.empty());
    // Refused: three or five numbers, a battle of 0 or below, a letter, an empty field, trailing
    // letters and an empty argument.
    for (const char* wrong :
         {"1,0,2", "1,0,2,3,4", "1,0,2,0", "1,0,2,-3", "a,0,2,3", "1,,2,3", "1,0,2,3x", ""}) {
        const CommandLineReading mistake = Read({"--square-battle", wrong});
        EXPECT_FALSE(mistake.options.has_value()) << wrong;
        EXPECT_EQ(mistake.exitCode, kBadCommandLine) << wrong;
        EXPECT_NE(mistake.error.find("--square-battle needs four whole numbers"), std::string::npos)
            << mistake.error;
    }
}

// Each --square-inhabitant lets its inhabitant stand on its square; four whole numbers with one of
// the twelve inhabitants, or the command line is a mistake.
TEST(ReadCommandLineTest, SquareInhabitantsStandWhereTheCommandLineSays) {
    // Inhabitants 1 and 12 are both accepted, the ends of the allowed range.
    const CommandLineReading line =
        Read({"--square-inhabitant", "1,3,11,1", "--square-inhabitant", "21,0,-1,12"});
    ASSERT_TRUE(line.options.has_value()) << line.error;
    EXPECT_EQ(line.options->squareInhabitants,
              (std::vector<SquareInhabitant>{{1, 3, 11, 1}, {21, 0, -1, 12}}));
    EXPECT_TRUE(Read({}).options->squareInhabitants.empty());
    // Refused: three numbers, inhabitants 0 and 13, a letter and an empty argument.
    for (const char* wrong : {"1,3,11", "1,3,11,0", "1,3,11,13", "1,3,x,1", ""}) {
        const CommandLineReading mistake = Read({"--square-inhabitant", wrong});
        EXPECT_FALSE(mistake.options.has_value()) << wrong;
        EXPECT_EQ(mistake.exitCode, kBadCommandLine) << wrong;
        EXPECT_NE(mistake.error.find("--square-inhabitant needs four whole numbers"),
                  std::string::npos)
            << mistake.error;
    }
}

// No --stuck-after leaves stuckAfter nullopt. The mistakes test shows only 1 to 3600 seconds are
// accepted.
TEST(ReadCommandLineTest, StuckAfterSetsHowLongAKeyMayWait) {
    const std::pair<QStringList, std::optional<std::chrono::seconds>> rows[] = {
        {{}, std::nullopt},
        {{"--stuck-after", "1"}, std::chrono::seconds(1)},
        {{"--stuck-after=3600", "--quit-at-end"}, std::chrono::seconds(3600)},
    };
    for (const auto& [arguments, seconds] : rows) {
        const CommandLineReading line = Read(arguments);
        ASSERT_TRUE(line.options.has_value()) << line.error;
        EXPECT_EQ(line.options->stuckAfter, seconds) << arguments.join(' ').toStdString();
    }
}

// Help and version never yield options and exit with 0. -h still shows help when a bad --seed
// value follows it, so the later mistake is never reported.
TEST(ReadCommandLineTest, HelpAndVersionAnswerAndEnd) {
    struct Row {
        QStringList arguments;
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {{"--version"}, {"zem 1.1.6\n"}},
        {{"-v"}, {"zem 1.1.6\n"}},
        {{"--help"},
         {"Usage: zem [options]", "--data-dir <dir>", "--seed <n>", "--version", "--keys <file>",
          "--transcript <file>", "--quit-at-end", "--record <file>", "--screenshot <file>",
          "--mute", "--stuck-after <seconds>", "--square-battle <floor,x,y,battle>"}},
        {{"-h", "--seed", "x"}, {"Usage: zem [options]"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLineReading line = Read(row.arguments);
        EXPECT_FALSE(line.options.has_value());
        EXPECT_EQ(line.exitCode, 0);
        EXPECT_EQ(line.error, "");
        for (const std::string& text : row.shown)
            EXPECT_NE(line.output.find(text), std::string::npos) << line.output;
    }
}

// --seed refuses a sign, a leading space, trailing letters, an empty value and
// 18446744073709551616, one past the largest accepted. Options missing their value are named in
// the error. A flag given '=' is refused, as are unknown options and stray arguments.
TEST(ReadCommandLineTest, MistakesEndWithAMessageAndExitCodeTwo) {
    struct Row {
        QStringList arguments;
        std::string said;
    };
    const Row rows[] = {
        {{"--seed", "abc"}, "--seed needs a whole number"},
        {{"--seed", "-1"}, "not '-1'"},
        {{"--seed", "+5"}, "not '+5'"},
        {{"--seed", " 5"}, "not ' 5'"},
        {{"--seed", "5x"}, "not '5x'"},
        {{"--seed", ""}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
        {{"--seed"}, "--seed"},
        {{"--data-dir"}, "--data-dir"},
        {{"--keys"}, "--keys"},
        {{"--transcript"}, "--transcript"},
        {{"--record"}, "--record"},
        {{"--screenshot"}, "--screenshot"},
        {{"--quit-at-end=yes"}, "--quit-at-end"},
        {{"--stuck-after", "0"}, "--stuck-after needs a whole number of seconds"},
        {{"--stuck-after", "3601"}, "not '3601'"},
        {{"--stuck-after", "1.5"}, "not '1.5'"},
        {{"--stuck-after", "-2"}, "not '-2'"},
        {{"--stuck-after"}, "--stuck-after"},
        {{"--bogus"}, "bogus"},
        {{"stray"}, "unexpected argument 'stray'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLineReading line = Read(row.arguments);
        EXPECT_FALSE(line.options.has_value());
        EXPECT_EQ(line.exitCode, kBadCommandLine);
        EXPECT_EQ(line.output, "");
        EXPECT_EQ(line.error.rfind("zem: ", 0), 0u) << line.error;
        // find only needs the expected words somewhere in the error, so the full message may say
        // more.
        EXPECT_NE(line.error.find(row.said), std::string::npos) << line.error;
    }
}

}  // namespace
}  // namespace zem

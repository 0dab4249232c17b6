#include <gtest/gtest.h>

#include "app/options.h"

namespace zem {
namespace {

CommandLine Read(QStringList arguments) {
    arguments.prepend("zem");
    return ReadCommandLine(arguments);
}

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
        const CommandLine line = Read(row.arguments);
        ASSERT_TRUE(line.options.has_value()) << line.error;
        EXPECT_EQ(line.options->dataDir, row.dataDir);
        EXPECT_EQ(line.options->seed, row.seed);
        EXPECT_EQ(line.output, "");
        EXPECT_EQ(line.error, "");
    }
}

TEST(ReadCommandLineTest, HelpAndVersionAnswerAndEnd) {
    struct Row {
        QStringList arguments;
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {{"--version"}, {"zem 1.1.6\n"}},
        {{"-v"}, {"zem 1.1.6\n"}},
        {{"--help"}, {"Usage: zem [options]", "--data-dir <dir>", "--seed <n>", "--version"}},
        {{"-h", "--seed", "x"}, {"Usage: zem [options]"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLine line = Read(row.arguments);
        EXPECT_FALSE(line.options.has_value());
        EXPECT_EQ(line.exitCode, 0);
        EXPECT_EQ(line.error, "");
        for (const std::string& text : row.shown)
            EXPECT_NE(line.output.find(text), std::string::npos) << line.output;
    }
}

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
        {{"--bogus"}, "bogus"},
        {{"stray"}, "unexpected argument 'stray'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLine line = Read(row.arguments);
        EXPECT_FALSE(line.options.has_value());
        EXPECT_EQ(line.exitCode, kBadCommandLine);
        EXPECT_EQ(line.output, "");
        EXPECT_EQ(line.error.rfind("zem: ", 0), 0u) << line.error;
        EXPECT_NE(line.error.find(row.said), std::string::npos) << line.error;
    }
}

}  // namespace
}  // namespace zem

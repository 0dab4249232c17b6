/*
 * Checks that DataWarnings writes each distinct reported problem to its stream once, prefixed with
 * "battle: " and ending in a newline, and that a repeat of an earlier text adds nothing.
 */
#include "battle/data_warnings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zem {
namespace {

TEST(DataWarningsTest, EachProblemIsWrittenOnceOnALineOfItsOwn) {
    std::ostringstream out;
    DataWarnings warnings(out);

    warnings.Report("monster 900 is outside the monster table");
    warnings.Report("a group rolled 0 monsters");
    warnings.Report("monster 900 is outside the monster table");

    EXPECT_EQ(out.str(),
              "battle: monster 900 is outside the monster table\n"
              "battle: a group rolled 0 monsters\n");
}

}  // namespace
}  // namespace zem

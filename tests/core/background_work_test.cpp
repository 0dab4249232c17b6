/*
 * Runs handed-over jobs on a second thread, one at a time, in the order Start received them. Start
 * returns a std::future that carries each job's result or its exception. Leaving the
 * BackgroundWork's scope waits until every queued job has run.
 */
#include "core/background_work.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zem {
namespace {

TEST(BackgroundWork, DoesTheWorkInTheOrderItCameAndHandsOverResultsAndFailures) {
    std::vector<int> order;  // only the second thread writes it until the futures are taken
    std::future<void> first;
    std::future<int> second;
    std::future<std::string> failing;
    {
        BackgroundWork work;
        first = work.Start([&order] { order.push_back(1); });
        second = work.Start([&order] {
            order.push_back(2);
            return 42;
        });
        failing = work.Start([]() -> std::string { throw std::runtime_error("no file"); });
        // This waits for the second result only, while the failing job may still be queued.
        EXPECT_EQ(second.get(), 42);
    }
    // Leaving it finished everything handed over.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    first.get();
    // The exception thrown inside the job comes out of the future's get.
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(BackgroundWork, WorkHandedOverJustBeforeTheEndIsStillDone) {
    int done = 0;
    {
        BackgroundWork work;
        // These jobs are queued moments before the destructor runs, yet all hundred must still
        // run. done is read only after the destructor has returned.
        for (int i = 0; i < 100; ++i)
            work.Start([&done] { ++done; });
    }
    EXPECT_EQ(done, 100);
}

}  // namespace
}  // namespace zem

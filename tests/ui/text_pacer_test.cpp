#include "ui/battle/text_pacer.h"

#include <gtest/gtest.h>

namespace zem {
namespace {

using namespace std::chrono_literals;

class TextPacerTest : public ::testing::Test {
  protected:
    TextPacer pacer{[this](const std::string& text) { shown.push_back(text); }};
    std::vector<std::string> shown;
    int followed = 0;
    std::function<void()> Follow() {
        return [this] { ++followed; };
    }
};

// With no delay every text waits for a key, and so does what follows the last one.
TEST_F(TextPacerTest, WithoutADelayEachTextWaitsForAKey) {
    pacer.SetDelay(0ms);
    pacer.Play({"一", "二", "三"}, Follow());
    EXPECT_EQ(shown, (std::vector<std::string>{"一"}));
    EXPECT_TRUE(pacer.Playing());
    EXPECT_FALSE(pacer.RunningOnTheClock());
    pacer.Advance();
    pacer.Advance();
    EXPECT_EQ(shown, (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(followed, 0);
    pacer.Advance();
    EXPECT_EQ(followed, 1);
    EXPECT_FALSE(pacer.Playing());
    pacer.Advance();  // a key with nothing to read changes nothing
    EXPECT_EQ(followed, 1);
}

// With a delay the texts run on the clock, and a key shows the next one without waiting.
TEST_F(TextPacerTest, WithADelayTheTextsRunOnTheClockAndAKeySkipsAhead) {
    pacer.SetDelay(600ms);
    pacer.Play({"一", "二"}, Follow());
    EXPECT_TRUE(pacer.RunningOnTheClock());
    pacer.Advance();
    EXPECT_EQ(shown, (std::vector<std::string>{"一", "二"}));
    EXPECT_TRUE(pacer.RunningOnTheClock());  // the last text is still being read
    pacer.Advance();
    EXPECT_EQ(followed, 1);
    EXPECT_FALSE(pacer.RunningOnTheClock());
}

TEST_F(TextPacerTest, NoTextsGoOnAtOnceAndAStoppedPacerDropsWhatFollows) {
    pacer.Play({}, Follow());
    EXPECT_EQ(followed, 1);
    pacer.SetDelay(600ms);
    pacer.Play({"一", "二"}, Follow());
    pacer.Stop();
    pacer.Advance();
    EXPECT_EQ(shown, (std::vector<std::string>{"一"}));
    EXPECT_EQ(followed, 1);
    EXPECT_FALSE(pacer.Playing());
}

}  // namespace
}  // namespace zem

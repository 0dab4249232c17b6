#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zem {

// Shows a battle's texts one after another at a pace the player can read. Each text stays for the
// delay; any key shows the next one at once. With a delay of 0 every text waits for a key. Once
// the last text has had its time (or its key), the pacer carries on with what follows.
class TextPacer final : public QObject {
  public:
    using ShowText = std::function<void(const std::string& text)>;

    explicit TextPacer(ShowText show);

    void SetDelay(std::chrono::milliseconds delay) { delay_ = delay; }
    // Shows `texts` in order, then runs `then`; with no texts, runs it at once. A batch still
    // playing is cut short: its texts are shown at once and what followed it is dropped.
    void Play(std::vector<std::string> texts, std::function<void()> then);
    // A key: the next text now, or, after the last, what follows.
    void Advance();
    // Whether texts are on their way or the last one is still being read.
    bool Playing() const { return playing_; }
    // Whether the pacer moves on by itself, with no key needed: the texts run on the clock.
    bool RunningOnTheClock() const { return playing_ && timer_.isActive(); }
    // Stops without showing the rest or running what follows (the scene is left).
    void Stop();

  private:
    void ShowNext();

    ShowText show_;
    std::chrono::milliseconds delay_{0};
    QTimer timer_;
    std::deque<std::string> waiting_;
    std::function<void()> then_;
    bool playing_ = false;
};

}  // namespace zem

#pragma once

#include <future>

namespace zem {

// Reads the system's font configuration on a second thread while Qt starts. Reading it is most of
// what showing the first line of text costs, and it does not depend on anything Qt does first.
class FontWarmUp {
  public:
    FontWarmUp();
    // Waits until the configuration is read, so that Qt finds it ready instead of reading it again.
    void Wait();

  private:
    // A future of std::async: leaving it waits for the thread too.
    std::future<void> reading_;
};

}  // namespace zem

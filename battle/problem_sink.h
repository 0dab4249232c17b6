#pragma once

#include <string_view>

namespace zem {

// Where the battle rules describe the bad data they stepped over (a spell number outside its
// table, an effect code nobody knows, negative dice). Each problem is described once, when it is
// met; the caller decides whether to log, count or show it.
class ProblemSink {
  public:
    virtual ~ProblemSink() = default;
    virtual void Report(std::string_view problem) = 0;
};

}  // namespace zem

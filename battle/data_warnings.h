#pragma once

#include <ostream>
#include <set>
#include <string>

#include "battle/problem_sink.h"

namespace zem {

// The game's and the tools' sink for bad data met in battle (a monster outside its table, an empty
// group, dice without sides): each problem is written once, however often the data is met, so a
// long fight or a simulation of thousands does not drown the reader.
class DataWarnings final : public ProblemSink {
  public:
    explicit DataWarnings(std::ostream& out) : out_(out) {}

    void Report(std::string_view problem) override;

  private:
    std::ostream& out_;
    std::set<std::string, std::less<>> told_;
};

}  // namespace zem

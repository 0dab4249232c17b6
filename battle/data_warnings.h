#pragma once

#include <ostream>
#include <set>
#include <string>

namespace zem {

// Where the battle rules describe data they had to skip or clamp (a monster outside its table, an
// empty group, dice without sides). Each description is written once, however often the data is
// met, so a long fight or a simulation of thousands does not drown the reader.
class DataWarnings {
  public:
    explicit DataWarnings(std::ostream& out) : out_(out) {}

    void Warn(const std::string& text);

  private:
    std::ostream& out_;
    std::set<std::string> told_;
};

}  // namespace zem

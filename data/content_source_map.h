#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "data/data_problem.h"

namespace zem {

// Where each entry of the compiled tables came from, so that a problem found later in the tables
// can name the file and line that made it.
class SourceMap {
  public:
    struct Origin {
        std::filesystem::path file;
        int line = 0;                           // the entry's own line
        std::map<std::string, int> fieldLines;  // the line of each field the entry gives
    };

    // Records where an entry was defined. When it already was, keeps the first origin and
    // returns it, so the caller can report both places.
    const Origin* Add(std::string_view table, int entry, Origin origin);

    // The problem with the file and the line of its field (or of its entry) when known.
    ContentError Locate(const DataProblem& problem) const;

  private:
    std::map<std::pair<std::string, int>, Origin, std::less<>> origins_;
};

}  // namespace zem

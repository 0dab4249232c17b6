/*
 * Maps each (table, entry) pair to where it was given. Add keeps the first origin of a pair, and
 * Locate turns a later problem into a file and line.
 */
#include "data/content_source_map.h"

namespace zem {

// emplace never overwrites, so a duplicate leaves the first origin in place and gets it back.
const SourceMap::Origin* SourceMap::Add(std::string_view table, int entry, Origin origin) {
    const auto [place, added] =
        origins_.emplace(std::pair{std::string(table), entry}, std::move(origin));
    return added ? nullptr : &place->second;
}

ContentError SourceMap::Locate(const DataProblem& problem) const {
    if (!problem.entry)
        return {{}, 0, problem};
    const auto found = origins_.find(std::pair{problem.table, *problem.entry});
    if (found == origins_.end())
        return {{}, 0, problem};
    const Origin& origin = found->second;
    const auto field = origin.fieldLines.find(problem.field);
    return {origin.file, field != origin.fieldLines.end() ? field->second : origin.line, problem};
}

}  // namespace zem

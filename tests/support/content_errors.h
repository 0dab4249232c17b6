#pragma once

#include <string>
#include <vector>

#include "data/data_problem.h"

namespace zem::testing {

// Every error described on its own line, for the message of a failed check.
inline std::string Listed(const std::vector<ContentError>& errors) {
    std::string text;
    for (const ContentError& error : errors)
        text += Describe(error) + "\n";
    return text;
}

}  // namespace zem::testing

/*
 * Writes each distinct problem once, prefixed with "battle: ", and ignores repeats.
 */
#include "battle/data_warnings.h"

namespace zem {

void DataWarnings::Report(std::string_view problem) {
    if (told_.emplace(problem).second)
        out_ << "battle: " << problem << '\n';
}

}  // namespace zem

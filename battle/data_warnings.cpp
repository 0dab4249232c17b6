#include "battle/data_warnings.h"

namespace zem {

void DataWarnings::Warn(const std::string& text) {
    if (told_.insert(text).second)
        out_ << "battle: " << text << '\n';
}

}  // namespace zem

#pragma once

#include <QString>
#include <string_view>

namespace zem {

// The rules hold text as UTF-8; Qt wants QString.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zem

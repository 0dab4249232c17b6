/*
 * Formats a ProgramVersion as its three numbers joined by dots.
 */
#include "ui/version_text.h"

namespace zem {

QString VersionNumberText(const ProgramVersion& version) {
    return QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision);
}

}  // namespace zem

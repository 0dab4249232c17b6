/*
 * Starts fontconfig and asks Qt for its font families, both only for their side effects.
 */
#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace zem {

void ReadFontConfiguration() {
    FcInit();
}

void ListSystemFonts() {
    QFontDatabase::families();
}

}  // namespace zem

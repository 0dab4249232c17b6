#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace zem {

void ReadFontConfiguration() {
    FcInit();
}

}  // namespace zem

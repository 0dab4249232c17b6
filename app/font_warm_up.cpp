/*
 * Runs FcInit on its own thread from construction; Wait joins it once, and later calls find the
 * future empty and return.
 */
#include "app/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace zem {

FontWarmUp::FontWarmUp() : reading_(std::async(std::launch::async, [] { FcInit(); })) {}

void FontWarmUp::Wait() {
    if (reading_.valid())
        reading_.get();
}

}  // namespace zem

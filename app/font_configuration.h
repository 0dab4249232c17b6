#pragma once

namespace zem {

// Reads the system's font configuration, which Qt then finds ready. Reading it is most of what
// showing the first line of text costs, and it needs nothing from Qt, so it can be done on another
// thread while Qt starts.
void ReadFontConfiguration();

// Has Qt list the system's fonts, the next part of showing the first line of text, so that it can
// be done on another thread while the title window is made (Qt's font list is shared and
// thread-safe). Needs the application object, and is to be over before that object goes.
void ListSystemFonts();

}  // namespace zem

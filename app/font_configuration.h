#pragma once

namespace zem {

// Reads the system's font configuration, which Qt then finds ready. Reading it is most of what
// showing the first line of text costs, and it needs nothing from Qt, so it can be done on another
// thread while Qt starts.
void ReadFontConfiguration();

}  // namespace zem

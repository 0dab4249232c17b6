// The settings readers: any stored values, as an INI-style text of [Section] headers and
// key=value lines, give a usable window placement and version.
#include <QRect>

#include "config/settings_store.h"
#include "fuzz/fuzz_input.h"
#include "tests/support/memory_settings_store.h"
#include "ui/window_placement.h"

namespace {

zem::testing::MemorySettingsStore StoreOf(std::string_view text) {
    zem::testing::MemorySettingsStore store;
    std::string_view section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t equals = line.find('=');
        if (line.starts_with('[') && line.ends_with(']'))
            section = line.substr(1, line.size() - 2);
        else if (equals != std::string_view::npos)
            store.Write(section, line.substr(0, equals), line.substr(equals + 1));
    }
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zem;
    const auto store = StoreOf(fuzz::AsText(data, size));
    for (const char* key : {"Major", "Minor", "Revision"})
        ReadInt16(store, "Version", key, 0);

    const QRect desktop(0, 0, 1920, 1080);
    const WindowPlacement stored = ReadWindowPlacement(store, "vuro");
    const QRect placed = PlacementInPixels(stored, desktop);
    if (!placed.intersects(desktop))
        fuzz::Broken("a stored window placement opens on the desktop");
    OpeningPlacement(store, "vuro", desktop);
    return 0;
}

// The save reader: load any image, save it and load that again; the two loads agree.
#include "data/save_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zem;
    SaveState loaded;
    std::size_t missingBytes = 0;
    DecodeSaveState(fuzz::AsBytes(data, size), loaded, missingBytes);
    const std::vector<std::uint8_t> saved = EncodeSaveState(loaded);

    SaveState reloaded;
    DecodeSaveState(saved, reloaded, missingBytes);
    if (missingBytes != 0)
        fuzz::Broken("a written save reads back whole");
    if (EncodeSaveState(reloaded) != saved)
        fuzz::Broken("loading a saved game gives the game that was saved");
    return 0;
}

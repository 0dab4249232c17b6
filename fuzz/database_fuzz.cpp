// The database reader: any file, short, long or garbled, reads into whole tables.
#include "data/game_database.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zem;
    GameDatabase db;
    DecodeDatabase(fuzz::AsBytes(data, size), db);
    RebuildNames(db);
    for (const int floor : {0, 1, 21})
        BuildFloorEncounterList(db, floor);

    GameDatabase again;
    const DatabaseImage image = DecodeDatabase(EncodeDatabase(db), again);
    if (image.missingBytes != 0 || image.extraBytes != 0)
        fuzz::Broken("a written database reads back whole");
    return 0;
}

// The floor drawings of the content: any text is read or refused with errors, and a floor read
// is drawn so that reading the drawing gives the same floor.
#include "data/floor_drawing.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zem;
    constexpr int kFloor = 1;
    MazePlanes read;
    if (!ReadFloorDrawing(fuzz::AsText(data, size), kFloor, read).empty())
        return 0;
    const std::string drawing = WriteFloorDrawing(read, kFloor);

    MazePlanes reread;
    if (!ReadFloorDrawing(drawing, kFloor, reread).empty())
        fuzz::Broken("a floor's drawing reads without errors");
    if (WriteFloorDrawing(reread, kFloor) != drawing)
        fuzz::Broken("reading a floor's drawing gives the floor drawn");
    return 0;
}

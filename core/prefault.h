#pragma once

#include <cstddef>

namespace zem {

// Maps the pages of fresh memory that is about to be written in one call, instead of taking one
// page fault per page as it is written; on some systems the faults cost more than the writing.
// Where the system cannot, nothing happens: the pages are then mapped as they are written.
void PrefaultForWriting(void* start, std::size_t bytes);

}  // namespace zem

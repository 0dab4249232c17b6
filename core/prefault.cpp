#include "core/prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace zem {
namespace {

constexpr std::size_t kHugePage = 2 * 1024 * 1024;

// A large block's mapping: whole huge pages.
std::size_t MappedSize(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void PrefaultForWriting(void* start, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes + page - 1) & ~(page - 1);
    // Older kernels do not know the request and refuse it, which changes nothing.
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    static_cast<void>(start);
    static_cast<void>(bytes);
#endif
}

void* AllocateWrittenBlock(std::size_t bytes) {
    if (bytes < kLargeBlock)
        return ::operator new(bytes);
    const std::size_t size = MappedSize(bytes);
    // Mapped with a huge page to spare, so that the block can start on a huge page's boundary.
    void* mapped =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (const std::size_t head = aligned - start; head > 0)
        munmap(mapped, head);
    if (const std::size_t tail = kHugePage - (aligned - start); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    // A system without huge pages, or with them turned off, refuses or ignores the request.
    madvise(block, size, MADV_HUGEPAGE);
#endif
    PrefaultForWriting(block, bytes);
    return block;
}

void FreeWrittenBlock(void* block, std::size_t bytes) {
    if (bytes < kLargeBlock) {
        ::operator delete(block, bytes);
        return;
    }
    munmap(block, MappedSize(bytes));
}

}  // namespace zem

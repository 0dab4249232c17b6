#pragma once

#include <cstddef>
#include <new>

namespace zem {

// Maps the pages of fresh memory that is about to be written in one call, instead of taking one
// page fault per page as it is written; on some systems the faults cost more than the writing.
// Where the system cannot, nothing happens: the pages are then mapped as they are written.
void PrefaultForWriting(void* start, std::size_t bytes);

// Blocks of memory that are written whole as soon as they are made, such as the large tables of
// the game's content. A block of kLargeBlock bytes or more gets a mapping of its own, which the
// system is asked to back with huge pages (2 MB each, where mapping a megabyte 4 KB at a time costs
// more than filling it) and whose pages are mapped in one call. Smaller blocks come from the heap.
inline constexpr std::size_t kLargeBlock = 128 * 1024;
// Throws std::bad_alloc when there is no memory.
void* AllocateWrittenBlock(std::size_t bytes);
// `bytes` as the block was allocated with.
void FreeWrittenBlock(void* block, std::size_t bytes);

// The allocator of containers whose storage is such a block.
template <typename T>
struct WrittenBlockAllocator {
    using value_type = T;

    WrittenBlockAllocator() = default;
    template <typename Other>
    explicit WrittenBlockAllocator(const WrittenBlockAllocator<Other>&) {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateWrittenBlock(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) { FreeWrittenBlock(block, count * sizeof(T)); }

    friend bool operator==(const WrittenBlockAllocator&, const WrittenBlockAllocator&) = default;
};

}  // namespace zem

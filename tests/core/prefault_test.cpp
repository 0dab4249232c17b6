#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/prefault.h"

namespace zem {
namespace {

// Blocks on both sides of the size from which a block gets a mapping of its own, and one over
// several huge pages: each is memory of its own that can be written whole and read back.
TEST(WrittenBlockTest, BlocksOfEverySizeHoldWhatIsWrittenUntilFreed) {
    const std::size_t sizes[] = {1, kLargeBlock - 1, kLargeBlock, 5 * 1024 * 1024 + 3};
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    for (const std::size_t size : sizes) {
        auto* block = static_cast<unsigned char*>(AllocateWrittenBlock(size));
        std::memset(block, static_cast<int>(blocks.size() + 1), size);
        blocks.emplace_back(block, size);
    }
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const auto [block, size] = blocks[index];
        SCOPED_TRACE(size);
        EXPECT_EQ(block[0], index + 1);
        EXPECT_EQ(block[size - 1], index + 1);
    }
    for (const auto& [block, size] : blocks)
        FreeWrittenBlock(block, size);
}

// A huge page can only back memory that starts on its boundary.
TEST(WrittenBlockTest, LargeBlocksStartOnAHugePageBoundary) {
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    void* block = AllocateWrittenBlock(kLargeBlock);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kHugePage, 0U);
    FreeWrittenBlock(block, kLargeBlock);
}

TEST(WrittenBlockTest, AContainerGrowsAndShrinksAcrossTheLargeBlockSize) {
    std::vector<std::uint64_t, WrittenBlockAllocator<std::uint64_t>> values(10, 7);
    values.resize(kLargeBlock / sizeof(std::uint64_t) * 3, 9);
    values.resize(4);
    values.shrink_to_fit();
    EXPECT_EQ(values,
              (std::vector<std::uint64_t, WrittenBlockAllocator<std::uint64_t>>{7, 7, 7, 7}));
}

}  // namespace
}  // namespace zem

#pragma once

#include <array>
#include <cstddef>

namespace zem {

// A fixed array addressed by the game's own index range First..Last (resistance index 1..33, effect
// index 15..33), so rules write table[17] for fear instead of shifting by hand. Storage holds only
// the indexes that exist in the files.
template <typename T, int First, int Last>
struct IndexedArray {
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;
    static constexpr bool Contains(int index) { return index >= First && index <= Last; }

    T& operator[](int index) { return values[static_cast<std::size_t>(index - First)]; }
    const T& operator[](int index) const { return values[static_cast<std::size_t>(index - First)]; }

    friend bool operator==(const IndexedArray&, const IndexedArray&) = default;

    std::array<T, Last - First + 1> values{};
};

}  // namespace zem

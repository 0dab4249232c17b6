#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zem {

// A two-dimensional table of Int16 as the data files store it: indexes 0..Rows-1 by 0..Columns-1,
// the first index varying fastest. Reads outside the table find nothing instead of foreign memory.
template <int Rows, int Columns>
class Int16Grid {
  public:
    static constexpr int kRows = Rows;
    static constexpr int kColumns = Columns;

    static constexpr bool Contains(int row, int column) {
        return row >= 0 && row < Rows && column >= 0 && column < Columns;
    }

    std::optional<std::int16_t> Find(int row, int column) const {
        if (!Contains(row, column))
            return std::nullopt;
        return values_[Index(row, column)];
    }
    // The value, or 0 outside the table.
    std::int16_t ValueOr0(int row, int column) const { return Find(row, column).value_or(0); }

    std::int16_t& At(int row, int column) { return values_[Index(row, column)]; }
    std::int16_t At(int row, int column) const { return values_[Index(row, column)]; }

    std::array<std::int16_t, Rows * Columns>& Values() { return values_; }
    const std::array<std::int16_t, Rows * Columns>& Values() const { return values_; }

  private:
    static constexpr int Index(int row, int column) { return row + Rows * column; }

    std::array<std::int16_t, Rows * Columns> values_{};
};

}  // namespace zem

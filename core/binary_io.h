#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// Reads the little-endian, packed layout of the game's data files. Reading past the end yields
// zeros (a short file reads as zeros) and is counted, so a caller can tell that the file was short.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Position() const { return position_; }
    // Bytes that were asked for beyond the end of the input.
    std::size_t MissingBytes() const { return missing_; }

    // Field visitors: the name is ignored, the value is filled in.
    void operator()(std::string_view, std::int16_t& value) {
        value = static_cast<std::int16_t>(Unsigned(2));
    }
    void operator()(std::string_view, std::int32_t& value) {
        value = static_cast<std::int32_t>(Unsigned(4));
    }
    void operator()(std::string_view, float& value);
    void operator()(std::string_view, std::uint8_t& value) {
        value = static_cast<std::uint8_t>(Unsigned(1));
    }
    // A string field: 16-bit unsigned length, then that many code-page bytes, turned into UTF-8.
    void operator()(std::string_view, std::string& text);
    template <typename T, std::size_t N>
    void operator()(std::string_view name, std::array<T, N>& values) {
        for (T& value : values)
            (*this)(name, value);
    }

  private:
    std::uint32_t Unsigned(int width);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::size_t missing_ = 0;
};

// Appends values in the same layout.
class ByteWriter {
  public:
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

    void operator()(std::string_view, std::int16_t value) {
        Unsigned(static_cast<std::uint16_t>(value), 2);
    }
    void operator()(std::string_view, std::int32_t value) {
        Unsigned(static_cast<std::uint32_t>(value), 4);
    }
    void operator()(std::string_view, float value);
    void operator()(std::string_view, std::uint8_t value) { Unsigned(value, 1); }
    // Writes the UTF-8 text as a code-page string field.
    void operator()(std::string_view, const std::string& text);
    template <typename T, std::size_t N>
    void operator()(std::string_view name, const std::array<T, N>& values) {
        for (const T& value : values)
            (*this)(name, value);
    }

  private:
    void Unsigned(std::uint32_t value, int width);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace zem

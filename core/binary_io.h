#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zem {

// Whether numbers of type T lie in memory exactly as the files store them (little-endian, of the
// field's width), so that an array of them is read or written in one copy.
template <typename T>
inline constexpr bool kNumbersAsInMemory = std::endian::native == std::endian::little &&
                                           (std::is_same_v<T, std::int16_t> ||
                                            std::is_same_v<T, std::int32_t> ||
                                            std::is_same_v<T, std::uint8_t> ||
                                            std::is_same_v<T, float>);

// Where a reader takes its bytes from when they are not all in memory: each call fills the start of
// `room` and returns how many bytes it put there, 0 at the end of the input.
using ByteSource = std::function<std::size_t(std::span<std::uint8_t> room)>;

// Reads the little-endian, packed layout of the game's data files. Reading past the end yields
// zeros (a short file reads as zeros) and is counted, so a caller can tell that the file was short.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : window_(bytes) {}
    // Reads what `source` gives through a window of `windowSize` bytes, so that a large file never
    // has to be in memory whole.
    ByteReader(ByteSource source, std::size_t windowSize)
        : source_(std::move(source)),
          roomSize_(std::max<std::size_t>(windowSize, 1)),
          room_(std::make_unique_for_overwrite<std::uint8_t[]>(roomSize_)) {}

    // Bytes read or asked for so far, those past the end included.
    std::size_t Position() const { return consumed_ + position_; }
    // Bytes that were asked for beyond the end of the input.
    std::size_t MissingBytes() const { return missing_; }
    // Reads the rest of the input and tells how many bytes it held.
    std::size_t SkipToEnd();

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
        if constexpr (kNumbersAsInMemory<T>) {
            const std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(values.data()),
                                                N * sizeof(T));
            if (Available() < bytes.size()) {
                ReadBytes(bytes);
                return;
            }
            std::memcpy(bytes.data(), window_.data() + position_, bytes.size());
            position_ += bytes.size();
        } else {
            for (T& value : values)
                (*this)(name, value);
        }
    }

  private:
    // Bytes of the window not read yet.
    std::size_t Available() const { return window_.size() - std::min(position_, window_.size()); }
    // The little-endian value of the next `width` bytes.
    std::uint32_t Unsigned(int width) {
        const auto count = static_cast<std::size_t>(width);
        if (Available() < count)
            return UnsignedByBytes(width);
        const std::uint8_t* at = window_.data() + position_;
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i)
            value |= static_cast<std::uint32_t>(at[i]) << (8 * i);
        position_ += count;
        return value;
    }
    // Unsigned where the value runs over the window's edge or past the end of the input.
    std::uint32_t UnsignedByBytes(int width);
    // Copies the next `out.size()` bytes, over the window's edges; what lies past the end of the
    // input reads as zeros and is counted.
    void ReadBytes(std::span<std::uint8_t> out);
    // Moves the window on once it is read through; false at the end of the input.
    bool Refill();

    std::span<const std::uint8_t> window_;
    // Where the next byte is in the window; beyond it once the input has ended.
    std::size_t position_ = 0;
    // Bytes of the windows before this one.
    std::size_t consumed_ = 0;
    std::size_t missing_ = 0;
    ByteSource source_;
    // Where the source's bytes go; only what the source filled is ever read.
    std::size_t roomSize_ = 0;
    std::unique_ptr<std::uint8_t[]> room_;
};

// Appends values in the same layout.
class ByteWriter {
  public:
    // Makes room for `size` bytes at once, so that writing a file of known size never regrows.
    void Reserve(std::size_t size) { bytes_.reserve(size); }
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
        if constexpr (kNumbersAsInMemory<T>) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
            bytes_.insert(bytes_.end(), bytes, bytes + N * sizeof(T));
        } else {
            for (const T& value : values)
                (*this)(name, value);
        }
    }

  private:
    void Unsigned(std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t> bytes_;
};

}  // namespace zem

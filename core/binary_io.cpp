#include "core/binary_io.h"

#include <bit>

#include "core/cp932.h"

namespace zem {

std::uint32_t ByteReader::Unsigned(int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i, ++position_) {
        if (position_ < bytes_.size()) {
            value |= static_cast<std::uint32_t>(bytes_[position_]) << (8 * i);
        } else {
            ++missing_;
        }
    }
    return value;
}

void ByteReader::operator()(std::string_view, float& value) {
    value = std::bit_cast<float>(Unsigned(4));
}

void ByteReader::operator()(std::string_view, std::string& text) {
    const std::uint32_t length = Unsigned(2);
    std::string bytes;
    bytes.reserve(length);
    for (std::uint32_t i = 0; i < length; ++i) {
        bytes.push_back(static_cast<char>(Unsigned(1)));
    }
    text = Cp932ToUtf8(bytes);
}

void ByteWriter::Unsigned(std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void ByteWriter::operator()(std::string_view, float value) {
    Unsigned(std::bit_cast<std::uint32_t>(value), 4);
}

void ByteWriter::operator()(std::string_view, const std::string& text) {
    const std::string bytes = Utf8ToCp932(text);
    const std::size_t length = std::min<std::size_t>(bytes.size(), 0xFFFF);
    Unsigned(static_cast<std::uint32_t>(length), 2);
    for (std::size_t i = 0; i < length; ++i) {
        Unsigned(static_cast<std::uint8_t>(bytes[i]), 1);
    }
}

}  // namespace zem

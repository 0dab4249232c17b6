#include "core/binary_io.h"

#include <bit>

#include "core/cp932.h"

namespace zem {

std::uint32_t ByteReader::UnsignedPastTheEnd(int width) {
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
    if (length == 0) {
        text.clear();
        return;
    }
    // What the input holds of the string; the rest reads as zero bytes.
    const std::size_t start = std::min(position_, bytes_.size());
    const std::size_t present = std::min<std::size_t>(length, bytes_.size() - start);
    std::string bytes(reinterpret_cast<const char*>(bytes_.data()) + start, present);
    bytes.resize(length, '\0');
    position_ += length;
    missing_ += length - present;
    text = Cp932ToUtf8(bytes);
}

void ByteWriter::operator()(std::string_view, float value) {
    Unsigned(std::bit_cast<std::uint32_t>(value), 4);
}

void ByteWriter::operator()(std::string_view, const std::string& text) {
    const std::string bytes = Utf8ToCp932(text);
    const std::size_t length = std::min<std::size_t>(bytes.size(), 0xFFFF);
    Unsigned(static_cast<std::uint32_t>(length), 2);
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

}  // namespace zem

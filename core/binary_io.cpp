/*
 * Holds the parts of ByteReader and ByteWriter that are not inline: moving the reader's window on
 * through its source, reads that straddle a window's edge or the input's end, and the float and
 * string fields. Bytes asked for past the end read as zeros and add to the missing count.
 */
#include "core/binary_io.h"

#include <bit>

#include "core/cp932.h"

namespace zem {

bool ByteReader::Refill() {
    // Only a reader with a source whose window is read through moves on; a reader over memory has
    // no source and returns false.
    if (!source_ || position_ < window_.size())
        return false;
    consumed_ += window_.size();
    position_ = 0;
    const std::size_t filled = source_(std::span(room_.get(), roomSize_));
    window_ = std::span<const std::uint8_t>(room_.get(), std::min(filled, roomSize_));
    // A source that gives nothing is dropped, so later reads stop asking it and count bytes as
    // missing.
    if (filled == 0)
        source_ = nullptr;
    return filled > 0;
}

std::uint32_t ByteReader::UnsignedByBytes(int width) {
    std::uint32_t value = 0;
    // A byte past the end stays zero and is counted, yet position_ still advances, so Position
    // counts the bytes asked for.
    for (int i = 0; i < width; ++i, ++position_) {
        if (Available() > 0 || Refill()) {
            value |= static_cast<std::uint32_t>(window_[position_]) << (8 * i);
        } else {
            ++missing_;
        }
    }
    return value;
}

void ByteReader::ReadBytes(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size() && (Available() > 0 || Refill())) {
        const std::size_t piece = std::min(out.size() - done, Available());
        std::memcpy(out.data() + done, window_.data() + position_, piece);
        position_ += piece;
        done += piece;
    }
    const std::size_t absent = out.size() - done;
    // For example, 10 bytes asked for with 6 left: the last 4 are zeroed, and position_ and
    // missing_ each grow by 4.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::uint8_t{0});
    position_ += absent;
    missing_ += absent;
}

std::size_t ByteReader::SkipToEnd() {
    std::size_t rest = 0;
    do {
        rest += Available();
        // After a short read position_ may lie beyond the window; max keeps it there instead of
        // moving it back.
        position_ = std::max(position_, window_.size());
    } while (Refill());
    return rest;
}

void ByteReader::operator()(std::string_view, float& value) {
    value = std::bit_cast<float>(Unsigned(4));
}

void ByteReader::operator()(std::string_view, std::string& text) {
    const std::uint32_t length = Unsigned(2);
    // The length is read unsigned, so it runs 0..65535; a length of 0 reads no text bytes.
    if (length == 0) {
        text.clear();
        return;
    }
    std::string bytes(length, '\0');
    ReadBytes(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    text = Cp932ToUtf8(bytes);
}

void ByteWriter::operator()(std::string_view, float value) {
    Unsigned(std::bit_cast<std::uint32_t>(value), 4);
}

void ByteWriter::operator()(std::string_view, const std::string& text) {
    const std::string bytes = Utf8ToCp932(text);
    // Code-page text longer than 65535 bytes is cut to that count to fit the 16-bit length.
    const std::size_t length = std::min<std::size_t>(bytes.size(), 0xFFFF);
    Unsigned(static_cast<std::uint32_t>(length), 2);
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

}  // namespace zem

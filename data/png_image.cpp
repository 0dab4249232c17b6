/*
 * Builds a PNG byte stream from an RgbImage without compressing it. EncodePng writes the signature
 * and then three chunks, each framed by AppendChunk with a big-endian length and a CRC-32 over its
 * type and data. The image data chunk takes the rows from Scanlines, each led by a filter byte,
 * and wraps them in a zlib stream of stored deflate blocks that ends in an Adler-32. RgbImage
 * keeps its samples in one vector, three bytes per pixel and row after row, which Scanlines copies
 * directly.
 */
#include "data/png_image.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zem {
namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgb = 2;
constexpr std::uint8_t kNoFilter = 0;
constexpr std::size_t kStoredBlockLimit = 0xFFFF;

// Filled at compile time: entry n is byte n run through eight shift-and-xor steps, so that Crc32
// can handle a whole byte with one lookup.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

// Writes the most significant byte first, as PNG lengths, sizes and checksums need: 258 gives 00
// 00 01 02.
void AppendBigEndian(std::uint32_t value, std::vector<std::uint8_t>& out) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Writes the low byte first, as deflate stored-block lengths need; only the low 16 bits are kept,
// and both callers pass at most 0xFFFF.
void AppendLittleEndian16(std::uint32_t value, std::vector<std::uint8_t>& out) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendChunk(std::string_view type, const std::vector<std::uint8_t>& data,
                 std::vector<std::uint8_t>& out) {
    AppendBigEndian(static_cast<std::uint32_t>(data.size()), out);
    // The CRC covers the type and the data but not the length field, so the position where the
    // type starts is noted before they are appended.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    AppendBigEndian(Crc32(std::span(out).subspan(typeStart)), out);
}

// The rows, each led by its filter type.
std::vector<std::uint8_t> Scanlines(const RgbImage& image) {
    // A row 2 pixels wide is 6 sample bytes, or 7 with its filter byte, so a 2×2 image gives 14
    // bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * 3;
    std::vector<std::uint8_t> rows;
    rows.reserve((rowBytes + 1) * static_cast<std::size_t>(image.Height()));
    for (int y = 0; y < image.Height(); ++y) {
        rows.push_back(kNoFilter);
        const auto row = image.Samples().begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
        rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return rows;
}

// A zlib stream of stored deflate blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& data) {
    // Deflate with a 32 KiB window, no preset dictionary; the pair is a multiple of 31.
    std::vector<std::uint8_t> stream = {0x78, 0x01};
    std::size_t position = 0;
    do {
        // A block holds at most 65535 bytes: 70000 bytes give one block of 65535 and one of 4465,
        // and only the second is marked final. When data is empty, the do-while still writes one
        // empty final block, so the stream always holds a block.
        const std::size_t length = std::min(kStoredBlockLimit, data.size() - position);
        const bool last = position + length == data.size();
        stream.push_back(last ? 1 : 0);  // BFINAL, and BTYPE 00: stored
        AppendLittleEndian16(static_cast<std::uint32_t>(length), stream);
        // NLEN is the ones' complement of LEN, and a reader checks the two against each other.
        AppendLittleEndian16(static_cast<std::uint32_t>(~length & 0xFFFF), stream);
        stream.insert(stream.end(), data.begin() + static_cast<std::ptrdiff_t>(position),
                      data.begin() + static_cast<std::ptrdiff_t>(position + length));
        position += length;
    } while (position < data.size());
    // The zlib trailer is the Adler-32 of the uncompressed data, written big-endian.
    AppendBigEndian(Adler32(data), stream);
    return stream;
}

}  // namespace

RgbImage::RgbImage(int width, int height, Rgb background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    samples_.reserve(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i)
        samples_.insert(samples_.end(), {background.red, background.green, background.blue});
}

std::size_t RgbImage::Offset(int x, int y) const {
    // Pixels are stored row-major with three samples each: in a picture 4 wide, pixel (1, 2)
    // starts at (2·4 + 1)·3 = 27.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)) *
           3;
}

void RgbImage::Set(int x, int y, Rgb colour) {
    if (!Contains(x, y))
        return;
    const std::size_t offset = Offset(x, y);
    samples_[offset] = colour.red;
    samples_[offset + 1] = colour.green;
    samples_[offset + 2] = colour.blue;
}

Rgb RgbImage::At(int x, int y) const {
    if (!Contains(x, y))
        return {};
    const std::size_t offset = Offset(x, y);
    return {samples_[offset], samples_[offset + 1], samples_[offset + 2]};
}

std::vector<std::uint8_t> EncodePng(const RgbImage& image) {
    std::vector<std::uint8_t> png(std::begin(kSignature), std::end(kSignature));
    std::vector<std::uint8_t> header;
    // The IHDR data is the width and height as four big-endian bytes each, then five one-byte
    // fields, 13 bytes in all.
    AppendBigEndian(static_cast<std::uint32_t>(image.Width()), header);
    AppendBigEndian(static_cast<std::uint32_t>(image.Height()), header);
    // Bit depth, colour type, then compression, filter and interlace methods, all the plain ones.
    header.insert(header.end(), {kBitDepth, kColourTypeRgb, 0, 0, 0});
    AppendChunk("IHDR", header, png);
    // The chunk order is fixed by the format: IHDR comes first and IEND comes last.
    AppendChunk("IDAT", StoredZlib(Scanlines(image)), png);
    AppendChunk("IEND", {}, png);
    return png;
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // CRC-32 framing starts the register at all ones and inverts the result at the end.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes)
        crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        // Both sums stay below the modulus at every step: the single byte 5 gives a = 6 and b = 6,
        // so the result is 0x00060006.
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

}  // namespace zem

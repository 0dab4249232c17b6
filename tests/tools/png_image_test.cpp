/*
 * Tests Crc32, Adler32 and EncodePng. Decode is a small PNG reader defined here: it walks the
 * chunks checking each CRC, joins the IDAT data into one zlib stream, accepts only stored deflate
 * blocks and checks the Adler-32 at the end. A passing test therefore shows EncodePng writes
 * uncompressed, well-formed output whose scanlines can be read byte by byte.
 */
#include "data/png_image.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace zem {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Reads four bytes from at as a big-endian 32-bit value, the byte order PNG uses for lengths,
// sizes and CRCs and zlib uses for its Adler-32; the caller keeps at + 3 inside bytes.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

TEST(PngImage, ChecksumsGiveTheFormatsCheckValues) {
    // "123456789" is the usual CRC-32 check input, and the IEND value is the CRC written after
    // every empty IEND chunk.
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(Bytes("IEND")), 0xAE426082u);
    EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11E60398u);
    // Adler-32 starts with its low sum at 1 and its high sum at 0, so empty input gives 1.
    EXPECT_EQ(Adler32({}), 1u);
}

// What a PNG reader finds in the file: the header fields and the rows of samples, each checked
// against its checksum on the way.
struct DecodedPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> header;  // bit depth, colour type, compression, filter, interlace
    // Every row's filter byte followed by its samples, joined from all stored blocks.
    std::vector<std::uint8_t> scanlines;
    // How many stored deflate blocks the zlib stream was split into.
    int storedBlocks = 0;
};

std::optional<DecodedPng> Decode(const std::vector<std::uint8_t>& png, std::string& problem) {
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The eight-byte signature must open the file, and chunks start right after it at byte 8.
    if (png.size() < 8 || !std::equal(signature.begin(), signature.end(), png.begin())) {
        problem = "no PNG signature";
        return std::nullopt;
    }
    DecodedPng decoded;
    std::vector<std::uint8_t> zlib;
    std::vector<std::string> types;
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so a chunk of
    // length n takes 12 + n bytes.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        if (at + 12 + length > png.size()) {
            problem = "a chunk runs past the end";
            return std::nullopt;
        }
        const auto typeAndData = std::span(png).subspan(at + 4, 4 + length);
        // The CRC covers the type and the data but not the length, which is why the span starts at
        // at + 4.
        if (Crc32(typeAndData) != BigEndian(png, at + 8 + length)) {
            problem = "a chunk's CRC does not match";
            return std::nullopt;
        }
        const std::string type(typeAndData.begin(), typeAndData.begin() + 4);
        const std::vector<std::uint8_t> data(typeAndData.begin() + 4, typeAndData.end());
        types.push_back(type);
        if (type == "IHDR") {
            decoded.width = BigEndian(data, 0);
            decoded.height = BigEndian(data, 4);
            // After width and height, IHDR holds five one-byte fields, which are kept in header.
            decoded.header.assign(data.begin() + 8, data.end());
        } else if (type == "IDAT") {
            zlib.insert(zlib.end(), data.begin(), data.end());
        }
        at += 12 + length;
    }
    if (types.empty() || types.front() != "IHDR" || types.back() != "IEND") {
        problem = "IHDR must come first and IEND last";
        return std::nullopt;
    }
    // The low four bits of the first zlib byte must name deflate (8), and the two header bytes
    // read as a big-endian number must be a multiple of 31; six bytes is the least that holds the
    // header and the Adler-32.
    if (zlib.size() < 6 || (zlib[0] & 0x0F) != 8 || (zlib[0] * 256 + zlib[1]) % 31 != 0) {
        problem = "no zlib header for deflate";
        return std::nullopt;
    }
    std::size_t at = 2;
    for (bool last = false; !last;) {
        // A stored block starts on a byte boundary: bit 0 marks the last block, and bits 1 and 2
        // give the block type, which must be 0 for stored, so any compressed block is refused.
        if (at + 5 > zlib.size() || (zlib[at] & 0x06) != 0) {
            problem = "not a stored deflate block";
            return std::nullopt;
        }
        last = (zlib[at] & 1) != 0;
        // LEN and NLEN are little-endian, unlike the rest of the file, and NLEN must be LEN with
        // all 16 bits flipped.
        const std::size_t length = zlib[at + 1] | zlib[at + 2] << 8;
        const std::size_t complement = zlib[at + 3] | zlib[at + 4] << 8;
        if ((length ^ 0xFFFF) != complement || at + 5 + length > zlib.size()) {
            problem = "a stored block's length is broken";
            return std::nullopt;
        }
        decoded.scanlines.insert(decoded.scanlines.end(), zlib.begin() + at + 5,
                                 zlib.begin() + at + 5 + length);
        at += 5 + length;
        ++decoded.storedBlocks;
    }
    // After the last block exactly four bytes must remain, holding the big-endian Adler-32 of all
    // the stored data.
    if (at + 4 != zlib.size() || BigEndian(zlib, at) != Adler32(decoded.scanlines)) {
        problem = "the Adler-32 of the zlib stream does not match";
        return std::nullopt;
    }
    return decoded;
}

TEST(PngImage, AReaderFindsTheSizeAndEveryPixel) {
    // 250 rows of 301 bytes need more than one stored block of at most 65,535 bytes.
    constexpr int kWidth = 100;
    constexpr int kHeight = 250;
    const Rgb background{10, 20, 30};
    const Rgb mark{255, 128, 1};
    RgbImage image(kWidth, kHeight, background);
    image.Set(37, 201, mark);
    image.Set(kWidth, 0, mark);  // outside: left alone

    std::string problem;
    // Decode checks every chunk CRC, every block length and the Adler-32 before any pixel is
    // looked at.
    const auto decoded = Decode(EncodePng(image), problem);
    ASSERT_TRUE(decoded) << problem;
    EXPECT_EQ(decoded->width, static_cast<std::uint32_t>(kWidth));
    EXPECT_EQ(decoded->height, static_cast<std::uint32_t>(kHeight));
    // Bit depth 8 and colour type 2 mean 8-bit RGB with no alpha; compression, filter and
    // interlace are all 0.
    EXPECT_EQ(decoded->header, (std::vector<std::uint8_t>{8, 2, 0, 0, 0}));
    EXPECT_GT(decoded->storedBlocks, 1);
    // Pixel (x, y) starts at y * rowBytes + 1 + 3 * x, so the mark at (37, 201) starts at 201 *
    // 301 + 1 + 111 = 60,613.
    const std::size_t rowBytes = 1 + 3 * kWidth;
    ASSERT_EQ(decoded->scanlines.size(), rowBytes * kHeight);

    for (int y = 0; y < kHeight; ++y) {
        // Filter type 0 means the row's bytes are the samples themselves, which the pixel
        // comparison relies on.
        ASSERT_EQ(decoded->scanlines[y * rowBytes], 0) << "row " << y << " is unfiltered";
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t at = y * rowBytes + 1 + 3 * x;
            const Rgb pixel{decoded->scanlines[at], decoded->scanlines[at + 1],
                            decoded->scanlines[at + 2]};
            ASSERT_EQ(pixel, x == 37 && y == 201 ? mark : background) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace zem

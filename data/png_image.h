#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zem {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A picture of 8-bit red, green and blue samples, row by row from the top.
class RgbImage {
  public:
    RgbImage(int width, int height, Rgb background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Pixels outside the picture are left alone (reads find black).
    void Set(int x, int y, Rgb colour);
    Rgb At(int x, int y) const;
    const std::vector<std::uint8_t>& Samples() const { return samples_; }

  private:
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    std::size_t Offset(int x, int y) const;

    int width_;
    int height_;
    std::vector<std::uint8_t> samples_;
};

// The picture as a PNG file: 8-bit RGB, not interlaced, each row unfiltered, the image data in
// stored (uncompressed) deflate blocks. Plain and dependable; the pictures are small.
std::vector<std::uint8_t> EncodePng(const RgbImage& image);

// The checksums of the format: CRC-32 (of each chunk) and Adler-32 (of the zlib stream).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

}  // namespace zem

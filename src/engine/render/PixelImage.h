#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

// An RGBA image with 8 bits per channel, rows stored top to bottom: what a PNG file holds, what a
// sprite is made from and what a screenshot becomes.
class PixelImage {
public:
    PixelImage() = default;
    // A width x height image of one colour (0xRRGGBBAA). Throws std::invalid_argument for a
    // side that is not positive.
    PixelImage(int width, int height, std::uint32_t rgba = 0x000000ffu);

    // Decodes a PNG (the one format content images use) into RGBA. Throws std::runtime_error naming
    // the file and the decoder's reason when it cannot.
    static PixelImage Load(const std::filesystem::path& file);
    static PixelImage Decode(const std::vector<std::uint8_t>& bytes, const std::string& source);

    // Writes a PNG; throws std::runtime_error naming the file when it cannot.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    // width * height * 4 bytes, top row first.
    std::vector<std::uint8_t>& Pixels() { return _pixels; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

    // The pixel at (x, y), y counted from the top row, as 0xRRGGBBAA.
    std::uint32_t At(int x, int y) const;

    // Reverses the order of the rows (GL reads the bottom row first).
    void FlipRows();

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

} // namespace Tarnwick::Engine

/*
 * Holds an image in memory as rows of four-byte pixels and converts it from and to PNG through the
 * stb libraries, which are compiled into this source. Loading reads the whole file and hands the
 * bytes to the decoder; saving encodes to memory before it touches the file. Failures are thrown
 * as exceptions whose messages name the file, the given source, or the offending size or pixel.
 */
#include "engine/render/PixelImage.h"

#define STB_IMAGE_IMPLEMENTATION
// Content images are PNGs: the other decoders (JPEG and the rest) would only add code.
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "engine/util/RegularFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Tarnwick::Engine {

namespace {
constexpr int channels = 4;

// Write callback for stb: `context` is the output vector. It appends, so the encoded data may
// arrive in one piece or several.
void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
} // namespace

PixelImage::PixelImage(int width, int height, std::uint32_t rgba) : _width(width), _height(height)
{
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("image size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " must be positive in both directions");
    }
    // Each factor is widened before multiplying: 30000 x 30000 x 4 is 3.6 billion, more than a
    // 32-bit int holds.
    _pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * channels);
    for (std::size_t i = 0; i < _pixels.size(); i += channels) {
        // The highest byte goes first, whatever the machine's byte order: 0x11223344 is stored as
        // 0x11, 0x22, 0x33, 0x44. At packs pixels the same way.
        _pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        _pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        _pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        _pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
}

PixelImage PixelImage::Load(const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes;
    if (!RegularFile::TryReadBytes(file, bytes)) {
        throw std::runtime_error(file.string() + ": cannot open the image file");
    }
    return Decode(bytes, file.string());
}

PixelImage PixelImage::Decode(const std::vector<std::uint8_t>& bytes, const std::string& source)
{
    if (bytes.empty()) {
        throw std::runtime_error(source + ": the image file is empty");
    }
    int width = 0;
    int height = 0;
    int fileChannels = 0;
    // Asking for four channels makes stb expand grey or RGB files, so the buffer has four bytes
    // per pixel whatever the file held. The unique_ptr frees it even if the copy below throws.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &fileChannels, channels),
        stbi_image_free);
    if (decoded == nullptr) {
        throw std::runtime_error(source + ": cannot decode the image (" + stbi_failure_reason() + ")");
    }
    PixelImage image;
    image._width = width;
    image._height = height;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * channels;
    image._pixels.assign(decoded.get(), decoded.get() + size);
    return image;
}

void PixelImage::SavePng(const std::filesystem::path& file) const
{
    if (IsEmpty()) {
        throw std::runtime_error(file.string() + ": cannot write an empty image");
    }
    std::vector<std::uint8_t> encoded;
    // The last argument is the distance between rows in bytes: 12 for an image 3 pixels wide.
    if (stbi_write_png_to_func(AppendBytes, &encoded, _width, _height, channels, _pixels.data(), _width * channels) == 0) {
        throw std::runtime_error(file.string() + ": cannot encode the image as PNG");
    }
    // Opening truncates an existing file, so this waits until encoding has succeeded. A write that
    // fails later can still leave a partial file.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    const bool written = out != nullptr && std::fwrite(encoded.data(), 1, encoded.size(), out) == encoded.size();
    // Closed even after a short write, so the handle does not leak. The result matters because
    // buffered data may reach the disk only here, and a full disk can show up as a failed close.
    const bool closed = out != nullptr && std::fclose(out) == 0;
    if (!written || !closed) {
        throw std::runtime_error(file.string() + ": cannot write the PNG file");
    }
}

std::uint32_t PixelImage::At(int x, int y) const
{
    // Negative coordinates must be caught before the casts below, which would turn them into huge
    // indices.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                                std::to_string(_width) + " x " + std::to_string(_height) + " image");
    }
    // Rows are stored one after another: in an image 5 wide, pixel (2, 1) starts at byte (1 * 5 +
    // 2) * 4 = 28.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * channels;
    return (std::uint32_t{_pixels[i]} << 24) | (std::uint32_t{_pixels[i + 1]} << 16) | (std::uint32_t{_pixels[i + 2]} << 8) |
           std::uint32_t{_pixels[i + 3]};
}

void PixelImage::FlipRows()
{
    const std::size_t row = static_cast<std::size_t>(_width) * channels;
    // Swaps rows in place from the outside in. With 5 rows it swaps 0 with 4 and 1 with 3, and the
    // middle row stays; with fewer than two rows nothing moves. Flipping twice restores the image.
    for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(_pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                         _pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top + 1)),
                         _pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(bottom)));
    }
}

} // namespace Tarnwick::Engine

// screenshot-check FILE.png WIDTH HEIGHT [MIN_COLOURS]: decodes a screenshot and fails unless it
// has the expected size and at least MIN_COLOURS different colours (default 2: not one colour).
#include "engine/render/PixelImage.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <unordered_set>

// Exits with 0 when every test passes, 1 when the image cannot be loaded or fails a test, and 2
// when the argument count is wrong, so a calling script can tell a bad picture from a bad call.
int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) {
        std::fputs("usage: screenshot-check FILE.png WIDTH HEIGHT [MIN_COLOURS]\n", stderr);
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const std::size_t minimumColours = argc == 5 ? static_cast<std::size_t>(std::atoi(argv[4])) : 2;
    try {
        const Tarnwick::Engine::PixelImage image = Tarnwick::Engine::PixelImage::Load(argv[1]);
        if (image.Width() != width || image.Height() != height) {
            std::fprintf(stderr, "%s: %d x %d, expected %d x %d\n", argv[1], image.Width(), image.Height(), width, height);
            return 1;
        }
        // The set keeps each pixel value once: a 4 x 4 frame filled with one colour makes 16
        // inserts but leaves a size of 1, which is below the default minimum of 2 and fails.
        std::unordered_set<std::uint32_t> colours;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                colours.insert(image.At(x, y));
            }
        }
        if (colours.size() < minimumColours) {
            std::fprintf(stderr, "%s: %zu different colour(s), expected at least %zu\n", argv[1], colours.size(), minimumColours);
            return 1;
        }
        std::printf("%s: %d x %d, %zu different colours\n", argv[1], width, height, colours.size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screenshot-check: %s\n", error.what());
        return 1;
    }
}

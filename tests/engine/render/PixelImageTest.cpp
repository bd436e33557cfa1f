/*
 * Checks that a small image survives being saved as a PNG and loaded again, that its rows can be
 * flipped, and that bad files, sizes and coordinates throw.
 */
#include "engine/render/PixelImage.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Tarnwick::Engine {
namespace {

TEST(PixelImageTest, APngRoundTripKeepsEveryPixel)
{
    TemporaryFolder folder;
    // Packed colours hold red in the highest byte and alpha in the lowest, so this fill is opaque
    // black.
    PixelImage image(3, 2, 0x000000ffu);
    image.Pixels()[0] = 255;                 // (0, 0) red
    // Pixels are four bytes each, row by row: (1 * 3 + 2) * 4 = 20 is the pixel's first byte, and
    // 22 its blue.
    image.Pixels()[(1 * 3 + 2) * 4 + 2] = 7; // (2, 1) a little blue
    image.Pixels()[(1 * 3 + 2) * 4 + 3] = 128;
    image.SavePng(folder.Path() / "picture.png");
    const PixelImage loaded = PixelImage::Load(folder.Path() / "picture.png");
    ASSERT_EQ(loaded.Width(), 3);
    ASSERT_EQ(loaded.Height(), 2);
    EXPECT_EQ(loaded.Pixels(), image.Pixels());
    EXPECT_EQ(loaded.At(0, 0), 0xff0000ffu);
    EXPECT_EQ(loaded.At(2, 1), 0x00000780u);

    PixelImage flipped = loaded;
    flipped.FlipRows();
    EXPECT_EQ(flipped.At(0, 1), 0xff0000ffu);
    EXPECT_EQ(flipped.At(2, 0), 0x00000780u);
}

TEST(PixelImageTest, BadFilesAndSizesFailWithClearErrors)
{
    TemporaryFolder folder;
    // The unnamed stream closes at the end of the statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(folder.Path() / "text.png") << "hello";
    std::ofstream(folder.Path() / "empty.png");
    struct Case {
        const char* file;
        const char* fragment;
    };
    const Case cases[] = {{"text.png", "cannot decode"}, {"empty.png", "empty"}, {"missing.png", "cannot open"}};
    for (const Case& c : cases) {
        try {
            PixelImage::Load(folder.Path() / c.file);
            // Reached only if Load returned without throwing.
            ADD_FAILURE() << c.file;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(PixelImage(0, 4), std::invalid_argument);
    EXPECT_THROW(PixelImage().SavePng(folder.Path() / "none.png"), std::runtime_error);
    // Columns run from 0 to 1 here, so 2 is the first one outside.
    EXPECT_THROW(PixelImage(2, 2).At(2, 0), std::out_of_range);
}

} // namespace
} // namespace Tarnwick::Engine

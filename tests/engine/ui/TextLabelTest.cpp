/*
 * Checks text from the baked glyphs up to a label on a canvas. The atlas and font tests cover the
 * baked bitmap, the range of heights and the refusal of bad files. The layout tests pass strings
 * straight to TextLayout with a 32 pixel atlas and compare the resulting quads with the atlas's
 * own metrics, so they hold for whatever the default font measures. The label test runs an
 * application on a half size screen to see canvas scale, rectangle and atlas height work together.
 * Y grows upwards throughout.
 */
#include "engine/ui/TextLabel.h"

#include "engine/EngineTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Tarnwick::Engine {
namespace {

// The reference points at the font's own atlas, which is handed out again for the same baked
// height, so tests may compare addresses of atlases and glyphs.
const GlyphAtlas& Atlas32()
{
    return Font::Default().AtlasFor(32.0f);
}

TEST(GlyphAtlasTest, BakesPrintableCharactersBelowASolidCorner)
{
    const GlyphAtlas& atlas = Atlas32();
    EXPECT_EQ(atlas.PixelHeight(), 32);
    EXPECT_GT(atlas.Ascent(), 0.0f);
    EXPECT_LT(atlas.Descent(), 0.0f);
    // Descent is negative, so subtracting it adds the part below the baseline to the part above.
    EXPECT_NEAR(atlas.Ascent() - atlas.Descent(), 32.0f, 0.5f);
    // UV (0, 0) samples full coverage: flat colours share text's texture.
    EXPECT_EQ(atlas.Coverage()[0], 255);
    // Height of the solid band as a texture coordinate. Glyphs have to start below it, or flat
    // quads sampling the corner would share texels with a letter.
    const float solid = static_cast<float>(GlyphAtlas::solidRows) / static_cast<float>(atlas.Height());
    for (char32_t c : {U'A', U'g', U'~', U'\u00e9', U'\u00ff'}) {
        const Glyph& glyph = atlas.Find(c);
        EXPECT_GE(glyph.uvMin.y, solid) << static_cast<int>(c);
        EXPECT_LE(glyph.uvMax.x, 1.0f);
        EXPECT_LE(glyph.uvMax.y, 1.0f);
        EXPECT_GT(glyph.advance, 0.0f);
        EXPECT_GT(glyph.offsetMax.y, glyph.offsetMin.y);
    }
    // 'g' reaches below the baseline, 'A' does not.
    EXPECT_LT(atlas.Find(U'g').offsetMin.y, 0.0f);
    // One pixel of slack, since a glyph's box may reach slightly past its outline.
    EXPECT_GE(atlas.Find(U'A').offsetMin.y, -1.0f);
    // Characters it lacks show as '?'.
    EXPECT_EQ(&atlas.Find(U'\u4e2d'), &atlas.Find(U'?'));
    // Shows that the accented letter has a glyph of its own; the loop above would also pass on the
    // fallback.
    EXPECT_NE(&atlas.Find(U'\u00e9'), &atlas.Find(U'?'));
}

TEST(GlyphAtlasTest, HeightsAreRoundedAndKeptInRange)
{
    struct Case {
        float asked;
        int baked;
    };
    // 31.6 rounds to 32, while 2 and 500 are pulled to the limits. NAN needs its own row because
    // comparisons with it are false, so a plain clamp could let it through.
    const Case cases[] = {{31.6f, 32}, {2.0f, Font::minimumPixelHeight}, {500.0f, Font::maximumPixelHeight},
                          {-3.0f, Font::minimumPixelHeight}, {NAN, Font::minimumPixelHeight}};
    for (const Case& c : cases) {
        EXPECT_EQ(Font::BakedHeight(c.asked), c.baked) << c.asked;
    }
    // 32.2 also rounds to 32, so both requests must share one atlas and not bake a second.
    EXPECT_EQ(&Font::Default().AtlasFor(32.2f), &Atlas32());
}

TEST(FontTest, ABadFontFileIsRefusedWithItsName)
{
    // The inner catch looks at the message and rethrows, so that EXPECT_THROW still sees the
    // exception and checks its type.
    EXPECT_THROW(
        {
            try {
                Font font(std::vector<std::uint8_t>{1, 2, 3, 4}, "broken.ttf");
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("broken.ttf"), std::string::npos);
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(Font::Load("/no/such/font.ttf"), std::runtime_error);
}

struct AlignmentCase {
    HorizontalTextAlignment horizontal;
    VerticalTextAlignment vertical;
    // Becomes the end of the generated test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
};

class TextLayoutAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(TextLayoutAlignmentTest, TheTextSitsWhereItsAlignmentSays)
{
    const AlignmentCase& c = GetParam();
    const GlyphAtlas& atlas = Atlas32();
    // Given as corner and size: it spans 100..500 across and 200..320 up. The corner is away from
    // zero so that a layout that ignored it would fail.
    const PixelRect rect{{100.0f, 200.0f}, {400.0f, 120.0f}};
    TextStyle style;
    style.pixelHeight = 32.0f;
    style.horizontal = c.horizontal;
    style.vertical = c.vertical;
    std::vector<GlyphQuad> quads;
    TextLayout::Build(atlas, "Hi there", rect, style, quads);
    ASSERT_EQ(quads.size(), 7u); // the space adds no quad

    const glm::vec2 size = TextLayout::Measure(atlas, "Hi there", style);
    // Start beyond any real position, so the first quad replaces both.
    float left = 1e9f;
    float right = -1e9f;
    for (const GlyphQuad& quad : quads) {
        left = std::min(left, quad.rect.min.x);
        right = std::max(right, quad.rect.Max().x);
    }
    const float lineLeft = c.horizontal == HorizontalTextAlignment::Left     ? rect.min.x
                           : c.horizontal == HorizontalTextAlignment::Center ? rect.Center().x - size.x / 2
                                                                              : rect.Max().x - size.x;
    // Glyph boxes sit within a pixel or two of the pen's line.
    EXPECT_NEAR(left, lineLeft, 3.0f);
    EXPECT_NEAR(right, lineLeft + size.x, 3.0f);

    // The baseline is where the block's alignment puts it.
    const GlyphQuad& h = quads[0];
    // A quad's bottom is the baseline plus the glyph's lower offset, so taking the offset away
    // gives the baseline back. This needs no scaling because the style's height equals the
    // atlas's.
    const float baseline = h.rect.min.y - atlas.Find(U'H').offsetMin.y;
    const float top = c.vertical == VerticalTextAlignment::Top      ? rect.Max().y
                      : c.vertical == VerticalTextAlignment::Middle ? rect.Center().y + size.y / 2
                                                                     : rect.min.y + size.y;
    EXPECT_NEAR(baseline, top - atlas.Ascent(), 1.0f);
    EXPECT_EQ(baseline, std::round(baseline)) << "baselines fall on whole pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TextLayoutAlignmentTest,
    ::testing::Values(AlignmentCase{HorizontalTextAlignment::Left, VerticalTextAlignment::Top, "LeftTop"},
                      AlignmentCase{HorizontalTextAlignment::Center, VerticalTextAlignment::Middle, "CenterMiddle"},
                      AlignmentCase{HorizontalTextAlignment::Right, VerticalTextAlignment::Bottom, "RightBottom"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayoutTest, GlyphsAdvanceAlongTheLineAndLinesStepDown)
{
    const GlyphAtlas& atlas = Atlas32();
    TextStyle style;
    style.pixelHeight = 32.0f;
    style.horizontal = HorizontalTextAlignment::Left;
    style.vertical = VerticalTextAlignment::Top;
    std::vector<GlyphQuad> quads;
    TextLayout::Build(atlas, "abc\nabc", PixelRect{{0, 0}, {300, 300}}, style, quads);
    ASSERT_EQ(quads.size(), 6u);
    // Quads 0 to 2 are the first line and 3 to 5 the second, so i + 3 is the same letter one line
    // down.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_GT(quads[i].rect.min.x, quads[i - 1].rect.min.x);
        EXPECT_EQ(quads[i + 3].rect.min.x, quads[i].rect.min.x) << "both lines start alike";
    }
    // The second line lies lower, at a smaller y, hence first minus second below.
    const float lineHeight = atlas.Ascent() - atlas.Descent() + atlas.LineGap();
    EXPECT_NEAR(quads[0].rect.min.y - quads[3].rect.min.y, lineHeight, 1.0f);
    // Each quad shows its own character.
    EXPECT_EQ(quads[0].uvMin, atlas.Find(U'a').uvMin);
    EXPECT_EQ(quads[2].uvMax, atlas.Find(U'c').uvMax);

    // Twice the height from the same atlas: twice the size.
    style.pixelHeight = 64.0f;
    std::vector<GlyphQuad> large;
    TextLayout::Build(atlas, "abc", PixelRect{{0, 0}, {300, 300}}, style, large);
    ASSERT_EQ(large.size(), 3u);
    EXPECT_FLOAT_EQ(large[0].rect.size.x, quads[0].rect.size.x * 2.0f);
}

TEST(TextLayoutTest, MalformedUtf8ShowsAsReplacementWithoutStopping)
{
    const GlyphAtlas& atlas = Atlas32();
    std::vector<GlyphQuad> quads;
    // The literal is split because a hex escape takes as many hex digits as follow, and the b
    // would join \xff. The byte ff cannot occur in UTF-8, and c3 announces a second byte that is
    // missing at the end; each gives one '?', so the quads are a ? b ?.
    TextLayout::Build(atlas, "a\xff" "b\xc3", PixelRect{{0, 0}, {300, 100}}, TextStyle(), quads);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[1].uvMin, atlas.Find(U'?').uvMin);
    EXPECT_EQ(quads[2].uvMin, atlas.Find(U'b').uvMin);
    // The vector still holds four quads here, so Build has to clear its output even for empty
    // text.
    TextLayout::Build(atlas, "", PixelRect{{0, 0}, {300, 100}}, TextStyle(), quads);
    EXPECT_TRUE(quads.empty());
}

class TextLabelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }

    TemporaryFolder folder;
    // The application is built from the folder and the backend, so both are declared before it and
    // outlive it.
    HeadlessBackend backend{{540, 960}};
    Application app{backend, folder.Path()};
};

TEST_F(TextLabelTest, ALabelOnAHalfSizeScreenRastersAtHalfItsSize)
{
    app.RunFrames(1); // the screen becomes 540 x 960: half the reference short side
    SceneObject& canvas = app.Scenes().PersistentScene().CreateObject("Canvas");
    canvas.AddComponent<UiCanvas>();
    SceneObject& object = app.Scenes().PersistentScene().CreateObject("Label");
    object.GetTransform().SetParent(&canvas.GetTransform());
    auto* rect = object.AddComponent<UiRect>();
    rect->SetSizeDelta({600, 200});
    auto* label = object.AddComponent<TextLabel>();
    label->SetText("Play");
    label->SetFontSize(64.0f);

    // The scale is 540 / 1080 = 0.5, and 64 units x 0.5 = 32 pixels. Baking at the final size lets
    // glyphs map one to one to pixels.
    EXPECT_FLOAT_EQ(label->GetPixelHeight(), 32.0f);
    ASSERT_NE(label->GetAtlas(), nullptr);
    EXPECT_EQ(label->GetAtlas()->PixelHeight(), 32);

    std::vector<GlyphQuad> quads;
    label->BuildGlyphQuads(quads);
    ASSERT_EQ(quads.size(), 4u);
    // Centred on the screen: the rectangle is 300 x 100 pixels in the middle.
    const float left = quads.front().rect.min.x;
    const float right = quads.back().rect.Max().x;
    EXPECT_NEAR((left + right) / 2, 270.0f, 3.0f);
    for (const GlyphQuad& quad : quads) {
        // The middle of the 960 pixel height is 480, and half of the 100 pixel rectangle lies on
        // each side.
        EXPECT_GT(quad.rect.min.y, 480.0f - 50.0f);
        EXPECT_LT(quad.rect.Max().y, 480.0f + 50.0f);
    }

    // Without a UiRect there is nowhere to draw.
    object.GetComponent<UiRect>()->GetSceneObject().GetScene()->DestroyImmediate(*rect);
    // The label itself is still alive and the vector still full, so it must empty the output and
    // not just return.
    label->BuildGlyphQuads(quads);
    EXPECT_TRUE(quads.empty());
}

} // namespace
} // namespace Tarnwick::Engine

#include "PiecesContent.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/board/ColorPrototypeSO.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// What a colour looks like to viewers with and without the common colour-vision deficiencies:
// the colour in linear RGB through the full-severity simulation matrices of Machado, Oliveira and
// Fernandes (2009), then in CIELAB (D65).
struct Vision {
    const char* name;
    glm::mat3 simulation; // column-major: each glm::vec3 is a column
};

glm::mat3 Rows(glm::vec3 r0, glm::vec3 r1, glm::vec3 r2)
{
    return glm::transpose(glm::mat3(r0, r1, r2));
}

const Vision Visions[] = {
    {"typical vision", glm::mat3(1.0f)},
    {"protanopia", Rows({0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f},
                        {-0.003882f, -0.048116f, 1.051998f})},
    {"deuteranopia", Rows({0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f},
                          {-0.011820f, 0.042940f, 0.968881f})},
    {"tritanopia", Rows({1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f},
                        {0.004733f, 0.691367f, 0.303900f})},
};

float Linear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

glm::vec3 Linear(const glm::vec4& colour)
{
    return {Linear(colour.r), Linear(colour.g), Linear(colour.b)};
}

// Relative luminance, as contrast ratios use it.
float Luminance(const glm::vec3& linear)
{
    return glm::dot(linear, glm::vec3(0.2126f, 0.7152f, 0.0722f));
}

float ContrastRatio(const glm::vec4& a, const glm::vec4& b)
{
    const float la = Luminance(Linear(a));
    const float lb = Luminance(Linear(b));
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec3 Lab(const glm::vec3& linear)
{
    const glm::mat3 toXyz = Rows({0.4124f, 0.3576f, 0.1805f}, {0.2126f, 0.7152f, 0.0722f}, {0.0193f, 0.1192f, 0.9505f});
    const glm::vec3 xyz = toXyz * linear / glm::vec3(0.95047f, 1.0f, 1.08883f);
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116.0f * f(xyz.y) - 16.0f, 500.0f * (f(xyz.x) - f(xyz.y)), 200.0f * (f(xyz.y) - f(xyz.z))};
}

glm::vec3 Seen(const Vision& vision, const glm::vec4& colour)
{
    return Lab(glm::clamp(vision.simulation * Linear(colour), 0.0f, 1.0f));
}

class ColorContentTest : public Testing::PiecesContent {
protected:
    std::vector<Engine::Ref<ColorPrototypeSO>> LoadColours()
    {
        std::vector<Engine::Ref<ColorPrototypeSO>> colours;
        for (const std::string& path : FilesIn("colors")) {
            colours.push_back(Load<ColorPrototypeSO>(path));
        }
        return colours;
    }
};

TEST_F(ColorContentTest, FiveColoursEachWithItsOwnMaterialAndDisplayColour)
{
    const std::vector<Engine::Ref<ColorPrototypeSO>> colours = LoadColours();
    ASSERT_EQ(colours.size(), 5u);
    std::set<const Engine::Material*> materials;
    for (const Engine::Ref<ColorPrototypeSO>& colour : colours) {
        SCOPED_TRACE(colour->GetAssetPath());
        ASSERT_FALSE(colour->GetMaterial().IsNone());
        EXPECT_EQ(colour->GetColor(), colour->GetMaterial()->GetColor()) << "the display colour is the material's";
        materials.insert(colour->GetMaterial().Get());
    }
    EXPECT_EQ(materials.size(), colours.size());
}

// Colour is never the only cue: every colour carries a built-in symbol of its own, drawn in an
// ink that stands out on it (at least 3:1, the contrast asked of graphics that carry meaning).
TEST_F(ColorContentTest, EveryColourHasADistinctSymbolThatStandsOutOnIt)
{
    std::set<std::string> symbols;
    for (const Engine::Ref<ColorPrototypeSO>& colour : LoadColours()) {
        SCOPED_TRACE(colour->GetAssetPath());
        EXPECT_NE(Engine::PrimitiveMeshes::Find(colour->GetSymbolMesh()), nullptr) << colour->GetSymbolMesh();
        EXPECT_TRUE(symbols.insert(colour->GetSymbolMesh()).second) << colour->GetSymbolMesh() << " is used twice";
        ASSERT_FALSE(colour->GetSymbolMaterial().IsNone());
        EXPECT_GE(ContrastRatio(colour->GetSymbolMaterial()->GetColor(), colour->GetColor()), 3.0f);
    }
}

// The colours stay apart for viewers with protanopia, deuteranopia and tritanopia as well: every
// pair differs by at least 15 in CIELAB distance as each of them sees it; the chosen five keep 17
// or more.
TEST_F(ColorContentTest, TheColoursStayApartUnderColourVisionDeficiencies)
{
    const std::vector<Engine::Ref<ColorPrototypeSO>> colours = LoadColours();
    for (const Vision& vision : Visions) {
        SCOPED_TRACE(vision.name);
        for (std::size_t a = 0; a < colours.size(); ++a) {
            for (std::size_t b = a + 1; b < colours.size(); ++b) {
                const float difference = glm::distance(Seen(vision, colours[a]->GetColor()), Seen(vision, colours[b]->GetColor()));
                EXPECT_GE(difference, 15.0f) << colours[a]->GetAssetPath() << " and " << colours[b]->GetAssetPath();
            }
        }
    }
}

} // namespace
} // namespace Tarnwick::Game

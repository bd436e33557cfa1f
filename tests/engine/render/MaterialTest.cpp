/*
 * Materials hold named colour and float properties, with the plain colour accessors acting on
 * "_BaseColor". Setting a property adds it or overwrites it, whereas getting a missing one throws
 * with the names of the material and the property. Cloning copies the values into an independent
 * material.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

namespace {

const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 blue(0.0f, 0.0f, 1.0f, 1.0f);

TEST(MaterialTest, TheColourIsTheBaseColourProperty)
{
    Material material;
    EXPECT_TRUE(material.HasColor("_BaseColor"));
    // A new material already has the base colour, set to opaque white.
    EXPECT_EQ(material.GetColor(), glm::vec4(1.0f));

    material.SetColor(red);
    EXPECT_EQ(material.GetColor("_BaseColor"), red);
    material.SetColor("_BaseColor", blue);
    EXPECT_EQ(material.GetColor(), blue);
    // Both setters wrote to the same entry, so the count stays at one.
    EXPECT_EQ(material.Colors().Entries().size(), 1u);
}

TEST(MaterialTest, PropertiesAreAddedBySettingAndMissingOnesAreNamedInTheError)
{
    Material material;
    material.SetName("Tile");
    EXPECT_FALSE(material.HasColor("_Emission"));
    material.SetColor("_Emission", red);
    material.SetFloat("_Glow", 0.25f);
    EXPECT_EQ(material.GetColor("_Emission"), red);
    EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 0.25f);

    try {
        material.GetColor("_Tint");
        ADD_FAILURE() << "no error for a missing colour";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "material \"Tile\" has no colour property \"_Tint\"");
    }
    try {
        // Colours and floats are looked up separately: "_Emission" exists as a colour, yet asking
        // for it as a float still fails.
        material.GetFloat("_Emission");
        ADD_FAILURE() << "no error for a missing float";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "material \"Tile\" has no float property \"_Emission\"");
    }
}

TEST(MaterialTest, ACloneHasTheSameValuesAndChangesIndependently)
{
    Material original;
    original.SetName("Tile");
    original.SetShader("Sprite");
    original.SetColor(red);
    original.SetFloat("_Glow", 0.5f);

    auto clone = original.Clone();
    // The clone's name gets a suffix, which tells it apart from the original; shader and
    // properties are carried over unchanged.
    EXPECT_EQ(clone->GetName(), "Tile (Instance)");
    EXPECT_EQ(clone->GetShader(), "Sprite");
    EXPECT_EQ(clone->GetColor(), red);
    EXPECT_FLOAT_EQ(clone->GetFloat("_Glow"), 0.5f);

    // Overwriting a colour and a float in the clone shows that neither set of values is shared
    // with the original.
    clone->SetColor(blue);
    clone->SetFloat("_Glow", 1.0f);
    EXPECT_EQ(original.GetColor(), red);
    EXPECT_FLOAT_EQ(original.GetFloat("_Glow"), 0.5f);
}

} // namespace
} // namespace Tarnwick::Engine

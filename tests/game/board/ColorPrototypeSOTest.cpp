#include "game/board/ColorPrototypeSO.h"

#include "ItemTestScene.h"

#include <gtest/gtest.h>

namespace Tarnwick::Game {
namespace {

class ColorPrototypeSOTest : public Testing::ItemTestScene {
protected:
    ColorPrototypeSO colour;
};

TEST_F(ColorPrototypeSOTest, WritingTheMaterialTakesItsBaseColour)
{
    const Engine::Ref<Engine::Material> red = NewMaterial("red", {1, 0, 0, 1});

    colour.SetMaterial(red);

    EXPECT_EQ(colour.GetMaterial(), red);
    EXPECT_EQ(colour.GetColor(), glm::vec4(1, 0, 0, 1));
}

TEST_F(ColorPrototypeSOTest, TheColourIsACopyRefreshedOnlyOnRequest)
{
    const Engine::Ref<Engine::Material> material = NewMaterial("shade", {1, 0, 0, 1});
    colour.SetMaterial(material);
    material->SetColor({0, 0, 1, 0.5f});
    EXPECT_EQ(colour.GetColor(), glm::vec4(1, 0, 0, 1));

    colour.RefreshColor();

    EXPECT_EQ(colour.GetColor(), glm::vec4(0, 0, 1, 0.5f));
}

TEST_F(ColorPrototypeSOTest, WithoutAMaterialTheColourStaysAsItWas)
{
    colour.SetMaterial(NewMaterial("green", {0, 1, 0, 1}));

    colour.SetMaterial(nullptr);
    colour.RefreshColor();

    EXPECT_TRUE(colour.GetMaterial().IsNone());
    EXPECT_EQ(colour.GetColor(), glm::vec4(0, 1, 0, 1));
}

} // namespace
} // namespace Tarnwick::Game

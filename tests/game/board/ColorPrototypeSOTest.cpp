/*
 * Checks a colour asset that copies its base colour from a material and names a mesh for its
 * symbol. The copy is taken when the material is set or a refresh is asked for, so a later change
 * to the material does not show by itself. The last test loads the asset from JSON in a temporary
 * folder and watches the log for an unknown mesh name.
 */
#include "game/board/ColorPrototypeSO.h"

#include "ItemTestScene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/LogCapture.h"
#include "support/TemporaryFolder.h"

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
    // The material turns blue after the copy was taken. The colour stays red until RefreshColor
    // reads the material again, alpha included.
    material->SetColor({0, 0, 1, 0.5f});
    EXPECT_EQ(colour.GetColor(), glm::vec4(1, 0, 0, 1));

    colour.RefreshColor();

    EXPECT_EQ(colour.GetColor(), glm::vec4(0, 0, 1, 0.5f));
}

TEST_F(ColorPrototypeSOTest, WithoutAMaterialTheColourStaysAsItWas)
{
    colour.SetMaterial(NewMaterial("green", {0, 1, 0, 1}));

    // Clearing the material removes the reference but keeps the last colour, and a refresh without
    // a material has nothing to read. Green therefore survives both calls.
    colour.SetMaterial(nullptr);
    colour.RefreshColor();

    EXPECT_TRUE(colour.GetMaterial().IsNone());
    EXPECT_EQ(colour.GetColor(), glm::vec4(0, 1, 0, 1));
}

TEST_F(ColorPrototypeSOTest, ASymbolLoadsWithItsMaterialAndAnUnknownMeshIsReported)
{
    struct Case {
        const char* name;
        const char* symbol;
        bool reported;
    };
    const Case cases[] = {
        {"a built-in symbol", "SymbolTriangle", false},
        {"no symbol", "", false},
        {"a mesh that is not built in", "SymbolStar", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::TemporaryFolder folder;
        folder.Write("materials/Ink.json", R"({"$type": "Material"})");
        folder.Write("colors/Blue.json", std::string(R"({"$type": "ColorPrototypeSO", "_symbolMesh": ")") + c.symbol +
                                             R"(", "_symbolMaterial": {"$ref": "materials/Ink.json"}})");
        // Created before the database, so that errors logged while the asset loads are captured.
        Engine::LogCapture capture;
        Engine::AssetDatabase database(folder.Path());

        const Engine::Ref<ColorPrototypeSO> blue = database.Load<ColorPrototypeSO>("colors/Blue.json");

        // An unknown name is reported but kept as written, so loading neither fails nor blanks the
        // field.
        EXPECT_EQ(blue->GetSymbolMesh(), c.symbol);
        // Holds only if the database gives the same material for the same path on each load, as
        // the asset's reference was resolved before this call.
        EXPECT_EQ(blue->GetSymbolMaterial(), database.Load<Engine::Material>("materials/Ink.json"));
        EXPECT_EQ(capture.Contains(Engine::LogLevel::Error,
                                   "colour \"colors/Blue.json\": _symbolMesh \"SymbolStar\" is not a built-in mesh"),
                  c.reported);
        // Counts all errors besides looking for the one message, so the two accepted cases must
        // log no error of another kind either.
        EXPECT_EQ(capture.CountOf(Engine::LogLevel::Error), c.reported ? 1u : 0u);
    }
}

} // namespace
} // namespace Tarnwick::Game

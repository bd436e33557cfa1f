#include "PiecesContent.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ScaleEffect.h"
#include "game/board/Collectable.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/TileBlockController.h"
#include "game/tile/TileController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Orientation = TileOrientation;

constexpr Orientation AllOrientations[] = {Orientation::HORIZONTAL_0, Orientation::VERTICAL_90,
                                           Orientation::HORIZONTAL_180, Orientation::VERTICAL_270};

class TileTemplatesTest : public Testing::PiecesContent {
protected:
    TileController& CloneTile(const std::string& path) { return TileOf(CloneTemplate(path)); }

    // The grid as "3x3 0(0,0) 1(1,0)": each block by the number in its name ("Block 0").
    static std::string Cells(const TileController::ColorGrid& grid)
    {
        std::string text = Layout(grid);
        for (std::size_t at = text.find("Block "); at != std::string::npos; at = text.find("Block ", at)) {
            text.erase(at, 6);
        }
        return text;
    }
};

// Every shape the game deals, with the cell of each block in each orientation: a tile turned by
// o quarter turns (yaw -90·o degrees) takes block (x, z) of its layout to (-z, x) per turn.
TEST_F(TileTemplatesTest, EveryTileLaysOutItsBlocksInAllFourOrientations)
{
    struct Case {
        const char* path;
        std::vector<std::string> layouts; // HORIZONTAL_0 to VERTICAL_270
    };
    const Case cases[] = {
        {"tiles/Single.json", {"1x1 0(0,0)", "1x1 0(0,0)", "1x1 0(0,0)", "1x1 0(0,0)"}},
        {"tiles/Pair.json", {"2x2 0(0,0) 1(1,0)", "2x2 0(0,0) 1(0,1)", "2x2 1(0,0) 0(1,0)", "2x2 1(0,0) 0(0,1)"}},
        {"tiles/Line3.json",
         {"3x3 0(0,0) 1(1,0) 2(2,0)", "3x3 0(0,0) 1(0,1) 2(0,2)", "3x3 2(0,0) 1(1,0) 0(2,0)", "3x3 2(0,0) 1(0,1) 0(0,2)"}},
        {"tiles/L3.json",
         {"2x2 0(0,0) 1(1,0) 2(0,1)", "2x2 2(0,0) 0(1,0) 1(1,1)", "2x2 2(1,0) 1(0,1) 0(1,1)", "2x2 1(0,0) 0(0,1) 2(1,1)"}},
        {"tiles/Square4.json",
         {"2x2 0(0,0) 1(1,0) 2(0,1) 3(1,1)", "2x2 2(0,0) 0(1,0) 3(0,1) 1(1,1)", "2x2 3(0,0) 2(1,0) 1(0,1) 0(1,1)",
          "2x2 1(0,0) 3(1,0) 0(0,1) 2(1,1)"}},
        {"tiles/L4.json",
         {"3x3 0(0,0) 1(1,0) 2(2,0) 3(2,1)", "3x3 0(1,0) 1(1,1) 3(0,2) 2(1,2)", "3x3 3(0,0) 2(0,1) 1(1,1) 0(2,1)",
          "3x3 2(0,0) 3(1,0) 1(0,1) 0(0,2)"}},
        {"tiles/T4.json",
         {"3x3 0(0,0) 1(1,0) 2(2,0) 3(1,1)", "3x3 0(1,0) 3(0,1) 1(1,1) 2(1,2)", "3x3 3(1,0) 2(0,1) 1(1,1) 0(2,1)",
          "3x3 2(0,0) 1(0,1) 3(1,1) 0(0,2)"}},
        {"tiles/S4.json",
         {"3x3 0(0,0) 1(1,0) 2(1,1) 3(2,1)", "3x3 0(1,0) 2(0,1) 1(1,1) 3(0,2)", "3x3 3(0,0) 2(1,0) 1(1,1) 0(2,1)",
          "3x3 3(1,0) 1(0,1) 2(1,1) 0(0,2)"}},
    };
    std::vector<std::string> covered;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        covered.push_back(test.path);
        TileController& tile = CloneTile(test.path);

        // Hand colours go to the blocks in this order: the authored one, row by row from the
        // lowest z, so a designer reads the colour list off the template.
        std::vector<std::string> names;
        for (std::size_t i = 0; i < tile.GetBlocks().size(); ++i) {
            names.push_back("Block " + std::to_string(i));
        }
        EXPECT_EQ(BlockNames(tile), names);
        for (const Orientation orientation : AllOrientations) {
            SCOPED_TRACE(TileOrientationName(orientation));
            EXPECT_EQ(Cells(tile.GetColorGridByOrientation(orientation)), test.layouts[static_cast<std::size_t>(orientation)]);
        }
    }
    std::sort(covered.begin(), covered.end());
    EXPECT_EQ(covered, FilesIn("tiles")) << "every tile template has its case";
}

// The touch picks a tile by its box: in every orientation it holds every block's whole cell.
TEST_F(TileTemplatesTest, TheTilesBoxCoversEveryBlockInEveryOrientation)
{
    for (const std::string& path : FilesIn("tiles")) {
        SCOPED_TRACE(path);
        TileController& tile = CloneTile(path);
        for (const Orientation orientation : AllOrientations) {
            SCOPED_TRACE(TileOrientationName(orientation));
            tile.SetOrientation(orientation);
            const Engine::Bounds box = tile.GetBounds();
            for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
                const glm::vec3 centre = block->GetTransform().GetPosition();
                for (const float corner : {-0.5f, 0.5f}) {
                    EXPECT_TRUE(box.Contains(centre + glm::vec3(corner, 0.0f, corner))) << block->GetObjectName();
                    EXPECT_TRUE(box.Contains(centre + glm::vec3(corner, 0.0f, -corner))) << block->GetObjectName();
                }
            }
        }
    }
}

// Colouring a tile's blocks, as the hand does, shows each colour's material on the block's body
// and its symbol on the block's top.
TEST_F(TileTemplatesTest, ColouredBlocksShowTheirColoursMaterialAndSymbol)
{
    const std::vector<std::string> colours = FilesIn("colors");
    ASSERT_FALSE(colours.empty());
    for (const std::string& path : FilesIn("tiles")) {
        SCOPED_TRACE(path);
        TileController& tile = CloneTile(path);
        std::size_t next = 0;
        for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
            const Engine::Ref<ColorPrototypeSO> colour = Load<ColorPrototypeSO>(colours[next++ % colours.size()]);
            block->SetColor(colour);

            ASSERT_EQ(block->GetRenderers().size(), 1u);
            EXPECT_EQ(block->GetRenderers()[0]->GetSharedMaterial(), colour->GetMaterial());
            ASSERT_FALSE(block->GetSymbolRenderer().IsNone());
            EXPECT_EQ(block->GetSymbolRenderer()->GetMesh(), colour->GetSymbolMesh());
            EXPECT_EQ(block->GetSymbolRenderer()->GetSharedMaterial(), colour->GetSymbolMaterial());
        }
    }
}

// A tile carries collectables on its blocks, glows while a drop would match, and its blocks
// explode once matched on the board.
TEST_F(TileTemplatesTest, TileBlocksCarryGlowAndExplode)
{
    for (const std::string& path : FilesIn("tiles")) {
        SCOPED_TRACE(path);
        TileController& tile = CloneTile(path);
        for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
            const Engine::SceneObject& object = block->GetSceneObject();
            Engine::SceneObject& gem = CloneTemplate("board/CollectableGem.json");
            block->SetDrop(Engine::Ref<Engine::SceneObject>(&gem));
            Engine::Ref<Collectable> carried;
            EXPECT_TRUE(block->TryGetDrop(carried));

            EXPECT_FALSE(IsShown(object, "Glow"));
            block->SetGlowState(true);
            EXPECT_TRUE(IsShown(object, "Glow"));
            block->SetGlowState(false);
            EXPECT_FALSE(IsShown(object, "Glow"));

            block->Explode();
            EXPECT_FALSE(IsShown(object, "Visual"));
            EXPECT_TRUE(object.GetComponent<Engine::ParticleBurst>()->IsPlaying());
            EXPECT_TRUE(IsShown(object, "Gem")) << "the carried collectable waits to be collected";
        }
    }
}

// Placing a tile pops each of its blocks.
TEST_F(TileTemplatesTest, ATilePlacedOnTheBoardPopsItsBlocks)
{
    for (const std::string& path : FilesIn("tiles")) {
        SCOPED_TRACE(path);
        TileController& tile = CloneTile(path);

        tile.OnBoard();

        for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
            const Engine::SceneObject* visual = Find(block->GetSceneObject(), "Visual");
            ASSERT_NE(visual, nullptr);
            EXPECT_TRUE(visual->GetComponent<Engine::ScaleEffect>()->IsPlaying()) << block->GetObjectName();
        }
    }
}

} // namespace
} // namespace Tarnwick::Game

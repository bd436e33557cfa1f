/*
 * Checks a block that is built directly from a colour and a scene transform. The block copies the
 * transform's position once, at construction, and afterwards the two positions move independently,
 * while GetTransform still leads to the original transform. That split decides what survives when
 * the scene object is destroyed.
 */
#include "game/board/Block.h"

#include "ItemTestScene.h"
#include "game/board/BoardGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Tarnwick::Game {
namespace {

class BlockTest : public Testing::ItemTestScene {};

TEST_F(BlockTest, KeepsTheColourAndTheTransformsPositionAtConstruction)
{
    const Engine::Ref<ColorPrototypeSO> red = NewColor("red");
    Engine::SceneObject& spot = NewObject("spot", {2, 0, 3});

    Block block(red, spot.GetTransform());
    // Moving the transform after construction tells a copied position (2, 0, 3) from one read
    // through the transform (9, 9, 9).
    spot.GetTransform().SetPosition({9, 9, 9});

    EXPECT_EQ(block.GetColor(), red);
    EXPECT_EQ(block.GetWorldPosition(), glm::vec3(2, 0, 3));
    EXPECT_EQ(&block.GetTransform(), &spot.GetTransform());
}

TEST_F(BlockTest, WritingThePositionLeavesTheTransformWhereItIs)
{
    Engine::SceneObject& spot = NewObject("spot", {2, 0, 3});
    Block block(NewColor("red"), spot.GetTransform());

    block.SetWorldPosition({4, 0, 4});

    EXPECT_EQ(block.GetWorldPosition(), glm::vec3(4, 0, 4));
    EXPECT_EQ(spot.GetTransform().GetPosition(), glm::vec3(2, 0, 3));
}

TEST_F(BlockTest, ExplodingAndGlowingChangeNothing)
{
    Engine::SceneObject& spot = NewObject("spot", {1, 0, 1});
    const Engine::Ref<ColorPrototypeSO> red = NewColor("red");
    Block block(red, spot.GetTransform());

    block.Explode();
    block.SetGlowState(true);

    EXPECT_EQ(block.GetColor(), red);
    EXPECT_EQ(block.GetWorldPosition(), glm::vec3(1, 0, 1));
}

TEST_F(BlockTest, StaysInItsLayerAfterItsTransformIsDestroyedAndSaysSoWhenAskedForIt)
{
    Engine::SceneObject& spot = NewObject("spot", {1, 0, 1});
    BoardGrid<IBlock> layer(2, 1);
    // The layer holds the block through a shared pointer of its own, so destroying the scene
    // object does not empty cell 1.
    layer.SetCellValue(1, Engine::Ref<IBlock>(std::make_shared<Block>(NewColor("red"), spot.GetTransform())));

    scene.DestroyImmediate(spot);

    Engine::Ref<IBlock> block;
    ASSERT_TRUE(layer.TryGetCellValue(1, block));
    EXPECT_EQ(block->GetWorldPosition(), glm::vec3(1, 0, 1));
    // The position is the block's own copy and outlives the transform. The transform itself is
    // gone, so asking for it throws instead of returning a dangling reference.
    EXPECT_THROW(block->GetTransform(), std::logic_error);
}

} // namespace
} // namespace Tarnwick::Game

/*
 * Checks what a grid layer shows for an item after scene objects are destroyed. A templated check
 * puts two components in a layer, destroys the object of one and reads the layer in several ways,
 * and short tests run it for each pairing of item type and component. Items that are not
 * components behave differently: they stay in their cells even when the objects they point to are
 * gone.
 */
#include "ItemTestScene.h"
#include "game/board/Block.h"
#include "game/board/BoardGrid.h"
#include "game/board/BoardSpot.h"
#include "game/board/BoardTerminal.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableContainer.h"
#include "game/board/CollectableController.h"
#include "game/board/TileBlockController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Engine::Ref;

// Every kind of board item component, put in its layer, reads as empty there once its scene
// object is destroyed; the other cell of the layer keeps its item.
class DestroyedItemsTest : public Testing::ItemTestScene {
protected:
    // TItem is the type the layer is declared with and TComponent the class put into it, so the
    // reference is converted just as it is when a board stores the item.
    template <class TItem, class TComponent>
    void ExpectDestroyedItemsReadAsEmpty()
    {
        BoardGrid<TItem> layer(2, 2);
        Engine::SceneObject& gone = NewObject("gone");
        // In a 2 x 2 layer index 1 is column 1 of row 0 and index 2 is column 0 of row 1. The
        // reads below use these coordinates and indices for the same two cells.
        layer.SetCellValue(1, Ref<TItem>(gone.AddComponent<TComponent>()));
        layer.SetCellValue(2, Ref<TItem>(NewObject("kept").AddComponent<TComponent>()));

        // The layer itself is not told, so the cell has to find out at each read that its item is
        // gone.
        scene.DestroyImmediate(gone);

        Ref<TItem> item;
        EXPECT_FALSE(layer.TryGetCellValue(1, item));
        EXPECT_TRUE(item.IsNone());
        EXPECT_TRUE(layer.GetCellValue(1, 0).IsNone());
        EXPECT_TRUE(layer.TryGetCellValue(GridPosition(0, 1, 2), item));
        // Has room for all four cells. The single result is index 2, so the destroyed item is left
        // out and not returned as an empty entry.
        std::vector<GridPosition> occupied(4);
        ASSERT_EQ(layer.GetAllOccupiedPositions(occupied), 1);
        EXPECT_EQ(occupied[0].FlattedPosition(), 2);
    }
};

TEST_F(DestroyedItemsTest, Spots) { ExpectDestroyedItemsReadAsEmpty<ISpot, BoardSpot>(); }
TEST_F(DestroyedItemsTest, Terminals) { ExpectDestroyedItemsReadAsEmpty<ITerminal, BoardTerminal>(); }
TEST_F(DestroyedItemsTest, TileBlocks) { ExpectDestroyedItemsReadAsEmpty<IBlock, TileBlockController>(); }
TEST_F(DestroyedItemsTest, TileBlocksInTheirNamedLayer)
{
    // The layer can also be typed with the concrete class in place of an interface, and the cell
    // must empty in the same way.
    ExpectDestroyedItemsReadAsEmpty<TileBlockController, TileBlockController>();
}
TEST_F(DestroyedItemsTest, CollectableControllers)
{
    ExpectDestroyedItemsReadAsEmpty<ICollectableContainer, CollectableController>();
}

TEST_F(DestroyedItemsTest, PlainItemsStayWhenTheObjectsTheyReferToAreDestroyed)
{
    Engine::SceneObject& spot = NewObject("spot");
    auto* collectable = NewObject("gem").AddComponent<Collectable>();
    BoardGrid<IBlock> blocks(1, 1);
    BoardGrid<ICollectableContainer> containers(1, 1);
    blocks.SetCellValue(0, Ref<IBlock>(std::make_shared<Block>(NewColor("red"), spot.GetTransform())));
    // The container creates its own object under the spot, so destroying the spot takes that
    // object away too. The container lives on through its shared pointer.
    containers.SetCellValue(0, Ref<ICollectableContainer>(std::make_shared<CollectableContainer>(
                                   Ref<Collectable>(collectable), glm::vec3(0.0f), &spot.GetTransform())));

    scene.DestroyImmediate(spot);
    scene.DestroyImmediate(collectable->GetSceneObject());

    Ref<IBlock> block;
    Ref<ICollectableContainer> container;
    // A cell is empty when its own item is gone, not when something that item refers to is.
    // Callers that find such an item still have to check its transform or collectables.
    EXPECT_TRUE(blocks.TryGetCellValue(0, block));
    EXPECT_TRUE(containers.TryGetCellValue(0, container));
}

} // namespace
} // namespace Tarnwick::Game

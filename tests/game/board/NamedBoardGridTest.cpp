/*
 * Drives two concrete board layers through the IBoardGrid interface, so that calls pass through
 * the same virtual functions the interface's users reach. The first test fills one cell of a spot
 * layer, reads it back by index, by coordinates and by position, then empties it. The second
 * checks a layer in which nothing has been set.
 */
#include "game/board/BoardSpotGrid.h"
#include "game/board/TileControllerGrid.h"

#include "TestSpot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::TestSpot;

TEST(BoardSpotGrid, ForwardsEveryOperationToItsLayer)
{
    // The scene is declared before the grid, so it is destroyed later and the spot outlives the
    // layer that refers to it.
    Engine::Scene scene("spots", Engine::Scene::Mode::Running);
    const Engine::Ref<ISpot> spot(scene.CreateObject("spot").AddComponent<TestSpot>());
    BoardSpotGrid grid(3, 2);
    IBoardGrid<ISpot>& layer = grid;

    EXPECT_EQ(layer.Size(), 6);
    EXPECT_EQ(layer.Columns(), 3);
    EXPECT_EQ(layer.Rows(), 2);

    layer.SetCellValue(1, 1, spot);
    // Cells are numbered row by row: with 3 columns, (1, 1) is 1 * 3 + 1 = 4.
    EXPECT_TRUE(layer.GetCellValue(4) == spot);
    EXPECT_TRUE(layer.GetCellValue(1, 1) == spot);
    Engine::Ref<ISpot> found;
    EXPECT_TRUE(layer.TryGetCellValue(4, found));
    EXPECT_TRUE(layer.TryGetCellValue(1, 1, found));
    EXPECT_TRUE(layer.TryGetCellValue(layer.GetPosition(4), found));
    // Index 2 ends the first row, so its right neighbour lies off the grid and the lookup reports
    // failure instead of throwing.
    EXPECT_FALSE(layer.TryGetCellValue(layer.GetGridCross(layer.GetPosition(2)).right, found));

    std::vector<GridPosition> output(6);
    ASSERT_EQ(layer.GetAllOccupiedPositions(output), 1);
    EXPECT_EQ(output[0].FlattedPosition(), 4);
    const std::vector<GridPosition> exclude = {layer.GetPosition(4)};
    // Six cells less the one excluded leave five.
    EXPECT_EQ(layer.GetDistinctPositions(exclude, output), 5);
    EXPECT_EQ(layer.GetGridCross(4).left.FlattedPosition(), 3);

    layer.SetCellValue(4, nullptr);
    EXPECT_FALSE(layer.TryGetCellValue(4, found));
    // Valid indices run from 0 to 5, so 6 is the first one refused.
    EXPECT_THROW(layer.SetCellValue(6, spot), std::out_of_range);
}

TEST(TileControllerGrid, IsAnEmptyLayerOfItsSize)
{
    TileControllerGrid grid(2, 2);
    IBoardGrid<TileBlockController>& layer = grid;
    EXPECT_EQ(layer.Size(), 4);
    EXPECT_TRUE(layer.GetCellValue(0).IsNone());
    Engine::Ref<TileBlockController> block;
    EXPECT_FALSE(layer.TryGetCellValue(1, 1, block));
    std::vector<GridPosition> output(4);
    EXPECT_EQ(layer.GetAllOccupiedPositions(output), 0);
    EXPECT_EQ(layer.GetDistinctPositions({}, output), 4);
    // Coordinates run from 0 to 1 here, so the 2 is refused even though the value written is null.
    EXPECT_THROW(layer.SetCellValue(2, 0, nullptr), std::out_of_range);
}

} // namespace
} // namespace Tarnwick::Game

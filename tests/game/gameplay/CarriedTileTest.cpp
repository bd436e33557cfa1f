#include "engine/platform/RuntimeStatus.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/GameTypes.h"
#include "game/board/Board.h"
#include "game/gameplay/LevelPlay.h"
#include "game/level/BoardGridManager.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/TileDragAndDrop.h"
#include "game/tile/TileController.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// The real gameplay scene, headless, with touches scripted frame by frame as a player's finger
// would make them: quick taps, tiles carried over the board and let go, touches the platform
// cancels.
class CarriedTileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    void Start(int level)
    {
        play = std::make_unique<LevelPlay>(TARNWICK_CONTENT_DIR, level);
        ASSERT_EQ(play->Start(), "");
        Engine::SceneObject* object = Engine::RuntimeStatus::Find(play->GetApplication()->Scenes(), "Level");
        ASSERT_NE(object, nullptr);
        controller = object->GetComponent<LevelController>();
        ASSERT_NE(controller, nullptr);
        dragAndDrop = controller->GetTileDragAndDrop().Get();
        ASSERT_NE(dragAndDrop, nullptr);
    }

    Engine::HeadlessBackend& Backend() { return play->GetBackend(); }
    void Run(int frames) { play->GetApplication()->RunFrames(frames); }

    TileController& HandTile(int spot) const
    {
        TileController* tile = controller->GetLevelHand()->GetHandTiles().at(static_cast<std::size_t>(spot)).Get();
        EXPECT_NE(tile, nullptr) << "hand spot " << spot;
        return *tile;
    }
    static glm::vec2 ScreenOf(const glm::vec3& world)
    {
        return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(world));
    }
    glm::vec3 Cell(int column, int row) const
    {
        return controller->GetBoardParent()->GetPosition() + glm::vec3(column, 0.0f, row);
    }
    std::string Moves() const
    {
        return Engine::RuntimeStatus::DescribeObject(play->GetApplication()->Scenes(), "Moves Value").value("text", "");
    }
    int BlocksOnBoard() const
    {
        const std::shared_ptr<Board> board = controller->GetGridManager()->GetBoard();
        const std::shared_ptr<IBoardGrid<IBlock>> blocks = board->GetLayer<IBlock>();
        int count = 0;
        for (int cell = 0; cell < blocks->Size(); ++cell) {
            count += blocks->GetCellValue(cell).IsNone() ? 0 : 1;
        }
        return count;
    }

    // A finger down on the tile and moved in eight frames to `to`, still held.
    void Carry(TileController& tile, const glm::vec2& to)
    {
        const glm::vec2 from = ScreenOf(tile.GetTransform().GetPosition());
        Backend().PressAt(Backend().NextFrame(), from);
        Run(1);
        for (int step = 1; step <= 8; ++step) {
            Backend().MoveTo(Backend().NextFrame(), from + (to - from) * (static_cast<float>(step) / 8.0f));
            Run(1);
        }
    }

    std::unique_ptr<LevelPlay> play;
    LevelController* controller = nullptr;
    TileDragAndDrop* dragAndDrop = nullptr;
};

// The pointer was sampled once per frame, so a press and its release between two samples reached
// the game as a press only and the tile never turned.
TEST_F(CarriedTileTest, APressAndReleaseInsideOneFrameTurnsTheTile)
{
    Start(2);
    TileController& pair = HandTile(1);
    ASSERT_EQ(pair.GetOrientation(), TileOrientation::HORIZONTAL_0);
    const int frame = Backend().NextFrame();
    Backend().PressAt(frame, ScreenOf(pair.GetTransform().GetPosition()));
    Backend().ReleaseAt(frame);
    Run(20);
    EXPECT_EQ(pair.GetOrientation(), TileOrientation::VERTICAL_270);
    EXPECT_EQ(Moves(), "2") << "a turn spends no move";
}

// Level 20's board has six rows; the scene's camera looks at it in perspective and the carried
// tile floats above it. Wherever the tile is carried, it lands on the cell it is drawn over: its
// blocks' tops show on screen at the cell's centre, and the preview lights the spots it would
// cover. Straight below the tile lies another point of the board, a third of a cell and more away.
TEST_F(CarriedTileTest, ACarriedTileDrawnOverACellsCentreLandsOnThatCell)
{
    Start(20);
    const float seenLift = dragAndDrop->GetSeenHeight();
    ASSERT_GT(seenLift, 0.0f) << "the scene says how high the blocks' tops are";
    TileController& tile = HandTile(1);
    float largestGap = 0.0f;
    for (const glm::ivec2 cell : {glm::ivec2(1, 0), glm::ivec2(3, 1), glm::ivec2(5, 3), glm::ivec2(2, 5), glm::ivec2(0, 5)}) {
        const glm::vec3 target = Cell(cell.x, cell.y);
        Carry(tile, dragAndDrop->TouchPointToLandOn(target));
        const glm::vec3 drawn = tile.GetTransform().GetPosition();
        const glm::vec2 face = ScreenOf(drawn + glm::vec3(0.0f, seenLift, 0.0f));
        EXPECT_LT(glm::distance(face, ScreenOf(target)), 1.0f) << "drawn over cell " << cell.x << ", " << cell.y;
        const glm::vec3 landing = dragAndDrop->LandingPosition(tile);
        EXPECT_LT(glm::distance(landing, target), 0.01f) << "lands on cell " << cell.x << ", " << cell.y;
        largestGap = std::max(largestGap, glm::distance(glm::vec2(drawn.x, drawn.z), glm::vec2(target.x, target.z)));
        Backend().CancelAt(Backend().NextFrame());
        Run(40);
    }
    EXPECT_GT(largestGap, 0.33f) << "straight below the drawn tile is not where the player sees it";
    EXPECT_EQ(Moves(), "6");
    EXPECT_EQ(BlocksOnBoard(), 1) << "only the level's own block";
}

// The player's line of play of level 20: the Line3 in spot 1 goes onto row 4. Carried over it,
// the landing preview lights the three spots it would cover and the tile is see-through, so the
// preview shows; let go there, it lands there.
TEST_F(CarriedTileTest, TheLandingPreviewShowsWhereTheDropGoesAndTheDropGoesThere)
{
    Start(20);
    ASSERT_EQ(play->Place(LevelSolutionPlacement{0, 1, 1, 2}).fault, "");
    TileController& line = HandTile(1);
    Carry(line, dragAndDrop->TouchPointToLandOn(Cell(2, 4)));
    const BoardGridManager::GoodDragPosition& preview = controller->GetGridManager()->GetLastDragGoodPosition();
    ASSERT_TRUE(preview.IsValid);
    EXPECT_EQ(preview.SpotPositions.Count(), 3);
    Engine::MeshRenderer* body = line.GetBlocks().front()->GetRenderers().front().Get();
    EXPECT_LT(body->GetMaterial().GetColor().a, 1.0f) << "the carried tile lets the preview show through";
    Backend().ReleaseAt(Backend().NextFrame());
    Run(60);
    EXPECT_EQ(line.GetBlocks().front()->GetRenderers().front()->GetMaterial().GetColor().a, 1.0f);
    EXPECT_EQ(Moves(), "4");
    const glm::vec3 middle = line.GetTransform().GetPosition() - controller->GetBoardParent()->GetPosition();
    EXPECT_EQ(glm::round(glm::vec2(middle.x, middle.z)), glm::vec2(2, 4));
}

// An incoming call or a system gesture mid-drag: the tile goes back to its hand spot, the board
// and the moves are as they were, and the next drag places as usual.
TEST_F(CarriedTileTest, ACancelledDragPutsTheTileBackAndSpendsNothing)
{
    Start(1);
    TileController& tile = HandTile(0);
    const glm::vec3 spot = tile.GetTransform().GetPosition();
    Carry(tile, dragAndDrop->TouchPointToLandOn(Cell(1, 0)));
    ASSERT_TRUE(controller->GetGridManager()->GetLastDragGoodPosition().IsValid) << "over a spot that takes it";
    Backend().CancelAt(Backend().NextFrame());
    Backend().ReleaseAt(Backend().NextFrame() + 1); // the finger's late lift
    Run(40);
    EXPECT_EQ(Moves(), "3");
    EXPECT_EQ(BlocksOnBoard(), 0);
    EXPECT_EQ(&HandTile(0), &tile);
    EXPECT_LT(glm::distance(tile.GetTransform().GetPosition(), spot), 0.001f);
    EXPECT_EQ(play->Place(LevelSolutionPlacement{0, 0, 1, 0}).fault, "");
    EXPECT_EQ(Moves(), "2");
    EXPECT_EQ(BlocksOnBoard(), 1);
}

} // namespace
} // namespace Tarnwick::Game

#include "BoardTestScene.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/TileBlockController.h"
#include "game/level/BoardGridManager.h"
#include "game/tile/TileController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

constexpr TileOrientation AvailabilityOrientations[] = {TileOrientation::HORIZONTAL_0, TileOrientation::VERTICAL_90,
                                            TileOrientation::HORIZONTAL_180, TileOrientation::VERTICAL_270};

// What the spots show as available and what CanDropTile answers, against what the drop itself
// accepts: every shipped tile, in every orientation, released with its blocks over the cells of
// every anchor that could keep them on the board (and a ring of anchors beyond), on boards with
// holes, board blocks of two colours, and tiles of one colour or two.
class AvailabilityMatchesDropTest : public Testing::BoardTestScene {
protected:
    static std::vector<std::string> ShippedTiles()
    {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TARNWICK_CONTENT_DIR) / "tiles")) {
            if (entry.path().extension() == ".json") {
                paths.push_back("tiles/" + entry.path().filename().string());
            }
        }
        return paths;
    }

    // A copy of the tile in the orientation, its blocks coloured by `colors` in turn.
    TileController& Fresh(const std::string& path, const std::string& colors, TileOrientation orientation)
    {
        const Engine::Ref<Engine::SceneObject> original = app.Assets().Load<Engine::SceneObject>(path);
        EXPECT_FALSE(original.IsNone()) << path;
        TileController& tile = Clone(*original);
        const std::vector<Engine::Ref<TileBlockController>>& blocks = tile.GetBlocks();
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            blocks[index]->SetColor(Color(colors[index % colors.size()]));
        }
        tile.SetOrientation(orientation);
        return tile;
    }

    // Moves the tile so that its shape's cell (c, r) stands over board cell (x + c, y + r).
    static void Anchor(TileController& tile, int x, int y)
    {
        const TileController::ColorGrid& shape = tile.GetColorsGrid();
        for (int index = 0; index < shape->Size(); ++index) {
            if (const TileBlockController* block = shape->GetContent(index).Content().Get()) {
                const Framework::GridPosition cell = shape->GetPosition(index);
                const glm::vec3 at = block->GetTransform().GetPosition();
                const glm::vec3 offset(static_cast<float>(x + cell.X()) - at.x, 0.0f,
                                       static_cast<float>(y + cell.Y()) - at.z);
                tile.GetTransform().SetPosition(tile.GetTransform().GetPosition() + offset);
                return;
            }
        }
    }

    std::set<int> Occupied() const
    {
        std::set<int> cells;
        const auto layer = board->GetLayer<IBlock>();
        for (int cell = 0; cell < layer->Size(); ++cell) {
            if (!layer->GetCellValue(cell).IsNone()) {
                cells.insert(cell);
            }
        }
        return cells;
    }

    // The cells that the accepted drops covered, each drop taken back after it was made.
    std::set<int> DroppedCells(const std::string& path, const std::string& colors, TileOrientation orientation)
    {
        const auto layer = board->GetLayer<IBlock>();
        std::set<int> covered;
        const std::set<int> before = Occupied();
        TileController* tile = &Fresh(path, colors, orientation);
        for (int y = -3; y < layer->Rows() + 1; ++y) {
            for (int x = -3; x < layer->Columns() + 1; ++x) {
                Anchor(*tile, x, y);
                if (!manager->TryDropTile(*tile)) {
                    continue;
                }
                for (const int cell : Occupied()) {
                    if (before.count(cell) == 0) {
                        covered.insert(cell);
                        layer->SetCellValue(cell, Engine::Ref<IBlock>());
                    }
                }
                tile = &Fresh(path, colors, orientation);
            }
        }
        return covered;
    }

    std::set<int> AvailableCells(const std::string& path, const std::string& colors, TileOrientation orientation)
    {
        manager->SelectTile(Fresh(path, colors, orientation));
        std::set<int> cells;
        const auto spots = board->GetLayer<ISpot>();
        for (int cell = 0; cell < spots->Size(); ++cell) {
            const auto* spot = dynamic_cast<const Testing::RecordingSpot*>(spots->GetCellValue(cell).Get());
            if (spot != nullptr && spot->highlight == BoardSpotHighlightState::NORMAL) {
                cells.insert(cell);
            }
        }
        return cells;
    }

    Engine::HeadlessBackend backend;
    Engine::Application app{backend, TARNWICK_CONTENT_DIR};
};

TEST_F(AvailabilityMatchesDropTest, EveryPlacementTheDropAcceptsIsCountedAndNoOther)
{
    const std::vector<std::vector<std::string>> boards = {
        {" ..r.", "..b..", ". ...", "r..  "},
        {"..  ", "....", " .. "},
        {" . .", "....", ". b.", " .. "},
        {". .", " . ", ". ."},
    };
    const std::vector<std::string> tiles = ShippedTiles();
    ASSERT_GE(tiles.size(), 8u);
    int fits = 0;
    int misses = 0;
    for (const std::string& path : tiles) {
        for (const std::string colors : {"r", "rb"}) {
            for (std::size_t at = 0; at < boards.size(); ++at) {
                BuildBoard(boards[at]);
                bool dropped = false;
                for (const TileOrientation orientation : AvailabilityOrientations) {
                    const std::string what = path + " coloured " + colors + " on board " + std::to_string(at) + ", " +
                                             TileOrientationName(orientation);
                    const std::set<int> accepted = DroppedCells(path, colors, orientation);
                    EXPECT_EQ(AvailableCells(path, colors, orientation), accepted) << what;
                    dropped = dropped || !accepted.empty();
                }
                EXPECT_EQ(manager->CanDropTile(Fresh(path, colors, TileOrientation::HORIZONTAL_0)), dropped)
                    << path << " coloured " << colors << " on board " << at;
                (dropped ? fits : misses) += 1;
            }
        }
    }
    // Both answers occur, so each direction of the comparison is exercised.
    EXPECT_GT(fits, 0);
    EXPECT_GT(misses, 0);
}

} // namespace
} // namespace Tarnwick::Game

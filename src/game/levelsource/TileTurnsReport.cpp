/*
 * Works out how a tile's blocks stand after zero to three taps and reports it as JSON. The blocks
 * are laid out once; their offsets from the tile's position are then rotated for each orientation,
 * and the anchor's rotated offset is subtracted so that the anchor lands on (0, 0). Block order
 * stays the layout's throughout, so one anchor index serves the offsets, the cells and the
 * picture.
 */
#include "game/levelsource/TileTurnsReport.h"

#include "engine/scene/Transform.h"
#include "game/board/TileBlockController.h"
#include "game/tile/TileController.h"
#include "game/tile/TileGridBuilder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace Tarnwick::Game {

namespace {

struct TurnCell {
    int column;
    int row;
};

// The block nearest the origin among `offsets`, the first on a tie.
std::size_t TurnAnchorIndex(const std::vector<glm::vec3>& offsets)
{
    std::size_t nearest = 0;
    for (std::size_t index = 1; index < offsets.size(); ++index) {
        // Squared lengths order the blocks as lengths would, without a root; the strict comparison
        // is what keeps the earlier block on a tie.
        if (glm::dot(offsets[index], offsets[index]) < glm::dot(offsets[nearest], offsets[nearest])) {
            nearest = index;
        }
    }
    return nearest;
}

// Each block's cell offset from the anchor's once the tile stands in `orientation`.
std::vector<TurnCell> TurnCellsIn(const std::vector<glm::vec3>& offsets, std::size_t anchor, TileOrientation orientation)
{
    const glm::quat rotation = TileController::RotationOf(orientation);
    const glm::vec3 anchorAt = rotation * offsets[anchor];
    std::vector<TurnCell> cells;
    for (const glm::vec3& offset : offsets) {
        const glm::vec3 turned = rotation * offset - anchorAt;
        // Rotating leaves small float errors, so the values are rounded: 0.9999999 becomes 1,
        // where a plain cast would give 0. x gives the column and z the row.
        cells.push_back({static_cast<int>(std::lround(turned.x)), static_cast<int>(std::lround(turned.z))});
    }
    return cells;
}

// Needs at least one cell, as the first seeds the bounds. The cells (-1, 0), (0, 0), (1, 0), (0,
// 1) give left -1, right 1, bottom 0 and top 1: two rows of three characters, with (0, 1) written
// to rows[0][1].
nlohmann::ordered_json TurnPicture(const std::vector<TurnCell>& cells, std::size_t anchor)
{
    int left = cells.front().column;
    int right = left;
    int bottom = cells.front().row;
    int top = bottom;
    for (const TurnCell& cell : cells) {
        left = std::min(left, cell.column);
        right = std::max(right, cell.column);
        bottom = std::min(bottom, cell.row);
        top = std::max(top, cell.row);
    }
    std::vector<std::string> rows(static_cast<std::size_t>(top - bottom + 1),
                                  std::string(static_cast<std::size_t>(right - left + 1), '.'));
    for (std::size_t index = 0; index < cells.size(); ++index) {
        std::string& row = rows[static_cast<std::size_t>(top - cells[index].row)];
        row[static_cast<std::size_t>(cells[index].column - left)] = index == anchor ? '@' : '#';
    }
    return rows;
}

} // namespace

nlohmann::ordered_json TileTurnsReport::Describe(const TileController& tile, TileOrientation dealt)
{
    const glm::vec3 origin = tile.GetTransform().GetPosition();
    // The order hand colours follow: the blocks as a new tile lays them out in HORIZONTAL_0.
    const TileGridBuilder::Result layout = TileGridBuilder::Build(tile.GetBlocks(), origin, 0.0f);
    if (layout.grid == nullptr) {
        return {{"fault", layout.fault}};
    }
    std::vector<glm::vec3> offsets;
    for (const TileGridBuilder::BlockRef& block : layout.blocks) {
        offsets.push_back(block->GetTransform().GetPosition() - origin);
    }
    const std::size_t anchor = TurnAnchorIndex(offsets);
    nlohmann::ordered_json turns = nlohmann::ordered_json::array();
    // A value that is no orientation starts the cycle at HORIZONTAL_0. From orientation value 0
    // the turns come out as 0, 3, 2, 1.
    TileOrientation orientation = IsTileOrientation(dealt) ? dealt : TileOrientation::HORIZONTAL_0;
    for (int taps = 0; taps < TileOrientationCount; ++taps) {
        const std::vector<TurnCell> cells = TurnCellsIn(offsets, anchor, orientation);
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const TurnCell& cell : cells) {
            list.push_back({cell.column, cell.row});
        }
        turns.push_back({{"taps", taps},
                         {"orientation", TileOrientationName(orientation)},
                         {"cells", std::move(list)},
                         {"picture", TurnPicture(cells, anchor)}});
        // A tap turns the tile to (o + 3) mod 4.
        orientation = static_cast<TileOrientation>((static_cast<int>(orientation) + 3) % TileOrientationCount);
    }
    return {{"anchorBlock", anchor}, {"turns", std::move(turns)}};
}

} // namespace Tarnwick::Game

/*
 * Finds a tile's anchor in one pass over its blocks, comparing each world position with the tile's
 * own and passing over empty references.
 */
#include "game/tile/TileAnchor.h"

#include "engine/scene/Transform.h"
#include "game/board/TileBlockController.h"
#include "game/tile/TileController.h"

#include <glm/geometric.hpp>

namespace Tarnwick::Game {

const TileBlockController* TileAnchor::Of(const TileController& tile)
{
    const TileBlockController* anchor = nullptr;
    float nearest = 0.0f;
    for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
        if (const TileBlockController* controller = block.Get()) {
            const glm::vec3 offset = controller->GetTransform().GetPosition() - tile.GetTransform().GetPosition();
            const float distance = glm::dot(offset, offset);
            // Squared distances rank the same as plain ones, and the strict comparison lets the
            // earlier block win a tie.
            if (anchor == nullptr || distance < nearest) {
                anchor = controller;
                nearest = distance;
            }
        }
    }
    return anchor;
}

} // namespace Tarnwick::Game

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

class TileController;
class TileDragAndDrop;

// Draws the tile that `_tileDragAndDrop` is dragging over the screen UI (Engine::DrawAboveUi), so
// that a tile carried across the top bar stays in sight; once it is no longer dragged (dropped,
// returned, or the touch given up in any way) it draws with the scene again. It follows the drag
// state each frame after the updates, so it needs no gesture of its own.
class CarriedTileOnTop final : public Engine::Component {
public:
    const Engine::Ref<TileDragAndDrop>& GetTileDragAndDrop() const { return _tileDragAndDrop; }
    void SetTileDragAndDrop(Engine::Ref<TileDragAndDrop> dragAndDrop);

    // The tile drawn above the UI now, or none.
    const Engine::Ref<TileController>& GetOnTop() const { return _onTop; }

    // Registers "CarriedTileOnTop" with its field "_tileDragAndDrop".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Carry(const Engine::Ref<TileController>& tile);

    Engine::Ref<TileDragAndDrop> _tileDragAndDrop;
    Engine::Ref<TileController> _onTop;
};

} // namespace Tarnwick::Game

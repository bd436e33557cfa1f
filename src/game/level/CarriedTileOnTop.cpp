/*
 * Each frame LateUpdate hands Carry the dragged tile or none, and Carry moves the above-UI drawing
 * from the tile remembered in _onTop to the new one.
 */
#include "game/level/CarriedTileOnTop.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/render/DrawAboveUi.h"
#include "engine/scene/SceneObject.h"
#include "game/level/TileDragAndDrop.h"
#include "game/tile/TileController.h"

#include <utility>

namespace Tarnwick::Game {

void CarriedTileOnTop::SetTileDragAndDrop(Engine::Ref<TileDragAndDrop> dragAndDrop)
{
    _tileDragAndDrop = std::move(dragAndDrop);
}

void CarriedTileOnTop::LateUpdate()
{
    const TileDragAndDrop* dragAndDrop = _tileDragAndDrop.Get();
    Carry(dragAndDrop != nullptr && dragAndDrop->IsDragging() ? dragAndDrop->GetSelected() : Engine::Ref<TileController>());
}

void CarriedTileOnTop::OnDisable()
{
    // Passing no tile releases the one in _onTop, which would otherwise stay above the UI while no
    // LateUpdate runs.
    Carry(Engine::Ref<TileController>());
}

void CarriedTileOnTop::Carry(const Engine::Ref<TileController>& tile)
{
    // An unchanged tile, or none twice running, stops here, so the drawing state is switched only
    // when the carried tile changes.
    if (tile == _onTop) {
        return;
    }
    if (TileController* previous = _onTop.Get()) {
        Engine::DrawAboveUi::Set(previous->GetSceneObject(), false);
    }
    _onTop = tile;
    if (TileController* carried = _onTop.Get()) {
        Engine::DrawAboveUi::Set(carried->GetSceneObject(), true);
    }
}

void CarriedTileOnTop::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<CarriedTileOnTop, Engine::Component>("CarriedTileOnTop")
        .Field("_tileDragAndDrop", &CarriedTileOnTop::_tileDragAndDrop);
}

} // namespace Tarnwick::Game

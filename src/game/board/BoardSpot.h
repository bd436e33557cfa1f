#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/BoardSpotHighlightStateField.h"
#include "game/board/BoardTileItem.h"
#include "game/board/BoundsArea.h"
#include "game/board/ISpot.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A board cell that can receive a block. While a tile is held it shows a highlight state, and
// while a tile is dragged over it, the colour of the block that would land on it; an optional
// projection symbol renderer shows that colour's symbol too.
class BoardSpot final : public BoardTileItem<ISpot> {
public:
    // The spot's transform, cached when the spot is enabled.
    Engine::Transform& GetTransform() const override;

    // The world box of the spot's bounds area.
    Engine::Bounds GetIntersectArea() const override;
    // The projection renderer shows the default projection material again; the projection
    // symbol renderer (when set) shows no symbol.
    void ResetProjectionColor() override;
    void SetHighlightState(BoardSpotHighlightState state) override { _state.SetState(state); }
    // The projection renderer shows the colour's material and the projection symbol renderer
    // (when set) the colour's symbol.
    void SetProjectionColor(const Engine::Ref<ColorPrototypeSO>& color) override;

    BoardSpotHighlightStateField& GetHighlightStateField() { return _state; }
    const BoardSpotHighlightStateField& GetHighlightStateField() const { return _state; }

    // The editor's refresh: an empty bounds area is taken from the spot's own object, and the
    // default projection material is the projection renderer's shared material.
    void RefreshFromEditor();

    static void Register(Engine::TypeRegistry& registry);

protected:
    // Fires the current state's list, so that the looks match the stored state.
    void OnEnable() override;

private:
    Engine::Ref<Engine::MeshRenderer> _projectionRenderer;
    BoardSpotHighlightStateField _state;
    Engine::Ref<BoundsArea> _bounds;
    Engine::Ref<Engine::Material> _defaultProjectionMaterial;
    Engine::Transform* _transform = nullptr;
    Engine::Ref<Engine::MeshRenderer> _projectionSymbolRenderer;
};

} // namespace Tarnwick::Game

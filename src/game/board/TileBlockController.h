#pragma once

#include "engine/core/Ref.h"
#include "engine/geometry/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/BooleanEventField.h"
#include "framework/events/EventField.h"
#include "game/board/BoardTileItem.h"
#include "game/board/BoundsArea.h"
#include "game/board/IBlock.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

class ColorPrototypeSO;

// One coloured block of a tile, or a block laid on the board by the level. It may carry a drop
// (in practice a collectable) attached under its drop parent. An optional symbol renderer shows
// the colour's symbol next to its material, so that colour is never the only cue.
class TileBlockController final : public BoardTileItem<IBlock> {
public:
    const Engine::Ref<ColorPrototypeSO>& GetColor() const override { return _colorPrototype; }
    // Stores the colour and shows its material on the block's renderers.
    void SetColor(Engine::Ref<ColorPrototypeSO> color);
    // Every renderer, in order, gets the colour's material, and the symbol renderer (when set)
    // the colour's symbol. A block without a colour (a template coloured at run time) and none
    // entries of the renderer list are left alone.
    void UpdateColor();

    const Engine::Ref<Engine::SceneObject>& GetDrop() const { return _drop; }
    // Attaches the object under the drop parent at local position zero (keeping its world
    // rotation and scale) and stores it; none only clears the drop. Throws std::logic_error when
    // the block has no drop parent and std::invalid_argument when the object cannot go under it
    // (another scene, or an ancestor of the parent); the drop is unchanged then.
    void SetDrop(Engine::Ref<Engine::SceneObject> drop);
    // True and the drop's first T when the block carries a drop that has one; otherwise false
    // and `drop` none.
    template <class T>
    bool TryGetDrop(Engine::Ref<T>& drop) const;

    // The world box of the block's bounds area; writing replaces that area's local box.
    Engine::Bounds GetBounds() const;
    void SetBounds(const Engine::Bounds& bounds);

    bool GetGlowState() const { return _glowState; }
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& GetRenderers() const { return _renderers; }
    void SetRenderers(std::vector<Engine::Ref<Engine::MeshRenderer>> renderers) { _renderers = std::move(renderers); }
    const Engine::Ref<Engine::MeshRenderer>& GetSymbolRenderer() const { return _symbolRenderer; }
    void SetSymbolRenderer(Engine::Ref<Engine::MeshRenderer> renderer) { _symbolRenderer = std::move(renderer); }

    // Raises _onExploded; the scene's listeners play the explosion.
    void Explode() override;
    // Stores a state that differs from the current one and raises _onGlowStateChanges with it.
    void SetGlowState(bool state) override;

    Framework::EventField& GetOnExploded() { return _onExploded; }
    Framework::BooleanEventField& GetOnGlowStateChanges() { return _onGlowStateChanges; }

    // The editor's refresh: the renderers show the colour, an empty bounds area is taken from the
    // block's own object, and a drop is attached under the drop parent.
    void RefreshFromEditor();

    static void Register(Engine::TypeRegistry& registry);

private:
    void AttachDrop(Engine::SceneObject& drop) const;

    Engine::Ref<ColorPrototypeSO> _colorPrototype;
    Engine::Ref<Engine::Transform> _dropParent;
    Engine::Ref<Engine::SceneObject> _drop;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _renderers;
    Engine::Ref<BoundsArea> _boundsArea;
    Framework::EventField _onExploded;
    Framework::BooleanEventField _onGlowStateChanges;
    bool _glowState = false;
    Engine::Ref<Engine::MeshRenderer> _symbolRenderer;
};

template <class T>
bool TileBlockController::TryGetDrop(Engine::Ref<T>& drop) const
{
    drop.Reset();
    const Engine::SceneObject* object = _drop.Get();
    if (object == nullptr) {
        return false;
    }
    drop = Engine::Ref<T>(object->GetComponent<T>());
    return !drop.IsNone();
}

} // namespace Tarnwick::Game

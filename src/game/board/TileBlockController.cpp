/*
 * Runs one block: its colour on the renderers, the drop under it, its bounds and its events.
 * Setting a colour or a drop changes the scene at once, and RefreshFromEditor repeats that work
 * for fields edited directly. The drop parent and bounds area are fetched through
 * RequiredReference, so using an unset one throws, while none renderers are skipped. Explode and
 * SetGlowState leave the visible effect to the listeners of their events.
 */
#include "game/board/TileBlockController.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/RequiredReference.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Game {

void TileBlockController::SetColor(Engine::Ref<ColorPrototypeSO> color)
{
    _colorPrototype = std::move(color);
    UpdateColor();
}

void TileBlockController::UpdateColor()
{
    const ColorPrototypeSO* color = _colorPrototype.Get();
    // Setting a none colour therefore leaves on the renderers whatever they showed before.
    if (color == nullptr) {
        return;
    }
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : _renderers) {
        if (Engine::MeshRenderer* target = renderer.Get()) {
            target->SetSharedMaterial(color->GetMaterial());
        }
    }
    if (Engine::MeshRenderer* symbol = _symbolRenderer.Get()) {
        color->ShowSymbolOn(*symbol);
    }
}

void TileBlockController::SetDrop(Engine::Ref<Engine::SceneObject> drop)
{
    // Attached before it is stored, so that a throw leaves _drop as it was. The object carried
    // before is neither detached nor destroyed here.
    if (Engine::SceneObject* object = drop.Get()) {
        AttachDrop(*object);
    }
    _drop = std::move(drop);
}

void TileBlockController::AttachDrop(Engine::SceneObject& drop) const
{
    Engine::Transform& parent = RequiredReference::Get(_dropParent, *this, "_dropParent");
    Engine::Transform& transform = drop.GetTransform();
    // A refused parenting is reported by the result, and checking it here keeps the drop's
    // position from being changed under its old parent.
    if (!transform.SetParent(&parent, true)) {
        throw std::invalid_argument("the drop \"" + drop.GetName() + "\" cannot be attached under \"" +
                                    parent.GetObjectName() + "\" of the block \"" + GetObjectName() +
                                    "\": it is in another scene or holds the drop parent");
    }
    // Must follow the parenting, because a local position is relative to the parent: with the drop
    // parent at (3, 0, 1), the drop lands at (3, 0, 1).
    transform.SetLocalPosition(glm::vec3(0.0f));
}

Engine::Bounds TileBlockController::GetBounds() const
{
    return RequiredReference::Get(_boundsArea, *this, "_boundsArea").GetBounds();
}

void TileBlockController::SetBounds(const Engine::Bounds& bounds)
{
    RequiredReference::Get(_boundsArea, *this, "_boundsArea").SetBounds(bounds);
}

void TileBlockController::Explode()
{
    _onExploded.Invoke();
}

void TileBlockController::SetGlowState(bool state)
{
    // Listeners hear changes only: starting from false, the calls true, true, false raise two
    // events, true and then false.
    if (state == _glowState) {
        return;
    }
    // Stored before the event, so that a listener reading GetGlowState sees the new state and a
    // nested call with the same state ends at the check above.
    _glowState = state;
    _onGlowStateChanges.Invoke(state);
}

void TileBlockController::RefreshFromEditor()
{
    UpdateColor();
    // Fills a gap only; a bounds area that was already chosen is kept.
    if (_boundsArea.IsNone()) {
        _boundsArea = Engine::Ref<BoundsArea>(GetSceneObject().GetComponent<BoundsArea>());
    }
    // AttachDrop throws without a drop parent, so a block still being set up in the editor is
    // passed over.
    if (Engine::SceneObject* drop = _drop.Get(); drop != nullptr && !_dropParent.IsNone()) {
        AttachDrop(*drop);
    }
}

void TileBlockController::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<TileBlockController, BoardTile>("TileBlockController")
        .Field("_colorPrototype", &TileBlockController::_colorPrototype)
        .Field("_dropParent", &TileBlockController::_dropParent)
        .Field("_drop", &TileBlockController::_drop)
        .Field("_renderers", &TileBlockController::_renderers)
        .Field("_boundsArea", &TileBlockController::_boundsArea)
        .Field("_onExploded", &TileBlockController::_onExploded)
        .Field("_onGlowStateChanges", &TileBlockController::_onGlowStateChanges)
        .Field("_glowState", &TileBlockController::_glowState)
        .Field("_symbolRenderer", &TileBlockController::_symbolRenderer)
        .Method("Explode", &TileBlockController::Explode)
        .Method("SetGlowState", &TileBlockController::SetGlowState)
        .Method("UpdateColor", &TileBlockController::UpdateColor)
        .OnEdit([](TileBlockController& self) { self.RefreshFromEditor(); });
}

} // namespace Tarnwick::Game

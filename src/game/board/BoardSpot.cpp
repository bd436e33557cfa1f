/*
 * Drives the looks of a spot through two renderers and a highlight state. The projection renderer
 * is required and goes through a checked lookup, while the symbol renderer is optional and skipped
 * when empty. SetProjectionColor and ResetProjectionColor are counterparts: the second restores
 * the material that RefreshFromEditor recorded. OnEnable caches the transform that GetTransform
 * then returns.
 */
#include "game/board/BoardSpot.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/RequiredReference.h"

#include <stdexcept>

namespace Tarnwick::Game {

Engine::Transform& BoardSpot::GetTransform() const
{
    // A spot that was never enabled (a template's) has nothing cached yet; its transform is the
    // same one.
    return _transform != nullptr ? *_transform : Component::GetTransform();
}

Engine::Bounds BoardSpot::GetIntersectArea() const
{
    return RequiredReference::Get(_bounds, *this, "_bounds").GetBounds();
}

void BoardSpot::ResetProjectionColor()
{
    RequiredReference::Get(_projectionRenderer, *this, "_projectionRenderer").SetSharedMaterial(_defaultProjectionMaterial);
    if (Engine::MeshRenderer* symbol = _projectionSymbolRenderer.Get()) {
        // An empty mesh leaves the symbol renderer with nothing to draw.
        symbol->SetMesh({});
    }
}

void BoardSpot::SetProjectionColor(const Engine::Ref<ColorPrototypeSO>& color)
{
    // The colour is checked before either renderer is touched, so a call without one throws and
    // leaves the present look in place.
    const ColorPrototypeSO* prototype = color.Get();
    if (prototype == nullptr) {
        throw std::invalid_argument("SetProjectionColor on \"" + GetObjectName() + "\" needs a colour, not none");
    }
    RequiredReference::Get(_projectionRenderer, *this, "_projectionRenderer").SetSharedMaterial(prototype->GetMaterial());
    if (Engine::MeshRenderer* symbol = _projectionSymbolRenderer.Get()) {
        prototype->ShowSymbolOn(*symbol);
    }
}

void BoardSpot::RefreshFromEditor()
{
    // Only an empty reference is filled in, so an area chosen by hand is kept.
    if (_bounds.IsNone()) {
        _bounds = Engine::Ref<BoundsArea>(GetSceneObject().GetComponent<BoundsArea>());
    }
    // Whatever material the renderer has at this moment becomes the default, so this must run
    // while no projected colour is showing.
    if (const Engine::MeshRenderer* renderer = _projectionRenderer.Get()) {
        _defaultProjectionMaterial = renderer->GetSharedMaterial();
    }
}

void BoardSpot::OnEnable()
{
    // Fired directly, because SetState stays silent when the state does not change.
    _state.FireStateEvent();
    // The call names Component explicitly: the override in this class would return the cached
    // pointer instead of looking the transform up.
    _transform = &Component::GetTransform();
}

void BoardSpot::Register(Engine::TypeRegistry& registry)
{
    // BoardTile is named as the base here, skipping the BoardTileItem template that lies between
    // the two in C++.
    registry.RegisterObject<BoardSpot, BoardTile>("BoardSpot")
        .Field("_projectionRenderer", &BoardSpot::_projectionRenderer)
        .Field("_state", &BoardSpot::_state)
        .Field("_bounds", &BoardSpot::_bounds)
        .Field("_defaultProjectionMaterial", &BoardSpot::_defaultProjectionMaterial)
        .Field("_projectionSymbolRenderer", &BoardSpot::_projectionSymbolRenderer)
        .Method("SetHighlightState", &BoardSpot::SetHighlightState)
        .Method("SetProjectionColor", &BoardSpot::SetProjectionColor)
        .Method("ResetProjectionColor", &BoardSpot::ResetProjectionColor)
        .OnEdit([](BoardSpot& self) { self.RefreshFromEditor(); });
}

} // namespace Tarnwick::Game

/*
 * Turns a tile, keeps the grid and box that belong to each orientation, and plays the motion
 * around it. Creation runs every orientation through ChangeOrientation, which poses the transform
 * and bakes from the blocks' resulting world positions; later turns take the same path but find
 * the stored result. Tweens are only for show: the final rotation or spot is in place before one
 * starts, so without a tween manager the tile is simply there already.
 */
#include "game/tile/TileController.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/board/RequiredReference.h"
#include "game/tile/TileGridBuilder.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Tarnwick::Game {

namespace {

constexpr TileOrientation BakeOrder[TileOrientationCount] = {
    TileOrientation::VERTICAL_90, TileOrientation::HORIZONTAL_180, TileOrientation::VERTICAL_270,
    TileOrientation::HORIZONTAL_0};

// A quarter turn of +90 degrees of yaw.
TileOrientation NextOrientation(TileOrientation orientation)
{
    // Adding 3 steps back by one without a negative operand, for which % would give a negative
    // result: 0 goes to 3, 3 to 2.
    return static_cast<TileOrientation>((static_cast<int>(orientation) + 3) % TileOrientationCount);
}

std::string ValueText(TileOrientation orientation)
{
    return std::to_string(static_cast<int>(orientation));
}

} // namespace

Engine::Bounds TileController::GetBounds() const
{
    return RequiredReference::Get(_bounds, *this, "_bounds").GetBounds();
}

const TileController::ColorGrid& TileController::GetColorGridByOrientation(TileOrientation orientation) const
{
    if (!IsTileOrientation(orientation)) {
        throw std::out_of_range("TileController on \"" + GetObjectName() + "\": there is no grid for orientation " +
                                ValueText(orientation) + "; orientations are 0 to 3");
    }
    // The reference is to the slot inside this tile, so it lives no longer than the tile does.
    return _tileRotations[IndexOf(orientation)].ColorsGrid;
}

void TileController::SetOrientation(TileOrientation orientation)
{
    if (!IsTileOrientation(orientation)) {
        throw std::invalid_argument("TileController on \"" + GetObjectName() + "\": " + ValueText(orientation) +
                                    " is not a TileOrientation (0 to 3)");
    }
    if (orientation == _orientation) {
        return;
    }
    ChangeOrientation(orientation);
    _orientation = orientation;
}

void TileController::Rotate()
{
    Engine::Transform& transform = GetTransform();
    // Must be read before SetOrientation overwrites the rotation; during a running turn this is
    // the pose partway through.
    const glm::quat from = transform.GetRotation();
    SetOrientation(NextOrientation(_orientation));
    StartTurn(transform, from);
    _onRotate.Invoke();
}

bool TileController::IsTurning() const
{
    // Unit quaternions a hair apart have |dot| within rounding of 1.
    constexpr float Settled = 0.99999f;
    // The absolute value is needed because q and -q are the same rotation: +90 degrees and the
    // -270 of VERTICAL_270 have a dot of -1. The dot is the cosine of half the angle between them,
    // so 0.99999 means within about half a degree.
    return std::abs(glm::dot(GetTransform().GetRotation(), RotationOf(_orientation))) < Settled;
}

glm::quat TileController::RotationOf(TileOrientation orientation)
{
    const float degrees = -90.0f * static_cast<float>(static_cast<int>(orientation));
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

void TileController::ChangeOrientation(TileOrientation orientation)
{
    // Comes before any baking, because the grid builder reads the blocks' world positions and
    // these must already be turned.
    GetTransform().SetRotation(RotationOf(orientation));
    if (_blocks.empty()) {
        return;
    }
    TileRotation& rotation = _tileRotations[IndexOf(orientation)];
    // A failed bake also leaves the slot empty, so each later turn to that orientation tries again
    // and logs the fault again.
    if (rotation.ColorsGrid == nullptr) {
        BakeOrientation(orientation, rotation);
        return;
    }
    if (BoundsArea* area = _bounds.Get()) {
        area->SetBounds(rotation.Bounds);
    }
}

void TileController::BakeRotations()
{
    // Every orientation is baked whatever the authored one, HORIZONTAL_0 last: the first bake
    // reads the authored box, and Blocks ends in the order of HORIZONTAL_0.
    for (const TileOrientation orientation : BakeOrder) {
        // SetOrientation would not do here: its early return would skip VERTICAL_90 on a tile
        // authored in that orientation.
        ChangeOrientation(orientation);
    }
    _orientation = TileOrientation::HORIZONTAL_0;
}

void TileController::BakeOrientation(TileOrientation orientation, TileRotation& rotation)
{
    const std::string failure = std::string("cannot lay out ") + TileOrientationName(orientation) + ": ";
    BoundsArea* area = _bounds.Get();
    if (area == nullptr) {
        ReportFault(failure + "it has no _bounds set");
        return;
    }
    // Positions are taken relative to the tile's own origin, so that the box is the one in the
    // tile's frame wherever the tile stands.
    const glm::vec3 origin = GetTransform().GetPosition();
    // The grid is square, so the longer horizontal side sets its size. After the first successful
    // bake this reads the box calculated for an earlier orientation.
    const glm::vec3 size = area->GetBounds().GetSize();
    TileGridBuilder::Result laid = TileGridBuilder::Build(_blocks, origin, std::max(size.x, size.z));
    // Leaving here keeps the block order, the box and the stored rotation as they were.
    if (laid.grid == nullptr) {
        ReportFault(failure + laid.fault);
        return;
    }
    _blocks = std::move(laid.blocks);
    ApplyCalculatedBounds(*area, origin);
    rotation.ColorsGrid = std::move(laid.grid);
    // Stored with the margin already added, so switching back only has to set the box and must not
    // expand it again.
    rotation.Bounds = area->GetLocalBounds();
}

void TileController::ApplyCalculatedBounds(BoundsArea& area, const glm::vec3& origin) const
{
    Engine::Bounds box;
    for (const Engine::Ref<TileBlockController>& block : _blocks) {
        // No null check is needed: a none entry makes the build fail, and BakeOrientation then
        // returns before calling this.
        box.Encapsulate(block->GetTransform().GetPosition() - origin);
    }
    area.SetBounds(box);
    area.Expand(_boundsScaler);
}

void TileController::StartTurn(Engine::Transform& transform, const glm::quat& from) const
{
    // Zero is a valid setting for an instant turn, so it is not reported as the values below are.
    if (_rotateDuration == 0.0f) {
        return;
    }
    // The negated test also catches NaN, for which every ordered comparison is false.
    if (!(std::isfinite(_rotateDuration) && _rotateDuration > 0.0f)) {
        ReportFault("_rotateDuration is " + std::to_string(_rotateDuration) +
                    " seconds; the tile turns at once instead");
        return;
    }
    if (Engine::TweenManager* tweens = FindTweens()) {
        Engine::TransformTweens::RotateFrom(*tweens, transform, from, _rotateDuration);
    }
}

void TileController::TravelBack(const glm::vec3& from, const glm::vec3& fromScale, bool refused)
{
    // Kills the earlier trip before its handles are overwritten below, after which StopTravel
    // could no longer reach it.
    StopTravel();
    Engine::TweenManager* tweens = FindTweens();
    // An unusable duration is not logged here, unlike in StartTurn. A refused drop then gets no
    // shake either, since the shake hangs on the end of the move.
    if (tweens == nullptr || !(std::isfinite(_returnDuration) && _returnDuration > 0.0f)) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    _travel = Engine::TransformTweens::MoveFrom(*tweens, transform, from, _returnDuration).SetEase(Engine::Ease::OutCubic);
    _travelScale =
        Engine::TransformTweens::ScaleFrom(*tweens, transform, fromScale, _returnDuration).SetEase(Engine::Ease::OutCubic);
    // The shake waits for the move to complete because both drive the transform's position.
    if (refused) {
        _travel.OnComplete([this, tweens] { Shake(*tweens); });
    }
}

void TileController::Shake(Engine::TweenManager& tweens)
{
    // Zero, negative or non-finite strength turns the shake off.
    if (!(std::isfinite(_refusedShake) && _refusedShake > 0.0f)) {
        return;
    }
    Engine::Transform* transform = &GetTransform();
    constexpr float shakeSeconds = 0.3f;
    constexpr int shakes = 8;
    _shake = tweens
                 .Punch<glm::vec3>([transform] { return transform->GetLocalPosition(); },
                                   [transform](const glm::vec3& position) { transform->SetLocalPosition(position); },
                                   glm::vec3(_refusedShake, 0.0f, 0.0f), shakeSeconds, shakes)
                 .SetLink(Engine::Ref<Engine::Object>(transform));
}

void TileController::SetCarried(bool carried)
{
    // At 1 or above, or NaN, the materials are left untouched, both when picking up and when
    // letting go.
    if (!(_carriedOpacity < 1.0f)) {
        return;
    }
    for (const Engine::Ref<TileBlockController>& reference : _blocks) {
        TileBlockController* block = reference.Get();
        if (block == nullptr) {
            continue;
        }
        for (const Engine::Ref<Engine::MeshRenderer>& renderer : block->GetRenderers()) {
            if (Engine::MeshRenderer* target = renderer.Get()) {
                Engine::Material& material = target->GetMaterial();
                glm::vec4 color = material.GetColor();
                // Taking the look off writes full opacity, not the alpha from before the grab. A
                // negative _carriedOpacity is drawn as 0.
                color.a = carried ? std::clamp(_carriedOpacity, 0.0f, 1.0f) : 1.0f;
                material.SetColor(color);
            }
        }
    }
}

// Covers only the trip and its shake. The tween of a quarter turn is not kept in a field, so it
// plays on through a grab.
void TileController::StopTravel()
{
    _travel.Kill();
    _travelScale.Kill();
    _shake.Kill();
}

Engine::TweenManager* TileController::FindTweens() const
{
    if (_tweens != nullptr) {
        return _tweens;
    }
    // Looked up on each call and not stored, so the tile follows whichever application is current
    // at that moment.
    Engine::Application* application = Engine::Application::Current();
    return application == nullptr ? nullptr : &application->Tweens();
}

void TileController::ReportFault(std::string_view what) const
{
    Engine::DebugLog::LogError("TileController on \"" + GetObjectName() + "\": " + std::string(what));
}

void TileController::Register(Engine::TypeRegistry& registry)
{
    // _tileRotations, _tweens and the tween handles are left out because they are run-time state;
    // a new authored field has to be added to this list.
    registry.RegisterObject<TileController, Engine::Component>("TileController")
        .Field("_blocks", &TileController::_blocks)
        .Field("_boundsScaler", &TileController::_boundsScaler)
        .Field("_orientation", &TileController::_orientation)
        .Field("_rotateDuration", &TileController::_rotateDuration)
        .Field("_returnDuration", &TileController::_returnDuration)
        .Field("_refusedShake", &TileController::_refusedShake)
        .Field("_carriedOpacity", &TileController::_carriedOpacity)
        .Field("_bounds", &TileController::_bounds)
        .Field("_onGrabbed", &TileController::_onGrabbed)
        .Field("_onRotate", &TileController::_onRotate)
        .Field("_onReleased", &TileController::_onReleased)
        .Field("_onBoard", &TileController::_onBoard)
        .Method("Rotate", &TileController::Rotate)
        .Method("Grab", &TileController::Grab)
        .Method("Release", &TileController::Release)
        .Method("OnBoard", &TileController::OnBoard);
}

} // namespace Tarnwick::Game

/*
 * Tries the hand below the board and beside it, asks the camera fit how close it could come in
 * each case, and keeps the better one. Arrange drives this: it checks its references, tilts the
 * camera, runs PlaceHand for both positions, then gives the board and the chosen hand box to the
 * fit. The hand's box, its tile scale and the camera's rotation are captured on first use, and
 * later runs compute from those saved values, so repeated arranging never compounds. Update
 * repeats Arrange when the screen size changes.
 */
#include "game/gameplay/GameplayLayout.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/CameraFit.h"
#include "engine/scene/Transform.h"
#include "game/level/LevelHand.h"

#include <cmath>
#include <string>

namespace Tarnwick::Game {

void GameplayLayout::Arrange()
{
    LevelHand* hand = _levelHand.Get();
    Engine::CameraFit* fit = _cameraFit.Get();
    if (hand == nullptr || fit == nullptr || _boardParent.IsNone()) {
        ReportFault("needs _boardParent, _levelHand and _cameraFit");
        return;
    }
    const std::optional<Engine::Bounds> board = BoardBounds();
    if (!board) {
        ReportFault("found no board cells under _boardParent");
        return;
    }
    // Recorded before the settings are checked, so that a rejected setting does not make Update
    // call Arrange and log the same error every frame.
    _arrangedFor = Engine::Screen::GetSize();
    if (!(std::isfinite(_landscapeHandScale) && _landscapeHandScale > 0.0f) ||
        !(std::isfinite(_landscapeCameraTilt) && std::abs(_landscapeCameraTilt) < 90.0f)) {
        ReportFault(("needs a positive _landscapeHandScale and a _landscapeCameraTilt under 90 degrees, found " +
                     std::to_string(_landscapeHandScale) + " and " + std::to_string(_landscapeCameraTilt))
                        .c_str());
        return;
    }
    TiltCameraForScreen(*fit);
    // PlaceHand really moves the hand, so these two trials leave it beside the board. The camera
    // is already tilted, so both closeness values and the final fit share one rotation.
    const Engine::Bounds below = PlaceHand(*hand, *board, false);
    const Engine::Bounds beside = PlaceHand(*hand, *board, true);
    // The comparison is strict, so a tie puts the hand below.
    _handBeside = fit->Closeness(*board, beside, board->GetCenter()) > fit->Closeness(*board, below, board->GetCenter());
    if (!_handBeside) {
        PlaceHand(*hand, *board, false);
    }
    fit->SetBounds(*board, _handBeside ? beside : below);
    fit->Fit();
}

void GameplayLayout::Update()
{
    // Empty until an Arrange has found a board, so nothing is arranged from here before that.
    if (_arrangedFor.has_value() && *_arrangedFor != Engine::Screen::GetSize()) {
        Arrange();
    }
}

std::optional<Engine::Bounds> GameplayLayout::BoardBounds() const
{
    const Engine::Transform* parent = _boardParent.Get();
    if (parent == nullptr || parent->ChildCount() == 0) {
        return std::nullopt;
    }
    const glm::vec3 half(0.5f, 0.0f, 0.5f);
    const glm::vec3 up(0.0f, _boardHeight, 0.0f);
    std::optional<Engine::Bounds> box;
    for (const Engine::Transform* cell : parent->Children()) {
        glm::vec3 centre = cell->GetPosition();
        // A cell's own height is ignored. With the parent at y 0 and a height of 0.4, a cell at x
        // 2, z 3 covers (1.5, 0, 2.5) to (2.5, 0.4, 3.5).
        centre.y = parent->GetPosition().y;
        const Engine::Bounds square = Engine::Bounds::FromMinMax(centre - half, centre + half + up);
        if (box) {
            box->Encapsulate(square);
        } else {
            box = square;
        }
    }
    return box;
}

Engine::Bounds GameplayLayout::SizeHandForScreen(LevelHand& hand)
{
    // Read only once, because the hand's box and scale are overwritten below and in PlaceHand.
    // Reading them again at a scale of 0.8 would shrink the tiles to 0.64.
    if (!_rowBounds) {
        _rowBounds = hand.GetBounds();
        _sceneTileScale = hand.GetTargetScale();
    }
    const float scale = Engine::Screen::IsLandscape() ? _landscapeHandScale : 1.0f;
    hand.SetTargetScale(_sceneTileScale * scale);
    return Engine::Bounds(_rowBounds->GetCenter(), _rowBounds->GetSize() * glm::vec3(scale, 1.0f, scale));
}

void GameplayLayout::TiltCameraForScreen(Engine::CameraFit& fit)
{
    Engine::Transform& camera = fit.GetTransform();
    if (!_sceneCameraRotation) {
        _sceneCameraRotation = camera.GetRotation();
    }
    if (Engine::Screen::IsLandscape()) {
        // Multiplying on the right turns the camera in its own frame; on the left, the turn would
        // be about the world's x axis.
        camera.SetRotation(*_sceneCameraRotation *
                           glm::angleAxis(glm::radians(_landscapeCameraTilt), glm::vec3(1.0f, 0.0f, 0.0f)));
    } else {
        camera.SetRotation(*_sceneCameraRotation);
    }
}

Engine::Bounds GameplayLayout::PlaceHand(LevelHand& hand, const Engine::Bounds& board, bool beside)
{
    Engine::Bounds strip = SizeHandForScreen(hand);
    if (beside) {
        // A quarter turn about the vertical: the row's length runs along z.
        const glm::vec3 centre = strip.GetCenter();
        const glm::vec3 extents = strip.GetExtents();
        // A point (x, z) goes to (z, -x), and the size is twice the swapped extents. Centre (1, 2)
        // with extents (3, 1) becomes centre (2, -1) with size (2, 6).
        strip = Engine::Bounds(glm::vec3(centre.z, centre.y, -centre.x), 2.0f * glm::vec3(extents.z, extents.y, extents.x));
    }
    hand.SetBounds(strip);
    Engine::Transform& transform = hand.GetTransform();
    glm::vec3 position = transform.GetPosition();
    if (beside) {
        // The strip is relative to the hand's position, so its near edge is subtracted. With the
        // board ending at x 4.5, a gap of 1 and a strip from -1 to 1, the hand stands at 6.5 and
        // its box starts at 5.5.
        position.x = board.GetMax().x + _handGap - (strip.GetCenter().x - strip.GetExtents().x);
        position.z = board.GetCenter().z - strip.GetCenter().z;
    } else {
        position.x = board.GetCenter().x - strip.GetCenter().x;
        position.z = board.GetMin().z - _handGap - (strip.GetCenter().z + strip.GetExtents().z);
    }
    transform.SetPosition(position);
    // Comes after the new box and position are set, so the held tiles are placed with both in
    // effect.
    hand.PlaceHeldTiles();
    // What shows of the hand: its spots' area, as high as the board's blocks, standing on the
    // hand's plane (the tiles lie on it).
    const glm::vec3 low = position + strip.GetCenter() - strip.GetExtents();
    const glm::vec3 high = position + strip.GetCenter() + strip.GetExtents();
    return Engine::Bounds::FromMinMax(glm::vec3(low.x, position.y, low.z), glm::vec3(high.x, position.y + _boardHeight, high.z));
}

void GameplayLayout::ReportFault(const char* what) const
{
    Engine::DebugLog::LogError("GameplayLayout on \"" + GetObjectName() + "\" " + what);
}

void GameplayLayout::Register(Engine::TypeRegistry& registry)
{
    // Arrange is registered by name because this class never makes the first call itself; Update
    // only repeats one.
    registry.RegisterObject<GameplayLayout, Engine::Component>("GameplayLayout")
        .Field("_boardParent", &GameplayLayout::_boardParent)
        .Field("_levelHand", &GameplayLayout::_levelHand)
        .Field("_cameraFit", &GameplayLayout::_cameraFit)
        .Field("_handGap", &GameplayLayout::_handGap)
        .Field("_boardHeight", &GameplayLayout::_boardHeight)
        .Field("_landscapeHandScale", &GameplayLayout::_landscapeHandScale)
        .Field("_landscapeCameraTilt", &GameplayLayout::_landscapeCameraTilt)
        .Method("Arrange", &GameplayLayout::Arrange);
}

} // namespace Tarnwick::Game

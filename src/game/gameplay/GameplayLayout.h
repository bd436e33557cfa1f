#pragma once

#include "engine/core/Ref.h"
#include "engine/geometry/Bounds.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tarnwick::Engine {
class CameraFit;
class Transform;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class LevelHand;

// Lays the gameplay view out around a mounted board, whatever its size: the hand moves under the
// board (centred on it, `_handGap` below its lowest row), and the camera fit frames the board and
// the hand together, so that a portrait phone shows both whole. The scene runs Arrange when the
// board has been mounted.
//
// The board's box covers one unit square per object under the board parent, `_boardHeight` high;
// a board parent without children, or a missing reference, is written to the debug log as an
// error naming this component and nothing moves.
class GameplayLayout final : public Engine::Component {
public:
    void Arrange();

    // The world box of the board's cells, or nothing when the board parent has no children.
    std::optional<Engine::Bounds> BoardBounds() const;

    void SetBoardParent(Engine::Ref<Engine::Transform> boardParent) { _boardParent = std::move(boardParent); }
    void SetLevelHand(Engine::Ref<LevelHand> levelHand) { _levelHand = std::move(levelHand); }
    void SetCameraFit(Engine::Ref<Engine::CameraFit> cameraFit) { _cameraFit = std::move(cameraFit); }
    float GetHandGap() const { return _handGap; }
    void SetHandGap(float gap) { _handGap = gap; }

    // Registers "GameplayLayout" with its fields "_boardParent", "_levelHand", "_cameraFit",
    // "_handGap" and "_boardHeight", and the method "Arrange".
    static void Register(Engine::TypeRegistry& registry);

private:
    // Moves the hand under the board and returns the hand's world box.
    Engine::Bounds PlaceHand(LevelHand& hand, const Engine::Bounds& board) const;
    void ReportFault(const char* what) const;

    Engine::Ref<Engine::Transform> _boardParent;
    Engine::Ref<LevelHand> _levelHand;
    Engine::Ref<Engine::CameraFit> _cameraFit;
    float _handGap = 1.0f;
    float _boardHeight = 0.4f;
};

} // namespace Tarnwick::Game

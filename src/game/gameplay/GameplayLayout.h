#pragma once

#include "engine/core/Ref.h"
#include "engine/geometry/Bounds.h"
#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include <optional>

namespace Tarnwick::Engine {
class CameraFit;
class Transform;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class LevelHand;

// Lays the gameplay view out around a mounted board, whatever its size and the screen's shape: the
// hand goes under the board as a row (its box as the scene sets it, centred on the board,
// `_handGap` below its lowest row) or beside it as a column (the same box turned a quarter turn,
// `_handGap` right of its last column, centred on its rows), whichever lets the camera fit,
// framing both in the room the UI leaves, show the board larger (CameraFit::Closeness). A portrait phone
// gets the hand below; a landscape screen gets it beside a deep board and below a shallow one. The
// camera fit then frames both. The scene runs Arrange when the board has been mounted; after that,
// a change of the screen's size (a rotation, a resized window) arranges again at the next frame,
// and a frame with the same size does nothing but compare it.
//
// The board's box covers one unit square per object under the board parent, `_boardHeight` high;
// a board parent without children, or a missing reference, is written to the debug log as an
// error naming this component and nothing moves.
//
// On a landscape screen, where height is scarce, the hand's box and the scale of the tiles in it
// are `_landscapeHandScale` times the scene's (below or beside the board alike), so that the hand
// takes less of the room from the board, and the camera looks `_landscapeCameraTilt` degrees more
// steeply down than the scene sets it (about its own right axis), so that the board's rows show
// deeper; a portrait screen keeps the scene's hand and camera rotation as they are.
class GameplayLayout final : public Engine::Component {
public:
    void Arrange();
    // Whether the last Arrange put the hand beside the board.
    bool IsHandBeside() const { return _handBeside; }

    // The world box of the board's cells, or nothing when the board parent has no children.
    std::optional<Engine::Bounds> BoardBounds() const;

    void SetBoardParent(Engine::Ref<Engine::Transform> boardParent) { _boardParent = std::move(boardParent); }
    void SetLevelHand(Engine::Ref<LevelHand> levelHand) { _levelHand = std::move(levelHand); }
    void SetCameraFit(Engine::Ref<Engine::CameraFit> cameraFit) { _cameraFit = std::move(cameraFit); }
    float GetHandGap() const { return _handGap; }
    void SetHandGap(float gap) { _handGap = gap; }
    float GetLandscapeHandScale() const { return _landscapeHandScale; }
    void SetLandscapeHandScale(float scale) { _landscapeHandScale = scale; }
    float GetLandscapeCameraTilt() const { return _landscapeCameraTilt; }
    void SetLandscapeCameraTilt(float degrees) { _landscapeCameraTilt = degrees; }

    // Registers "GameplayLayout" with its fields "_boardParent", "_levelHand", "_cameraFit",
    // "_handGap", "_boardHeight", "_landscapeHandScale" and "_landscapeCameraTilt", and the method
    // "Arrange".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    // Shapes the hand as a row under the board or a column beside it, moves it there with its
    // tiles, and returns the hand's world box.
    Engine::Bounds PlaceHand(LevelHand& hand, const Engine::Bounds& board, bool beside);
    // Sizes the hand's box and its tiles' scale for the screen's shape; returns the box as a row.
    Engine::Bounds SizeHandForScreen(LevelHand& hand);
    // Turns the camera for the screen's shape.
    void TiltCameraForScreen(Engine::CameraFit& fit);
    void ReportFault(const char* what) const;

    Engine::Ref<Engine::Transform> _boardParent;
    Engine::Ref<LevelHand> _levelHand;
    Engine::Ref<Engine::CameraFit> _cameraFit;
    float _handGap = 1.0f;
    float _boardHeight = 0.4f;
    float _landscapeHandScale = 1.0f;
    float _landscapeCameraTilt = 0.0f;
    std::optional<glm::vec2> _arrangedFor; // the screen size of the last Arrange
    std::optional<Engine::Bounds> _rowBounds; // the hand's box as the scene set it (a row)
    float _sceneTileScale = 1.0f;             // the hand's tile scale as the scene set it
    std::optional<glm::quat> _sceneCameraRotation; // the camera's rotation as the scene set it
    bool _handBeside = false;
};

} // namespace Tarnwick::Game

#pragma once

#include "engine/core/Ref.h"
#include "engine/geometry/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventField.h"
#include "framework/grid/GridT.h"
#include "game/board/BoundsArea.h"
#include "game/board/TileBlockController.h"
#include "game/tile/TileOrientation.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {
class Transform;
class TweenManager;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

// The piece the player drags from the hand onto the board: a rigid shape of tile blocks, laid out
// one world unit apart in the horizontal plane. When the tile is created (cloned from its
// template, which must stand at its own origin unturned and at unit scale) it lays its blocks out
// on a small square grid for each of its four orientations and keeps those grids and its box for
// each; turning the tile afterwards only switches between them. Board cell (X + c, Y + r) is
// where cell (c, r) of the current grid lands when the tile is laid with anchor (X, Y).
//
// After creation Blocks is ordered as laid out in HORIZONTAL_0: row by row from the lowest z,
// each row from the lowest x. Hand colours and tile data follow that order.
//
// A tile whose blocks cannot be laid out in some orientation (a none block, two blocks in one
// cell, no _bounds) has no grid for it; the fault is written to the debug log as an error.
class TileController final : public Engine::Component {
public:
    using ColorGrid = std::shared_ptr<const Framework::Grid<TileBlockController>>;

    // The grid and box baked for one orientation. The box is the local box of the tile's bounds
    // area in that orientation.
    struct TileRotation {
        ColorGrid ColorsGrid;
        Engine::Bounds Bounds;
    };

    static constexpr float DefaultBoundsScaler = 1.5f;
    static constexpr float DefaultRotateDuration = 0.1f;
    static constexpr float DefaultReturnDuration = 0.2f;
    static constexpr float DefaultRefusedShake = 0.15f;

    const std::vector<Engine::Ref<TileBlockController>>& GetBlocks() const { return _blocks; }
    // Replaces the block list; the grids baked at creation stay as they are.
    void SetBlocks(std::vector<Engine::Ref<TileBlockController>> blocks) { _blocks = std::move(blocks); }

    // The world box of the tile's bounds area. Throws std::logic_error when _bounds is not set.
    Engine::Bounds GetBounds() const;

    // The grid of the current orientation, or none when the tile has none for it.
    const ColorGrid& GetColorsGrid() const { return GetColorGridByOrientation(_orientation); }
    // The grid baked for an orientation, or none. Throws std::out_of_range for a value that is
    // not one of the four orientations.
    const ColorGrid& GetColorGridByOrientation(TileOrientation orientation) const;

    TileOrientation GetOrientation() const { return _orientation; }
    // Turns the tile to the orientation at once: its transform, grid and box switch. Writing the
    // current orientation does nothing. Throws std::invalid_argument for a value that is not one
    // of the four orientations, changing nothing.
    void SetOrientation(TileOrientation orientation);

    // A quarter turn, +90 degrees of yaw (HORIZONTAL_0 → VERTICAL_270 → HORIZONTAL_180 → ...): the
    // grid and box switch at once and the transform turns from where it stood to the new
    // orientation over _rotateDuration, then _onRotate is raised. A tap during a running turn
    // starts its own turn from where the transform is; the later turn ends last.
    void Rotate();
    // Whether the transform is still turning towards the orientation (a tap's turn is running).
    bool IsTurning() const;
    // Raise _onGrabbed, _onReleased and _onBoard. A grab also stops a trip back to the hand and
    // gives the tile its carried look; a release takes that look off.
    void Grab()
    {
        StopTravel();
        SetCarried(true);
        _onGrabbed.Invoke();
    }
    void Release()
    {
        SetCarried(false);
        _onReleased.Invoke();
    }
    // The carried look: the blocks' bodies drawn at _carriedOpacity, so that the landing preview
    // on the spots below shows through the tile; off again, they are opaque. Nothing changes when
    // _carriedOpacity is 1 (the default).
    void SetCarried(bool carried);
    void OnBoard() { _onBoard.Invoke(); }

    // The tile has just been put back where it now stands (its hand spot) from where it was let
    // go: it jumps back to `from` (world position, local scale) and travels to its spot over
    // _returnDuration, easing out; a refused drop then shakes it sideways, so the player sees
    // that the board did not take it. With no tween manager, or a duration of 0, it stays at its
    // spot at once. Input goes on meanwhile: picking the tile up again stops the trip.
    void TravelBack(const glm::vec3& from, const glm::vec3& fromScale, bool refused);
    // A trip back to the hand, or its shake, is playing.
    bool IsTravelling() const { return _travel.IsActive() || _travelScale.IsActive() || _shake.IsActive(); }

    // The tween manager that plays the turns. None (the default, and what a clone starts with)
    // means the running application's; with neither, a turn happens at once. The manager must
    // outlive the tile's use of it.
    void SetTweenManager(Engine::TweenManager* tweens) { _tweens = tweens; }

    float GetRotateDuration() const { return _rotateDuration; }
    float GetBoundsScaler() const { return _boundsScaler; }

    Framework::EventField& GetOnGrabbed() { return _onGrabbed; }
    Framework::EventField& GetOnRotate() { return _onRotate; }
    Framework::EventField& GetOnReleased() { return _onReleased; }
    Framework::EventField& GetOnBoard() { return _onBoard; }

    // The world rotation of an orientation: yaw -90·o degrees.
    static glm::quat RotationOf(TileOrientation orientation);

    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override { BakeRotations(); }

private:
    // Turns the transform to the orientation and switches to its grid and box, baking them on
    // first use. Does not store _orientation.
    void ChangeOrientation(TileOrientation orientation);
    // Bakes every orientation, HORIZONTAL_0 last, and leaves the tile in HORIZONTAL_0.
    void BakeRotations();
    // Lays the blocks out as they stand now, then computes the box, and stores both.
    void BakeOrientation(TileOrientation orientation, TileRotation& rotation);
    // The bounds area's local box: the block centres (around the tile's origin) plus the margin.
    void ApplyCalculatedBounds(BoundsArea& area, const glm::vec3& origin) const;
    void StartTurn(Engine::Transform& transform, const glm::quat& from) const;
    void Shake(Engine::TweenManager& tweens);
    void StopTravel();
    Engine::TweenManager* FindTweens() const;
    void ReportFault(std::string_view what) const;

    static std::size_t IndexOf(TileOrientation orientation) { return static_cast<std::size_t>(orientation); }

    std::vector<Engine::Ref<TileBlockController>> _blocks;
    float _boundsScaler = DefaultBoundsScaler;
    TileOrientation _orientation = TileOrientation::HORIZONTAL_0;
    float _rotateDuration = DefaultRotateDuration;
    float _returnDuration = DefaultReturnDuration;
    float _refusedShake = DefaultRefusedShake;
    float _carriedOpacity = 1.0f;
    Engine::Ref<BoundsArea> _bounds;
    Framework::EventField _onGrabbed;
    Framework::EventField _onRotate;
    Framework::EventField _onReleased;
    Framework::EventField _onBoard;
    // Run-time state, never serialised: a clone bakes its own.
    std::array<TileRotation, TileOrientationCount> _tileRotations{};
    Engine::TweenManager* _tweens = nullptr;
    Engine::Tween _travel;
    Engine::Tween _travelScale;
    Engine::Tween _shake;
};

} // namespace Tarnwick::Game

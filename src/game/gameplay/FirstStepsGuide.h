#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/level/FirstStep.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Tarnwick::Engine {
class Image;
class SceneObject;
class TextLabel;
class TypeRegistry;
class UiRect;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {
class StringInternationalizableValueSO;
}

namespace Tarnwick::Game {

class HintController;
class LevelController;
class LevelOutcomeGate;
class MatchServiceSO;
class TileController;
class TileDragAndDrop;
struct DragAndDropData;

// Shows the first step of the mounted level (LevelPrototypeSO::GetFirstStep) the first time a
// player meets it, and remembers it as seen in the store (Framework::LevelService's first steps),
// so it never shows again until the progress is reset.
//
//   DRAG              the finger (`_finger`, an image whose pivot is its tip) presses a hand
//                     tile and carries a see-through copy of it (the carried look,
//                     TileController::SetCarried) onto a cell where the tile fits (the first
//                     placement of the hint's winning line, when it needs no turn), lifts and
//                     starts again, until the first placement. The copy is no hand tile: nothing
//                     picks it and it goes with the step.
//   TURN              the finger taps the first hand tile, with the turning arrow (`_turnArrow`)
//                     around it, until the first tap on a tile turns it.
//   COLLECTABLE_GOAL  one line (`_goalLine`, showing `_collectableGoalText`; a TranslatedText on
//   BLOCK_GOAL        the label translates it) near the goals, gone at the first placement or
//                     after `_goalLineSeconds` (`_blockGoalText` for BLOCK_GOAL).
//
// The finger and the arrow follow the tile and the camera every frame, and step aside while a
// tile is held or once the level has ended. One looping tween (`_loopSeconds` a round) drives
// them. Nothing of it takes a touch: the overlays are plain images and labels that block no
// pointer, so play goes on under them.
class FirstStepsGuide final : public Engine::Component {
public:
    FirstStepsGuide();
    ~FirstStepsGuide() override;

    // The step on show now; NONE before the level is mounted, when the level has none, when the
    // player has seen it already, and once it is done.
    FirstStep GetShowing() const { return _showing; }

    // Registers "FirstStepsGuide" with its fields.
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Once the level is in play: which step to show, if any.
    void Begin();
    void Finish();
    void ShowGoalLine(const Engine::Ref<Framework::StringInternationalizableValueSO>& text);
    // Where the finger and the arrow stand this frame; hides them when there is nothing to show.
    void Animate();
    bool FindDragTarget();
    TileController* FirstHandTile() const;
    bool ShouldStepAside() const;
    void ShowFinger(bool shown);
    // The see-through copy of the dragged tile at `world`, made on first use; hidden with false.
    void PlaceGhost(const glm::vec3& world, bool shown);
    void PlaceFinger(const glm::vec2& pixels, float scale, float alpha);
    void PlaceArrow(const glm::vec2& pixels, float scale);
    void TileDragAndDrop_OnTap(const DragAndDropData& dragMovement);
    std::int32_t MovesNow() const;

    Engine::Ref<LevelController> _levelController;
    Engine::Ref<HintController> _hint;
    Engine::Ref<LevelOutcomeGate> _gate;
    Engine::Ref<MatchServiceSO> _matchService;
    Engine::Ref<Engine::UiRect> _finger;
    Engine::Ref<Engine::UiRect> _turnArrow;
    Engine::Ref<Engine::TextLabel> _goalLine;
    Engine::Ref<Framework::StringInternationalizableValueSO> _collectableGoalText;
    Engine::Ref<Framework::StringInternationalizableValueSO> _blockGoalText;
    float _loopSeconds = 1.8F;
    float _goalLineSeconds = 5.0F;

    // Run-time state, never serialised.
    bool _begun = false;
    FirstStep _showing = FirstStep::NONE;
    std::int32_t _startMoves = -1;
    float _shownSeconds = 0.0F;
    float _phase = 0.0F;
    Engine::Tween _loop;
    Engine::Ref<TileController> _dragTile;
    Engine::Ref<TileController> _ghost;
    glm::vec3 _dragCell{0.0F};
    Engine::Ref<TileDragAndDrop> _subscribed;
};

} // namespace Tarnwick::Game

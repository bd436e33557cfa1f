/*
 * Shows a level's first-time hint until the player has done what it teaches, then records it as
 * done. LateUpdate drives it: Begin is tried each frame until the level is ready and picks at most
 * one step, after which the step is either a timed line of text or an animation. The animated
 * steps share _phase, which a looping tween moves from 0 to 1 and Animate turns into positions,
 * scales and opacity. A placement, a tap or the time limit leads to Finish, which saves the step
 * and clears the visuals.
 */
#include "game/gameplay/FirstStepsGuide.h"

#include "engine/callbacks/Delegate.h"
#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "framework/i18n/StringInternationalizableValueSO.h"
#include "framework/progress/LevelService.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/gameplay/HintController.h"
#include "game/gameplay/LevelOutcomeGate.h"
#include "game/goals/Level.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/level/TileDragAndDrop.h"
#include "game/solver/HintSearch.h"
#include "game/tile/TileController.h"
#include "game/turn/MatchServiceSO.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Tarnwick::Game {

namespace {

using FirstStepsTapHandler = Engine::Delegate<void(const DragAndDropData&)>;

// How far `phase` has come from `from` to `to`, from 0 to 1.
float FirstStepsRamp(float phase, float from, float to)
{
    // A phase of 0.17 between 0.12 and 0.22 gives 0.5. Subtracting a later ramp from an earlier
    // one gives a value that rises, holds at 1 and falls again. The two ends must differ, as their
    // difference is the divisor.
    return std::clamp((phase - from) / (to - from), 0.0F, 1.0F);
}

// Eases in and out: 0, 0.5 and 1 map to themselves, while 0.25 gives about 0.16, so movement
// starts and stops gently.
float FirstStepsSmooth(float along)
{
    return along * along * (3.0F - 2.0F * along);
}

void FirstStepsShow(const Engine::Ref<Engine::UiRect>& rect, bool shown)
{
    // An unset reference is ignored, and the state is only written when it changes, since this is
    // called every frame while a step animates.
    if (Engine::UiRect* element = rect.Get(); element != nullptr && element->GetSceneObject().IsActiveSelf() != shown) {
        element->GetSceneObject().SetActive(shown);
    }
}

} // namespace

FirstStepsGuide::FirstStepsGuide() = default;
FirstStepsGuide::~FirstStepsGuide() = default;

void FirstStepsGuide::Awake()
{
    if (LevelController* controller = _levelController.Get()) {
        if (TileDragAndDrop* input = controller->GetTileDragAndDrop().Get()) {
            input->OnTap.Add(FirstStepsTapHandler::Bind<&FirstStepsGuide::TileDragAndDrop_OnTap>(this));
            // Remembers the exact input object that was subscribed to, so OnDestroy can
            // unsubscribe from it without going through the controller again.
            _subscribed = controller->GetTileDragAndDrop();
        }
    }
}

void FirstStepsGuide::OnDestroy()
{
    if (TileDragAndDrop* input = _subscribed.Get()) {
        input->OnTap.Remove(FirstStepsTapHandler::Bind<&FirstStepsGuide::TileDragAndDrop_OnTap>(this));
    }
    _subscribed = {};
    // The tween writes into _phase through a pointer to this object, so it must not run on after
    // the object is gone.
    _loop.Kill();
}

// Gives -1 when there is no current match, which Begin reads as not ready yet.
std::int32_t FirstStepsGuide::MovesNow() const
{
    const Level* match = _matchService.IsNone() ? nullptr : _matchService->GetCurrentMatch().get();
    return match == nullptr ? -1 : match->GetMovements();
}

void FirstStepsGuide::LateUpdate()
{
    // Begin may return without starting when something is still missing, so it is called again on
    // each frame until it sets _begun.
    if (!_begun) {
        Begin();
    }
    if (_showing == FirstStep::NONE) {
        return;
    }
    // Any change from the count at the start is taken as a placement.
    const bool placed = MovesNow() != _startMoves;
    // Unscaled time keeps the goal line's limit running when the game's time scale is slowed or
    // stopped.
    _shownSeconds += Engine::Time::HasCurrent() ? Engine::Time::Current().GetUnscaledDeltaTime() : 0.0F;
    switch (_showing) {
    case FirstStep::DRAG:
        if (placed) {
            Finish();
            return;
        }
        break;
    case FirstStep::COLLECTABLE_GOAL:
    case FirstStep::BLOCK_GOAL:
        // The goal lines end at the first placement or when their time is up, whichever comes
        // first. They have nothing to animate, so both cases return here.
        if (placed || _shownSeconds >= _goalLineSeconds) {
            Finish();
        }
        return;
    // The turn step falls through to the animation. It is ended by the tap handler, and a
    // placement does not end it.
    default:
        break;
    }
    Animate();
}

void FirstStepsGuide::Begin()
{
    const LevelController* controller = _levelController.Get();
    // Each of these must exist before the step can be chosen: the mounted level names it, the
    // match gives the starting move count and the store tells whether it was shown before.
    if (controller == nullptr || controller->GetHandQueueAux() == nullptr || controller->GetMountedLevel().IsNone() ||
        MovesNow() < 0 || !Framework::KeyValueStores::HasCurrent()) {
        return;
    }
    // Set before the step is examined, so a level without a step, or with one already done, is
    // settled once and not looked at again each frame.
    _begun = true;
    _startMoves = MovesNow();
    const FirstStep step = controller->GetMountedLevel()->GetFirstStep();
    const int bit = FirstStepBit(step);
    // A negative bit means the step has nothing to record and is not shown.
    if (bit < 0 || Framework::LevelService().DidFirstStep(bit)) {
        return;
    }
    _showing = step;
    _shownSeconds = 0.0F;
    if (step == FirstStep::COLLECTABLE_GOAL || step == FirstStep::BLOCK_GOAL) {
        ShowGoalLine(step == FirstStep::COLLECTABLE_GOAL ? _collectableGoalText : _blockGoalText);
        return;
    }
    if (Engine::Application* app = Engine::Application::Current()) {
        _phase = 0.0F;
        // Linear easing keeps _phase proportional to time, so the fractions used in Animate are
        // shares of one loop. The lower limit of 0.1 seconds guards against a zero or negative
        // setting.
        _loop = app->Tweens()
                    .To(&_phase, 1.0F, std::max(_loopSeconds, 0.1F))
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1)
                    .SetLink(Engine::Ref<Engine::Object>(&GetSceneObject()));
    }
}

void FirstStepsGuide::ShowGoalLine(const Engine::Ref<Framework::StringInternationalizableValueSO>& text)
{
    Engine::TextLabel* label = _goalLine.Get();
    // With no label or text nothing appears, but the step stays active and LateUpdate still ends
    // and records it.
    if (label == nullptr || text.IsNone()) {
        return;
    }
    // The source text; the label's TranslatedText shows it in the current language.
    label->SetText(text->OriginalValue());
    label->GetSceneObject().SetActive(true);
}

void FirstStepsGuide::Finish()
{
    // Must come before _showing is reset, because the bit to save is derived from it.
    Framework::LevelService().SetDidFirstStep(FirstStepBit(_showing));
    _showing = FirstStep::NONE;
    _loop.Kill();
    // This also hides the ghost tile, which is then destroyed below.
    ShowFinger(false);
    FirstStepsShow(_turnArrow, false);
    if (TileController* ghost = _ghost.Get()) {
        // The ghost is a copy this guide made, so the guide has to remove it. The reference is
        // cleared afterwards so that nothing uses the destroyed tile.
        ghost->GetSceneObject().GetScene()->Destroy(ghost->GetSceneObject());
    }
    _ghost = {};
    if (Engine::TextLabel* label = _goalLine.Get()) {
        label->GetSceneObject().SetActive(false);
    }
}

// Taps count only during the turn step and only when they hit a tile; a tap on empty space leaves
// the hint running.
void FirstStepsGuide::TileDragAndDrop_OnTap(const DragAndDropData& dragMovement)
{
    // A tap on a live tile turns it.
    if (_showing == FirstStep::TURN && !dragMovement.selected.IsNone()) {
        Finish();
    }
}

// The animation gives way once the level has ended or while the player holds a tile, so it does
// not cover what they are doing. The step itself stays active and reappears when the tile is let
// go.
bool FirstStepsGuide::ShouldStepAside() const
{
    if (!_gate.IsNone() && _gate->HasEnded()) {
        return true;
    }
    const TileDragAndDrop* input = _subscribed.Get();
    return input != nullptr && !input->GetSelected().IsNone();
}

// Skips empty hand places. Returns null when no tile is left, which Animate answers by hiding the
// turn hint.
TileController* FirstStepsGuide::FirstHandTile() const
{
    for (const Engine::Ref<TileController>& tile : _levelController->GetLevelHand()->GetHandTiles()) {
        if (TileController* live = tile.Get()) {
            return live;
        }
    }
    return nullptr;
}

bool FirstStepsGuide::FindDragTarget()
{
    // The target is chosen once and kept, so the hint does not jump to another tile between
    // frames.
    if (!_dragTile.IsNone()) {
        return true;
    }
    const HintSearch* search = _hint.IsNone() ? nullptr : _hint->GetSearch();
    // Until the search has found a line this returns false and Animate asks again next frame, so
    // the drag hint can appear late.
    if (search == nullptr || search->GetStatus() != HintSearch::Status::Found || search->Line().empty()) {
        return false;
    }
    // The first placement of a winning line, when it needs no turn: the drag alone makes it.
    const LevelSolutionPlacement& first = search->Line().front();
    const auto& tiles = _levelController->GetLevelHand()->GetHandTiles();
    // A negative hand spot turns into a very large index here and is caught by the size test that
    // follows.
    const auto spot = static_cast<std::size_t>(first.handSpot);
    // Taps that add up to whole rounds leave the tile as it was, so they count as no turn.
    // Otherwise a drag alone would show the wrong orientation, and no hint is given.
    if (first.taps % LevelSolutionPlacement::TurnsPerRound != 0 || spot >= tiles.size() || tiles[spot].IsNone() ||
        _levelController->GetBoardParent().Get() == nullptr) {
        return false;
    }
    _dragTile = tiles[spot];
    _dragCell = _levelController->CellPosition(first.column, first.row);
    return true;
}

// Draws one frame of the drag or turn hint from _phase alone, so a repeated loop looks the same
// each time. Cases where nothing can be shown hide the visuals but do not end the step.
void FirstStepsGuide::Animate()
{
    const LevelController& controller = *_levelController;
    TileDragAndDrop* input = controller.GetTileDragAndDrop().Get();
    if (ShouldStepAside() || input == nullptr || controller.GetLevelHand().IsNone()) {
        ShowFinger(false);
        FirstStepsShow(_turnArrow, false);
        return;
    }
    if (_showing == FirstStep::DRAG) {
        if (!FindDragTarget()) {
            ShowFinger(false);
            return;
        }
        // The copy rises a little on its way, as a carried tile does, and lands on the cell.
        const glm::vec3 from = _dragTile->GetTransform().GetPosition();
        // In the drag loop the finger fades in until 0.12, presses until 0.22, carries until 0.72,
        // lifts until 0.82 and fades out from 0.86. At 0.47 the press is 1 and the way is half
        // done, which puts the tile at the top of its 0.5 high arc.
        const float press = FirstStepsRamp(_phase, 0.12F, 0.22F) - FirstStepsRamp(_phase, 0.72F, 0.82F);
        const float alpha = FirstStepsRamp(_phase, 0.0F, 0.12F) - FirstStepsRamp(_phase, 0.86F, 1.0F);
        const float along = FirstStepsSmooth(FirstStepsRamp(_phase, 0.22F, 0.72F));
        const glm::vec3 carried =
            from + (_dragCell - from) * along + glm::vec3(0.0F, 0.5F * std::sin(along * 3.14159265F), 0.0F);
        // The copy is visible only between the fades, so it does not appear before the finger does
        // or stay behind when the loop restarts.
        PlaceGhost(carried, _phase >= 0.12F && _phase < 0.86F);
        if (TileController* ghost = _ghost.Get()) {
            // From its size in the hand to the board's: one block a cell.
            const glm::vec3 inHand = _dragTile->GetTransform().GetLossyScale();
            // A tile at scale 0.6 in the hand is 0.8 halfway and 1 on arrival. The ghost has no
            // parent, so its local scale is also its scale in the world.
            ghost->GetTransform().SetLocalScale(inHand + (glm::vec3(1.0F) - inHand) * along);
        }
        ShowFinger(true);
        // The finger follows the carried point and shrinks to 0.85 while pressed.
        PlaceFinger(Engine::Camera::MainScreenPoint(carried), 1.0F - 0.15F * press, alpha);
        return;
    }
    const TileController* tile = FirstHandTile();
    if (tile == nullptr) {
        ShowFinger(false);
        FirstStepsShow(_turnArrow, false);
        return;
    }
    const glm::vec2 at = Engine::Camera::MainScreenPoint(tile->GetTransform().GetPosition());
    // The finger is fully down from 0.35 to 0.45 and up again at 0.55, a short press that reads as
    // a tap.
    const float press = FirstStepsRamp(_phase, 0.25F, 0.35F) - FirstStepsRamp(_phase, 0.45F, 0.55F);
    ShowFinger(true);
    PlaceFinger(at, 1.0F - 0.15F * press, FirstStepsRamp(_phase, 0.0F, 0.2F));
    // The arrow stays visible through the whole loop. Its scale peaks at 1.1 when the phase is 0.6
    // and is back to 1 at the end, so the loop restarts without a jump.
    FirstStepsShow(_turnArrow, true);
    // The arrow swells as the finger lifts: the tap is what turns the tile.
    PlaceArrow(at, 1.0F + 0.1F * FirstStepsRamp(_phase, 0.45F, 0.6F) * (1.0F - FirstStepsRamp(_phase, 0.6F, 1.0F)));
}

void FirstStepsGuide::ShowFinger(bool shown)
{
    FirstStepsShow(_finger, shown);
    // Hiding the finger hides the ghost with it. The zero position is not used, as PlaceGhost
    // moves the tile only when showing it.
    if (!shown) {
        PlaceGhost(glm::vec3(0.0F), false);
    }
}

void FirstStepsGuide::PlaceGhost(const glm::vec3& world, bool shown)
{
    // The copy is made the first time it has to be shown and then reused by later loops. A request
    // to hide never creates one.
    if (_ghost.IsNone() && shown && !_dragTile.IsNone()) {
        Engine::SceneObject& original = _dragTile->GetSceneObject();
        // A root of its own, so the hand's children stay its tiles.
        Engine::SceneObject& copy = original.GetScene()->Instantiate(original);
        copy.SetName("First Steps Ghost Tile");
        // Outside the hand the copy no longer gets its parent's rotation, so the original's world
        // rotation is set on it directly.
        copy.GetTransform().SetRotation(original.GetTransform().GetRotation());
        _ghost = Engine::Ref<TileController>(copy.GetComponent<TileController>());
        if (TileController* ghost = _ghost.Get()) {
            ghost->SetCarried(true);
        }
    }
    TileController* ghost = _ghost.Get();
    if (ghost == nullptr) {
        return;
    }
    if (ghost->GetSceneObject().IsActiveSelf() != shown) {
        ghost->GetSceneObject().SetActive(shown);
    }
    if (shown) {
        ghost->GetTransform().SetPosition(world);
    }
}

void FirstStepsGuide::PlaceFinger(const glm::vec2& pixels, float scale, float alpha)
{
    if (_finger.IsNone()) {
        return;
    }
    Engine::UiRect& finger = *_finger;
    // The screen point is in pixels and the anchored position in interface units: with a scale
    // factor of 2, pixel 600 becomes 300.
    finger.SetAnchoredPosition(pixels / finger.GetScaleFactor());
    finger.GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0F));
    if (Engine::Image* image = finger.GetSceneObject().GetComponent<Engine::Image>()) {
        // Only the opacity is replaced, so the image keeps the colour it was authored with.
        glm::vec4 color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

// Uses the same pixel conversion as PlaceFinger, so the arrow and the finger meet at the same
// point on the tile.
void FirstStepsGuide::PlaceArrow(const glm::vec2& pixels, float scale)
{
    if (Engine::UiRect* arrow = _turnArrow.Get()) {
        arrow->SetAnchoredPosition(pixels / arrow->GetScaleFactor());
        arrow->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0F));
    }
}

// Covers the references and timings that are set from outside. State such as _phase, _ghost and
// _showing is left out, as it is worked out while the level runs.
void FirstStepsGuide::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<FirstStepsGuide, Engine::Component>("FirstStepsGuide")
        .Field("_levelController", &FirstStepsGuide::_levelController)
        .Field("_hint", &FirstStepsGuide::_hint)
        .Field("_gate", &FirstStepsGuide::_gate)
        .Field("_matchService", &FirstStepsGuide::_matchService)
        .Field("_finger", &FirstStepsGuide::_finger)
        .Field("_turnArrow", &FirstStepsGuide::_turnArrow)
        .Field("_goalLine", &FirstStepsGuide::_goalLine)
        .Field("_collectableGoalText", &FirstStepsGuide::_collectableGoalText)
        .Field("_blockGoalText", &FirstStepsGuide::_blockGoalText)
        .Field("_loopSeconds", &FirstStepsGuide::_loopSeconds)
        .Field("_goalLineSeconds", &FirstStepsGuide::_goalLineSeconds);
}

} // namespace Tarnwick::Game

/*
 * Shows a goal's icon and count, and holds back a change of the count until copies of a hidden
 * icon have flown from the board to the item. A result enters through SetCurrent, which either
 * writes the counter directly or hands over to Fly. Fly joins one FlyIcon sequence per position
 * and writes the counter when the joined sequence completes. Each icon is borrowed from the pool
 * when its flight is built and given back when that flight completes. The pool and the camera are
 * looked up on demand, so a result can be played even if Awake has not run.
 */
#include "game/ui/GoalUIItem.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "framework/tools/NumberToString.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/goals/ColorBlockGoal.h"
#include "game/goals/Goal.h"
#include "game/goals/GoalEntryEvaluationResult.h"
#include "game/goals/GoalEvaluationState.h"

#include <cmath>
#include <string>

namespace Tarnwick::Game {

namespace {

using Framework::NumberToString;

// The display colour of a colour goal's colour; white for every other goal.
glm::vec4 TintOf(const Goal& goal)
{
    const auto* colorGoal = dynamic_cast<const ColorBlockGoal*>(&goal);
    // A colour goal whose colour is not set is drawn white too, rather than reaching through an
    // empty reference.
    if (colorGoal == nullptr || colorGoal->GetColorTarget().IsNone()) {
        return glm::vec4(1.0f);
    }
    return colorGoal->GetColorTarget()->GetColor();
}

void Show(Engine::Image* image, const Goal& goal)
{
    if (image != nullptr) {
        image->SetSprite(goal.GetIcon());
        image->SetColor(TintOf(goal));
    }
}

// Puts the icon's pivot on the screen point by moving its anchored position: the item-local point
// of the icon's rectangle that lies under the screen point.
void PlaceAt(Engine::UiRect& rect, const glm::vec3& screenPoint)
{
    const Engine::PixelRect layout = rect.GetLayoutRect();
    const glm::vec2 pivotPoint = layout.min + layout.size * rect.GetPivot();
    // The layout is in screen pixels, so the distance is divided by the scale factor to get
    // anchored units. With a layout at (100, 50) of size (40, 40) and pivot (0.5, 0.5), the pivot
    // lies at (120, 70); for screen point (320, 170) and factor 2 the offset is (200, 100) / 2 =
    // (100, 50). The point's depth is dropped.
    const glm::vec2 offset = (glm::vec2(screenPoint) - pivotPoint) / rect.GetScaleFactor();
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + offset);
}

// A tween moving the icon's anchored position to (0, 0), the item-local point its anchors pick.
Engine::Tween MoveHome(Engine::TweenManager& tweens, const Engine::Ref<Engine::UiRect>& rect, float duration)
{
    // Both lambdas hold the reference and test it on each call, because the icon can be destroyed
    // while the tween is still running.
    Engine::Tween move = tweens.To<glm::vec2>(
        [rect] { return rect.IsNone() ? glm::vec2(0.0f) : rect->GetAnchoredPosition(); },
        [rect](const glm::vec2& position) {
            if (!rect.IsNone()) {
                rect->SetAnchoredPosition(position);
            }
        },
        glm::vec2(0.0f), duration);
    return move.SetLink(Engine::Ref<Engine::Object>(rect));
}

void EaseBy(Engine::Tween& tween, const Engine::AnimationCurve& curve)
{
    if (!curve.IsEmpty()) {
        tween.SetEase(Engine::Easing(curve));
    }
}

} // namespace

GoalUIItem::GoalUIItem() = default;
GoalUIItem::~GoalUIItem() = default;

void GoalUIItem::Awake()
{
    // Preparing both here is only a head start: SetCurrent asks for them again before a flight,
    // and a pool or camera already found is kept.
    EnsurePool();
    FindCamera();
}

void GoalUIItem::Setup(std::shared_ptr<Goal> goal)
{
    if (goal == nullptr) {
        ReportFault("Setup was given no goal; the item is left as it was");
        return;
    }
    _goal = std::move(goal);
    Show(_icon.Get(), *_goal);
    if (Engine::Image* particle = _activeParticle.Get()) {
        Show(particle, *_goal);
        // The template is never flown itself, only copied, so it stays hidden; the pool's onGet
        // activates each copy it hands out.
        particle->GetSceneObject().SetActive(false);
    }
    if (Engine::TextLabel* text = _currentAmountText.Get()) {
        // Written directly and not through SetCurrent, so setting up invokes no callbacks. A goal
        // with target 0 would otherwise count as completed here, since 0 >= 0.
        text->SetText("0/" + NumberToString::GetNumberString(_goal->GetTarget()));
    }
}

void GoalUIItem::SetCurrent(const GoalEntryEvaluationResult& goalResult)
{
    int target = 0;
    if (!TryGetTarget(goalResult, target)) {
        return;
    }
    const int current = goalResult.goalEvaluation.ResultValue;
    if (goalResult.goalEvaluation.Positions.empty()) {
        SetCurrent(current, target);
        return;
    }
    EnsurePool();
    Engine::Camera* camera = FindCamera();
    if (_pool == nullptr || camera == nullptr) {
        ReportFault(std::string("a result with positions arrived, but the item has no ") +
                    (_pool == nullptr ? "flying-icon template (_activeParticle)" : "camera") +
                    "; the counter is updated at once");
        SetCurrent(current, target);
        return;
    }
    if (Engine::TweenManager* tweens = FindTweens()) {
        Fly(*tweens, goalResult, *camera, target);
        return;
    }
    // No clock to play on: the flights run through at once.
    Engine::TweenManager atOnce;
    Fly(atOnce, goalResult, *camera, target);
    // Completing the flights here runs their callbacks before the local manager goes out of scope:
    // the icons return to the pool and the counter is written before this method returns.
    atOnce.KillAll(true);
}

void GoalUIItem::SetCurrent(int current, int target)
{
    if (Engine::TextLabel* text = _currentAmountText.Get()) {
        text->SetText(NumberToString::GetNumberString(current) + "/" + NumberToString::GetNumberString(target));
    }
    _onUpdate.Invoke();
    // No earlier completion is remembered, so _onCompleted is invoked on each call at or above the
    // target: 5 of 5 followed by 6 of 5 invokes it twice.
    if (current >= target) {
        _onCompleted.Invoke();
    }
}

void GoalUIItem::SetCurrent(const GoalEvaluationState& state)
{
    SetCurrent(state.GetCurrentValue(), state.GetTargetValue());
}

void GoalUIItem::Fly(Engine::TweenManager& tweens, const GoalEntryEvaluationResult& goalResult, Engine::Camera& camera,
                     int target)
{
    Engine::Sequence flights = tweens.CreateSequence();
    for (const glm::vec3& position : goalResult.goalEvaluation.Positions) {
        // Joined flights run side by side. With StartDelay 0.2 and Duration 0.5, three icons take
        // 0.2 + 0.5 + 0.5 = 1.2 seconds together, not 3.6. An icon that could not be had adds an
        // empty sequence, so the counter is still updated.
        flights.Join(FlyIcon(tweens, position, camera));
    }
    // The flights call back into this item: once it is destroyed they stop.
    flights.SetLink(Engine::Ref<Engine::Object>(this));
    // The numbers are captured by value because goalResult is only a reference and may be gone
    // when the last icon arrives.
    const int current = goalResult.goalEvaluation.ResultValue;
    flights.OnComplete([this, current, target] { SetCurrent(current, target); });
}

Engine::Sequence GoalUIItem::FlyIcon(Engine::TweenManager& tweens, const glm::vec3& world, Engine::Camera& camera)
{
    Engine::Sequence flight = tweens.CreateSequence();
    const Engine::Ref<Engine::SceneObject> icon = _pool->Get();
    if (icon.IsNone()) {
        ReportFault("no flying icon could be made (the template is gone); that icon is left out");
        return flight;
    }
    Engine::Transform& transform = icon->GetTransform();
    const Engine::Ref<Engine::UiRect> rect(icon->GetComponent<Engine::UiRect>());
    if (!rect.IsNone()) {
        // The starting point is fixed now, before StartDelay has passed, so a camera that moves
        // later does not shift it. An icon without a UiRect skips this and the move, but still
        // grows and shrinks.
        PlaceAt(*rect, camera.WorldToScreenPoint(world));
    }
    const float duration = UsableSeconds(_particleAnimation.Duration, "Duration");
    Engine::Tween scaleUp = Engine::TransformTweens::ScaleFrom(tweens, transform, glm::vec3(0.0f), duration);
    EaseBy(scaleUp, _particleAnimation.ScaleUpCurve);
    Engine::Tween scaleDown = Engine::TransformTweens::Scale(tweens, transform, glm::vec3(0.0f), duration);
    EaseBy(scaleDown, _particleAnimation.ScaleDownCurve);
    flight.AppendInterval(UsableSeconds(_particleAnimation.StartDelay, "StartDelay"));
    flight.Append(scaleUp);
    flight.Append(scaleDown);
    if (!rect.IsNone()) {
        Engine::Tween move = MoveHome(tweens, rect, duration);
        EaseBy(move, _particleAnimation.MovementCurve);
        // Must follow the append of scaleDown: a joined tween starts together with the last one
        // appended. With StartDelay 0.2 and Duration 0.5 the icon grows from 0.2 to 0.7 seconds,
        // then shrinks and moves from 0.7 to 1.2.
        flight.Join(move);
    }
    flight.SetLink(Engine::Ref<Engine::Object>(this));
    flight.OnComplete([this, icon] {
        // An icon destroyed during its flight is not given back.
        if (_pool != nullptr && !icon.IsNone()) {
            _pool->Release(icon);
        }
    });
    return flight;
}

void GoalUIItem::EnsurePool()
{
    // The pool is built once. A template replaced later needs no new pool, because CreateIcon and
    // TakeLook read _activeParticle each time they run.
    if (_pool != nullptr || _activeParticle.IsNone()) {
        return;
    }
    IconPool::Settings settings;
    // The callbacks may hold this item's address because the item owns the pool that stores them.
    settings.create = [this] { return CreateIcon(); };
    settings.onGet = [this](Engine::Ref<Engine::SceneObject>& icon) {
        TakeLook(*icon);
        // A finished flight leaves its icon at scale 0. Without this reset a reused icon would
        // have no full size for the scale-up to reach.
        icon->GetTransform().SetLocalScale(glm::vec3(1.0f));
        icon->SetActive(true);
    };
    settings.onRelease = [](Engine::Ref<Engine::SceneObject>& icon) { icon->SetActive(false); };
    // Scene objects can be destroyed while the pool still refers to them; this test lets it tell
    // such icons apart.
    settings.isGone = [](const Engine::Ref<Engine::SceneObject>& icon) { return icon.IsNone(); };
    settings.collectionCheck = true;
    settings.defaultCapacity = PoolCapacity;
    settings.maxSize = PoolMaxSize;
    _pool = std::make_unique<IconPool>(std::move(settings));
}

Engine::Ref<Engine::SceneObject> GoalUIItem::CreateIcon()
{
    Engine::Image* particle = _activeParticle.Get();
    Engine::Scene* scene = GetScene();
    // The empty reference is passed back as the sign of failure, which FlyIcon tests for and
    // reports.
    if (particle == nullptr || scene == nullptr || !scene->IsRunning()) {
        return {};
    }
    return Engine::Ref<Engine::SceneObject>(&scene->Instantiate(particle->GetSceneObject(), &GetTransform()));
}

void GoalUIItem::TakeLook(Engine::SceneObject& icon) const
{
    const Engine::Image* particle = _activeParticle.Get();
    Engine::Image* image = icon.GetComponent<Engine::Image>();
    if (particle != nullptr && image != nullptr) {
        image->SetSprite(particle->GetSprite());
        image->SetColor(particle->GetColor());
    }
}

Engine::Camera* GoalUIItem::FindCamera()
{
    // A failed lookup leaves _camera empty, so the next call tries again and can pick up a main
    // camera that appeared in the meantime.
    if (_camera.IsNone()) {
        _camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    }
    return _camera.Get();
}

Engine::TweenManager* GoalUIItem::FindTweens() const
{
    if (_tweens != nullptr) {
        return _tweens;
    }
    Engine::Application* application = Engine::Application::Current();
    // The application's manager is not stored in _tweens, so each result asks for the one that is
    // current.
    return application == nullptr ? nullptr : &application->Tweens();
}

bool GoalUIItem::TryGetTarget(const GoalEntryEvaluationResult& goalResult, int& target) const
{
    const Goal* goal = goalResult.goal != nullptr ? goalResult.goal.get() : _goal.get();
    if (goal == nullptr) {
        ReportFault("a result without a goal reached an item that was never set up; it is ignored");
        return false;
    }
    target = goal->GetTarget();
    return true;
}

float GoalUIItem::UsableSeconds(float seconds, std::string_view field) const
{
    // Rejects infinity as well as NaN: -0.5 and NaN both become 0 and are reported, while a plain
    // 0 passes silently.
    if (std::isfinite(seconds) && seconds >= 0.0f) {
        return seconds;
    }
    ReportFault("_particleAnimation." + std::string(field) + " is " + std::to_string(seconds) +
                " seconds; a time must be a finite number, 0 or more, so 0 is used");
    return 0.0f;
}

void GoalUIItem::ReportFault(std::string_view what) const
{
    Engine::DebugLog::LogError("GoalUIItem on \"" + GetObjectName() + "\": " + std::string(what));
}

void GoalUIItem::Register(Engine::TypeRegistry& registry)
{
    // _camera may be left unset in content, since FindCamera then fills it with the main camera.
    registry.RegisterObject<GoalUIItem, Engine::Component>("GoalUIItem")
        .Field("_icon", &GoalUIItem::_icon)
        .Field("_currentAmountText", &GoalUIItem::_currentAmountText)
        .Field("_camera", &GoalUIItem::_camera)
        .Field("_activeParticle", &GoalUIItem::_activeParticle)
        .Field("_particleAnimation", &GoalUIItem::_particleAnimation)
        .Field("_onUpdate", &GoalUIItem::_onUpdate)
        .Field("_onCompleted", &GoalUIItem::_onCompleted);
}

} // namespace Tarnwick::Game

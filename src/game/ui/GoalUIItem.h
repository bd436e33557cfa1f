#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/util/ObjectPool.h"
#include "game/ui/GoalUIItem.Animation.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>

namespace Tarnwick::Engine {
class Camera;
class Image;
class SceneObject;
class Sequence;
class TextLabel;
class TweenManager;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class Goal;
class GoalEvaluationState;
struct GoalEntryEvaluationResult;

// One goal on the gameplay screen: the goal's icon and a counter "current/target".
//
// When a match stage advances the goal, one copy of the flying-icon template (_activeParticle, a
// hidden child image) flies from each counted item's place on the board to this item, and the
// counter changes once every icon of that result has arrived. The icons are UI elements, children
// of this item: an icon starts where the board position lies on the screen as _camera sees it,
// and flies to anchored position (0, 0), the point its anchors pick in this item's rectangle. So
// the template's anchors decide where the icons land (on the goal icon, say).
//
// The icons come from the item's own pool, created when the item is created (or at the first
// flight, if the item was set up before it was ever active): a new icon is a copy of the template
// under this item, one handed out takes the template's sprite and tint and is shown at scale 1,
// one given back is hidden.
//
// Faults are reported to the debug log, never thrown: a result with positions reaching an item
// without a template, or with no camera to see the board through, updates the counter at once; a
// missing icon image or counter text is left out.
class GoalUIItem final : public Engine::Component {
public:
    using Animation = GoalUIItemAnimation;
    using IconPool = Engine::ObjectPool<Engine::Ref<Engine::SceneObject>>;

    static constexpr std::size_t PoolCapacity = 10;
    static constexpr std::size_t PoolMaxSize = 10000;

    GoalUIItem();
    ~GoalUIItem() override;

    const Engine::Ref<Engine::Image>& GetIcon() const { return _icon; }
    void SetIcon(Engine::Ref<Engine::Image> icon) { _icon = std::move(icon); }
    const Engine::Ref<Engine::TextLabel>& GetCurrentAmountText() const { return _currentAmountText; }
    void SetCurrentAmountText(Engine::Ref<Engine::TextLabel> text) { _currentAmountText = std::move(text); }
    const Engine::Ref<Engine::Camera>& GetCamera() const { return _camera; }
    void SetCamera(Engine::Ref<Engine::Camera> camera) { _camera = std::move(camera); }
    const Engine::Ref<Engine::Image>& GetActiveParticle() const { return _activeParticle; }
    void SetActiveParticle(Engine::Ref<Engine::Image> particle) { _activeParticle = std::move(particle); }
    const Animation& GetParticleAnimation() const { return _particleAnimation; }
    void SetParticleAnimation(Animation animation) { _particleAnimation = std::move(animation); }

    Engine::BindableCallbackList<>& GetOnUpdate() { return _onUpdate; }
    Engine::BindableCallbackList<>& GetOnCompleted() { return _onCompleted; }

    // Shows the goal: its icon, the counter "0/<target>", and the icon on the (hidden) flying-icon
    // template. A colour goal tints both images with its colour's display colour; any other goal
    // leaves them white. A none goal changes nothing and is reported.
    void Setup(std::shared_ptr<Goal> goal);

    // Plays the result: with no positions the counter shows the result at once; otherwise one icon
    // flies from each position and the counter shows the result when the last has arrived. The
    // target is the result's goal's, or the set-up goal's when the result names none.
    void SetCurrent(const GoalEntryEvaluationResult& goalResult);
    // The counter becomes "<current>/<target>"; _onUpdate is invoked, then _onCompleted when
    // current >= target.
    void SetCurrent(int current, int target);
    void SetCurrent(const GoalEvaluationState& state);

    // The flying-icon pool; none without a template.
    const IconPool* GetPool() const { return _pool.get(); }

    // The tween manager that plays the flights. None (the default, and what a clone starts with)
    // means the running application's; with neither, a flight plays through at once. The manager
    // must outlive the flights it plays.
    void SetTweenManager(Engine::TweenManager* tweens) { _tweens = tweens; }

    // Registers "GoalUIItem" with its seven fields.
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    // Creates the pool when there is a template and no pool yet.
    void EnsurePool();
    Engine::Ref<Engine::SceneObject> CreateIcon();
    // The template's sprite and tint, which Setup may have changed since the icon was made.
    void TakeLook(Engine::SceneObject& icon) const;
    // The camera to see the board through: _camera, else the main camera (kept from then on).
    Engine::Camera* FindCamera();
    Engine::TweenManager* FindTweens() const;

    // Builds the flights of one result on `tweens`, ending with the counter update.
    void Fly(Engine::TweenManager& tweens, const GoalEntryEvaluationResult& goalResult, Engine::Camera& camera,
             int target);
    // One icon's flight from the screen point of `world`, giving the icon back at its end; an
    // empty sequence when no icon can be had.
    Engine::Sequence FlyIcon(Engine::TweenManager& tweens, const glm::vec3& world, Engine::Camera& camera);
    // The target of the result: its goal's, or the set-up goal's.
    bool TryGetTarget(const GoalEntryEvaluationResult& goalResult, int& target) const;
    float UsableSeconds(float seconds, std::string_view field) const;
    void ReportFault(std::string_view what) const;

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::TextLabel> _currentAmountText;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Image> _activeParticle;
    Animation _particleAnimation;
    Engine::BindableCallbackList<> _onUpdate;
    Engine::BindableCallbackList<> _onCompleted;

    // Run-time only, never serialised.
    std::unique_ptr<IconPool> _pool;
    std::shared_ptr<Goal> _goal;
    Engine::TweenManager* _tweens = nullptr;
};

} // namespace Tarnwick::Game

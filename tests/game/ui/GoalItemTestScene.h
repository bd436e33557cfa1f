#pragma once

#include "engine/core/Ref.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "game/board/ItemTestScene.h"
#include "game/goals/BlockGoal.h"
#include "game/goals/ColorBlockGoal.h"
#include "game/goals/GoalEntryEvaluationResult.h"
#include "game/goals/MatchGoal.h"
#include "game/ui/GameplayUiTypes.h"
#include "game/ui/GoalUIItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {

// A running scene with a UI canvas, a main camera looking at the board from above, a goal item
// template built in code as content builds one (icon, counter, hidden flying icon), a clock the
// test moves, and a log of the item's two callback lists.
class GoalItemTestScene : public ItemTestScene {
protected:
    static constexpr float startDelay = 0.05f;
    static constexpr float duration = 0.1f;
    static constexpr float flight = startDelay + 2.0f * duration;

    static void SetUpTestSuite()
    {
        ItemTestScene::SetUpTestSuite();
        RegisterGameplayUiTypes();
    }

    void SetUp() override
    {
        Engine::SceneObject& cameraObject = NewObject("Camera", glm::vec3(2.0f, 10.0f, 2.0f));
        cameraObject.GetTransform().SetEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        camera = cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetMain(true);
        canvas = &NewObject("Canvas");
        canvas->AddComponent<Engine::UiCanvas>();
        icon = NewSprite("goal icon");
    }

    // The item template: "GoalItem" (200 x 100, top centre of the screen) with "Icon", "Counter"
    // and the hidden "Flying" icon (anchored on the icon's centre) as children.
    Engine::SceneObject& BuildItemTemplate()
    {
        Engine::SceneObject& root = UiObject("GoalItem", nullptr, glm::vec2(0.5f, 1.0f), glm::vec2(200.0f, 100.0f));
        root.GetComponent<Engine::UiRect>()->SetAnchoredPosition(glm::vec2(0.0f, -100.0f));
        auto* item = root.AddComponent<GoalUIItem>();
        auto* iconImage = UiObject("Icon", &root, glm::vec2(0.25f, 0.5f), glm::vec2(80.0f)).AddComponent<Engine::Image>();
        auto* counter =
            UiObject("Counter", &root, glm::vec2(0.75f, 0.5f), glm::vec2(100.0f, 80.0f)).AddComponent<Engine::TextLabel>();
        Engine::SceneObject& flying = UiObject("Flying", &root, glm::vec2(0.25f, 0.5f), glm::vec2(60.0f));
        auto* particle = flying.AddComponent<Engine::Image>();
        flying.SetActive(false);
        item->SetIcon(Engine::Ref<Engine::Image>(iconImage));
        item->SetCurrentAmountText(Engine::Ref<Engine::TextLabel>(counter));
        item->SetActiveParticle(Engine::Ref<Engine::Image>(particle));
        GoalUIItem::Animation animation;
        animation.ScaleUpCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        animation.ScaleDownCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        animation.MovementCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        animation.Duration = duration;
        animation.StartDelay = startDelay;
        item->SetParticleAnimation(animation);
        return root;
    }

    // A copy of the template under the canvas, playing on the test's clock and recorded.
    GoalUIItem& NewItem()
    {
        Engine::SceneObject& copy = scene.Instantiate(BuildItemTemplate(), &canvas->GetTransform());
        GoalUIItem& item = *copy.GetComponent<GoalUIItem>();
        item.SetTweenManager(&tweens);
        Record(item);
        return item;
    }

    void Record(GoalUIItem& item)
    {
        item.GetOnUpdate().AddListener([this] { log.push_back("update"); });
        item.GetOnCompleted().AddListener([this] { log.push_back("completed"); });
    }

    // A result of the goal from `initial` to `result`, with one position per counted item.
    static GoalEntryEvaluationResult Result(std::shared_ptr<Goal> goal, int initial, int result,
                                            std::vector<glm::vec3> positions = {})
    {
        GoalEntryEvaluationResult entry;
        entry.goal = std::move(goal);
        entry.goalEvaluation.InitialValue = static_cast<std::uint8_t>(initial);
        entry.goalEvaluation.ResultValue = static_cast<std::uint8_t>(result);
        entry.goalEvaluation.Positions = std::move(positions);
        entry.changed = initial != result;
        return entry;
    }

    std::shared_ptr<Goal> NewBlockGoal(int target) { return std::make_shared<BlockGoal>(icon, target); }

    void Advance(float seconds) { tweens.Tick(seconds, seconds); }

    static std::string TextOf(const GoalUIItem& item) { return item.GetCurrentAmountText()->GetText(); }

    // The flying icons the item has made (its children called "Flying" other than the template).
    static std::vector<Engine::SceneObject*> FlyingIcons(const GoalUIItem& item)
    {
        std::vector<Engine::SceneObject*> icons;
        const Engine::SceneObject* particle = &item.GetActiveParticle()->GetSceneObject();
        for (Engine::Transform* child : item.GetTransform().Children()) {
            if (child->GetSceneObject().GetName() == "Flying" && &child->GetSceneObject() != particle) {
                icons.push_back(&child->GetSceneObject());
            }
        }
        return icons;
    }

    static glm::vec2 PivotPoint(const Engine::SceneObject& icon)
    {
        const Engine::UiRect& rect = *icon.GetComponent<Engine::UiRect>();
        const Engine::PixelRect layout = rect.GetLayoutRect();
        return layout.min + layout.size * rect.GetPivot();
    }

    Engine::Ref<Engine::Sprite> NewSprite(const std::string& name)
    {
        auto sprite = Keep(std::make_shared<Engine::Sprite>());
        sprite->SetName(name);
        return Engine::Ref<Engine::Sprite>(sprite);
    }

    Engine::Scene templates{"templates", Engine::Scene::Mode::Template};
    Engine::TweenManager tweens;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* canvas = nullptr;
    Engine::Ref<Engine::Sprite> icon;
    std::vector<std::string> log;
    Engine::LogCapture errors;

private:
    // A template object with a UiRect pinned at `anchor` of its parent, of `size` reference units.
    Engine::SceneObject& UiObject(const std::string& name, Engine::SceneObject* parent, glm::vec2 anchor, glm::vec2 size)
    {
        Engine::SceneObject& object = templates.CreateObject(name);
        if (parent != nullptr) {
            object.GetTransform().SetParent(&parent->GetTransform(), false);
        }
        auto* rect = object.AddComponent<Engine::UiRect>();
        rect->SetAnchors(anchor, anchor);
        rect->SetSizeDelta(size);
        return object;
    }
};

} // namespace Tarnwick::Game::Testing

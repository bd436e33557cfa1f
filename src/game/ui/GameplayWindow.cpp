/*
 * Turns a level description or a list of goal sets into a moves text and a row of goal items, then
 * passes match results on to those items. Awake and SetLevel both end in SetGoals, which fills two
 * lists that share an index: Evaluate relies on the goal and the item at one position belonging
 * together. An item that cannot be made leaves an empty reference in its slot, so the lists keep
 * the same length.
 */
#include "game/ui/GameplayWindow.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextLabel.h"
#include "framework/tools/NumberToString.h"
#include "game/goals/Goal.h"
#include "game/goals/GoalEntryEvaluationResult.h"
#include "game/level/LevelPrototype.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/levelsource/LevelCreatedEventData.h"
#include "game/turn/MatchEvaluation.h"
#include "game/turn/MatchEvaluationEventData.h"
#include "game/ui/GoalUIItem.h"

#include <string>

namespace Tarnwick::Game {

GameplayWindow::GameplayWindow() = default;
GameplayWindow::~GameplayWindow() = default;

void GameplayWindow::Awake()
{
    // With no goal sets the window returns before SetGoals, which would otherwise replace any
    // goals already shown with an empty list.
    if (_goalsSet.empty()) {
        return;
    }
    std::vector<std::shared_ptr<Goal>> goals;
    goals.reserve(_goalsSet.size());
    for (std::size_t index = 0; index < _goalsSet.size(); ++index) {
        std::shared_ptr<Goal> goal = _goalsSet[index].CreateGoal();
        // A skipped set moves the later goals forward: with three sets and no asset in the second,
        // the third set's goal lands at index 1.
        if (goal == nullptr) {
            ReportFault("_goalsSet[" + std::to_string(index) + "].GoalPrototype is not set; that goal is left out");
            continue;
        }
        goals.push_back(std::move(goal));
    }
    SetGoals(goals);
}

void GameplayWindow::SetLevel(const Engine::Ref<LevelPrototypeSO>& level)
{
    if (level.IsNone()) {
        ReportFault("SetLevel was given no level; the window is left as it was");
        return;
    }
    // Moves and goals are both read from this one description. SetGoals takes shared ownership of
    // the goals, so they outlive it.
    const LevelPrototype prototype = level->GetLevelPrototype();
    SetMoves(prototype.movements);
    SetGoals(prototype.Goals());
}

void GameplayWindow::SetMoves(int moves)
{
    Engine::TextLabel* text = _movementsText.Get();
    if (text == nullptr) {
        ReportFault("_movementsText is not set; the moves (" + std::to_string(moves) + ") are not shown");
        return;
    }
    text->SetText(Framework::NumberToString::GetNumberString(moves));
}

void GameplayWindow::SetGoals(std::span<const std::shared_ptr<Goal>> goals)
{
    _goals.assign(goals.begin(), goals.end());
    // Every slot starts empty, so the list has its full length before the first item is made.
    _goalUIItems.assign(_goals.size(), Engine::Ref<GoalUIItem>());
    for (std::size_t index = 0; index < _goals.size(); ++index) {
        _goalUIItems[index] = CreateItem(_goals[index]);
    }
}

void GameplayWindow::Evaluate(const MatchEvaluation& matchEvaluation)
{
    // One result object is reused for all goals. It is read only after a lookup that returned
    // true, so a goal without a result does not replay the previous goal's.
    GoalEntryEvaluationResult result;
    for (std::size_t index = 0; index < _goals.size(); ++index) {
        GoalUIItem* item = _goalUIItems[index].Get();
        if (_goals[index] == nullptr || item == nullptr) {
            continue;
        }
        if (matchEvaluation.TryGetGoalEvaluationResult(*_goals[index], result)) {
            item->SetCurrent(result);
        }
    }
}

Engine::Ref<GoalUIItem> GameplayWindow::CreateItem(const std::shared_ptr<Goal>& goal)
{
    if (goal == nullptr) {
        ReportFault("a goal to show is none (a goal set without a goal asset?); it gets no item");
        return {};
    }
    const GoalUIItem* prefab = _goalUIItemPrefab.Get();
    if (prefab == nullptr) {
        ReportFault("_goalUIItemPrefab is not set; the goal gets no item");
        return {};
    }
    Engine::Scene* scene = GetScene();
    if (scene == nullptr || !scene->IsRunning()) {
        ReportFault("the window is not in a running scene; the goal gets no item");
        return {};
    }
    Engine::SceneObject& copy = scene->Instantiate(prefab->GetSceneObject());
    Engine::Ref<GoalUIItem> item(copy.GetComponent<GoalUIItem>());
    item->Setup(goal);
    if (Engine::Transform* parent = _goalItemParent.Get()) {
        copy.GetTransform().SetParent(parent, false);
    } else {
        ReportFault("_goalItemParent is not set; the goal item stays at the scene's root");
    }
    // Done after parenting, so the item ends at local scale 1 whatever scale the prefab had.
    copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
    return item;
}

void GameplayWindow::ReportFault(std::string_view what) const
{
    Engine::DebugLog::LogError("GameplayWindow on \"" + GetObjectName() + "\": " + std::string(what));
}

void GameplayWindow::Register(Engine::TypeRegistry& registry)
{
    // The two lambdas unpack an event payload, so that an event can be bound to a method that
    // wants only the level or the evaluation inside it.
    registry.RegisterObject<GameplayWindow, Engine::Component>("GameplayWindow")
        .Field("_goalUIItemPrefab", &GameplayWindow::_goalUIItemPrefab)
        .Field("_goalsSet", &GameplayWindow::_goalsSet)
        .Field("_goalItemParent", &GameplayWindow::_goalItemParent)
        .Field("_movementsText", &GameplayWindow::_movementsText)
        .Method("SetLevel", &GameplayWindow::SetLevel)
        .MethodFn<void, LevelCreatedEventData>(
            "SetLevelData", [](GameplayWindow& self, const LevelCreatedEventData& data) { self.SetLevel(data.Level); })
        .Method("SetMoves", &GameplayWindow::SetMoves)
        .MethodFn<void, MatchEvaluationEventData>(
            "Evaluate", [](GameplayWindow& self, const MatchEvaluationEventData& data) {
                self.Evaluate(data.matchEvaluation);
            });
}

} // namespace Tarnwick::Game

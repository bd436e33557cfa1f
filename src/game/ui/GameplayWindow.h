#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/level/GoalSet.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {
class TextLabel;
class Transform;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class Goal;
class GoalUIItem;
class LevelPrototypeSO;
class MatchEvaluation;

// The gameplay screen during a level: the moves left and one goal item per goal of the level.
//
// The window keeps goal objects of its own, made from the level's goal sets and separate from the
// level record's; a match evaluation reaches each of them by goal class and key (colour,
// collectable kind), and goals without a result are left alone. Content binds SetLevel (or
// SetLevelData, with a level-created payload), SetMoves (to the movement-used count) and
// Evaluate (to the match-evaluation payload). When the window is created it shows the goals of
// _goalsSet, if any (a set without a goal asset is left out and reported).
//
// Faults are reported to the debug log, never thrown: without an item template the goals are
// kept but get no item, without a parent the items stay at the scene's root, and without a moves
// text the moves are not shown.
class GameplayWindow final : public Engine::Component {
public:
    GameplayWindow();
    ~GameplayWindow() override;

    // Shows the level: its moves and goals, from a fresh description of it. A none level changes
    // nothing and is reported.
    void SetLevel(const Engine::Ref<LevelPrototypeSO>& level);
    // The moves text becomes the number in decimal digits ("-1" for -1).
    void SetMoves(int moves);
    // Keeps a copy of the goals and shows one new item per goal under _goalItemParent, in order,
    // at local scale 1. Items of an earlier call stay where they are; they are no longer updated.
    void SetGoals(std::span<const std::shared_ptr<Goal>> goals);
    // Plays on each goal's item the result that belongs to the goal, if there is one.
    void Evaluate(const MatchEvaluation& matchEvaluation);

    const std::vector<std::shared_ptr<Goal>>& GetGoals() const { return _goals; }
    // One per goal, none where no item could be made.
    const std::vector<Engine::Ref<GoalUIItem>>& GetGoalUIItems() const { return _goalUIItems; }

    // Registers "GameplayWindow" with its four editor fields and the content-callable methods
    // "SetLevel" (a LevelPrototypeSO), "SetLevelData" (a LevelCreatedEventData), "SetMoves" (an
    // int) and "Evaluate" (a MatchEvaluationEventData).
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    // A new item set up for the goal under _goalItemParent; none when it cannot be made.
    Engine::Ref<GoalUIItem> CreateItem(const std::shared_ptr<Goal>& goal);
    void ReportFault(std::string_view what) const;

    Engine::Ref<GoalUIItem> _goalUIItemPrefab;
    std::vector<GoalSet> _goalsSet;
    Engine::Ref<Engine::Transform> _goalItemParent;
    Engine::Ref<Engine::TextLabel> _movementsText;

    // Run-time only, never serialised.
    std::vector<Engine::Ref<GoalUIItem>> _goalUIItems;
    std::vector<std::shared_ptr<Goal>> _goals;
};

} // namespace Tarnwick::Game

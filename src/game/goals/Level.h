#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Game {

class Goal;

// The level in play: the moves left and the goals with their progress, in the order the level's
// goal sets list them. Created by the match service when a level is created and kept until the
// next one replaces it. A level holds at most 32 goals.
class Level {
public:
    class GoalEntry;
    // A StackCollection of the entries (Level.GoalCollection.h).
    class GoalCollection;

    // No goals and not completed.
    explicit Level(std::int32_t movements);
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Appends the goal with fresh progress: current value 0, match id 0, and the goal's target as
    // the 8-bit target value. Throws std::invalid_argument for a none goal and std::out_of_range
    // when the level holds 32 goals already, leaving the level as it was.
    void AddGoal(std::shared_ptr<Goal> goal);

    int GoalsCount() const;
    // The entry at the index, changed in place by evaluation. Throws std::out_of_range unless
    // 0 <= index < GoalsCount.
    GoalEntry& GetGoal(int index);
    const GoalEntry& GetGoal(int index) const;
    GoalCollection& Goals() { return *_goals; }
    const GoalCollection& Goals() const { return *_goals; }

    // Moves left; may go below zero.
    std::int32_t GetMovements() const { return _movements; }
    void SetMovements(std::int32_t movements) { _movements = movements; }

    // The completion test: true once every goal has reached its target. The first test that
    // succeeds records the current frame of the running application (Engine::Time::Current,
    // std::logic_error when there is none) as CompleteFrame; the level then stays completed. A
    // level without goals is complete at the first test.
    bool IsCompleted();
    // The frame of the first successful completion test; 0 before it.
    std::int32_t GetCompleteFrame() const { return _completeFrame; }

private:
    bool AllGoalsMet() const;

    std::unique_ptr<GoalCollection> _goals;
    std::int32_t _movements;
    bool _isCompleted = false;
    std::int32_t _completeFrame = 0;
};

} // namespace Tarnwick::Game

// The nested types complete Level for every user of this header (the entry's header brings the
// collection's).
#include "game/goals/Level.GoalEntry.h"

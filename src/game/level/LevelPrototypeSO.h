#pragma once

#include "engine/assets/AssetObject.h"
#include "game/level/FirstStep.h"
#include "game/level/GoalSet.h"
#include "game/level/LevelPrototype.h"
#include "game/level/StarThresholds.h"

#include <memory>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

class Goal;

// The source of one level's description: hand-made, procedural or a loop over other sources.
// Every GetLevelPrototype call builds a fresh record (with new goal objects) of the same content,
// because each consumer of a level (controller, hand mounting, gameplay window) asks for its own.
class LevelPrototypeSO : public Engine::AssetObject {
public:
    virtual const std::vector<GoalSet>& GetGoals() const { return _goals; }
    virtual void SetGoals(std::vector<GoalSet> goals) { _goals = std::move(goals); }
    virtual int GetHandSpots() const { return _handSpots; }
    virtual void SetHandSpots(int handSpots) { _handSpots = handSpots; }
    virtual int GetMoves() const { return moves; }
    virtual void SetMoves(int value) { moves = value; }

    // What the level teaches the first time a player meets it; NONE for most levels.
    virtual FirstStep GetFirstStep() const { return _firstStep; }
    void SetFirstStep(FirstStep step) { _firstStep = step; }

    virtual LevelPrototype GetLevelPrototype() const = 0;

    // The moves a win must leave for two and three stars (the field "_stars"; every win earns
    // three when the field is missing).
    virtual StarThresholds GetStarThresholds() const { return _stars; }
    void SetStarThresholds(StarThresholds stars) { _stars = stars; }

    // One new goal per goal set of GetGoals(), in order. A goal set without a goal asset is a
    // configuration fault: it is left out and logged as an error naming this asset.
    std::vector<std::shared_ptr<Goal>> CreateGoals() const;

    // Registers the abstract asset "LevelPrototypeSO" with its fields "_handSpots", "moves",
    // "_goals", "_stars" and "_firstStep" (the enumeration "FirstStep" by name).
    static void Register(Engine::TypeRegistry& registry);

protected:
    LevelPrototypeSO() = default;

    int _handSpots = 0;
    int moves = 0;
    std::vector<GoalSet> _goals;
    StarThresholds _stars;
    FirstStep _firstStep = FirstStep::NONE;
};

} // namespace Tarnwick::Game

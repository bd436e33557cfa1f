#pragma once

#include "engine/core/Ref.h"
#include "framework/progress/LevelServiceSO.h"
#include "game/level/LevelPrototypeSO.h"

#include <string>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A level source that stands for a whole cycle of other sources: level n is served by the member
// _levels[n mod _minLevel], so after the authored levels play goes round the cycle again. Every
// property and GetLevelPrototype act on the member of the current level number, looked up afresh
// on every call; the inherited fields are not used.
//
// A set-up that gives no member (no level service, a _minLevel below 1, a member index outside
// _levels, a member that is not set, or a cycle that leads back to this asset) is a content fault:
// each call logs an error naming this asset and acts as an empty level (no goals, no hand spots,
// no moves, an empty prototype), and writes change nothing.
class LoopLevelPrototypeSO final : public LevelPrototypeSO {
public:
    const std::vector<GoalSet>& GetGoals() const override;
    void SetGoals(std::vector<GoalSet> goals) override;
    int GetHandSpots() const override;
    void SetHandSpots(int handSpots) override;
    int GetMoves() const override;
    void SetMoves(int value) override;
    FirstStep GetFirstStep() const override;
    LevelPrototype GetLevelPrototype() const override;
    StarThresholds GetStarThresholds() const override;

    int GetMinLevel() const { return _minLevel; }
    const Engine::Ref<Framework::LevelServiceSO>& GetLevelService() const { return _levelService; }
    const std::vector<Engine::Ref<LevelPrototypeSO>>& GetLevels() const { return _levels; }

    // The member for the current level number, or nullptr (after logging the fault).
    LevelPrototypeSO* GetCurrentLevel() const;

    // Registers "LoopLevelPrototypeSO" with its fields "_minLevel", "_levelService" and "_levels".
    static void Register(Engine::TypeRegistry& registry);

private:
    // Runs `call` on the current member and returns its result, or `fallback` when there is no
    // member. This asset is marked busy while the call runs, so a cycle that leads back to it is
    // reported instead of recursing until the stack overflows.
    template <class R, class F>
    R Forward(F call, R fallback) const;

    void LogFault(const std::string& what) const;

    int _minLevel = 30;
    Engine::Ref<Framework::LevelServiceSO> _levelService;
    std::vector<Engine::Ref<LevelPrototypeSO>> _levels;
    mutable bool _forwarding = false;
};

} // namespace Tarnwick::Game

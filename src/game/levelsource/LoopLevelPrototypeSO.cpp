/*
 * Passes each property call on to the member that serves the current level. The accessors wrap the
 * member's method in a lambda and hand it to Forward with a neutral fallback. Forward refuses a
 * nested call on the same asset, asks GetCurrentLevel for the member and runs the lambda while
 * _forwarding is set. A fault in the set-up ends in LogFault, and the caller gets the fallback.
 */
#include "game/levelsource/LoopLevelPrototypeSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"
#include "game/goals/Goal.h"

#include <utility>

namespace Tarnwick::Game {

namespace {
// GetGoals returns a reference, so its fallback has to outlive the call; a temporary vector would
// leave the caller with a dangling reference.
const std::vector<GoalSet> NoGoals;

// Clears the busy mark when a forwarded call ends, on an exception too.
struct BusyMark {
    explicit BusyMark(bool& busy) : flag(busy) { flag = true; }
    ~BusyMark() { flag = false; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;
    bool& flag;
};
} // namespace

template <class R, class F>
R LoopLevelPrototypeSO::Forward(F call, R fallback) const
{
    // Tested before the mark is made, so a refused inner call leaves the outer call's mark
    // standing. If A is served by B and B leads back to A, the second call on A logs and returns
    // the fallback, which travels out through B.
    if (_forwarding) {
        LogFault("its cycle of levels leads back to itself");
        return fallback;
    }
    LevelPrototypeSO* member = GetCurrentLevel();
    if (member == nullptr) {
        return fallback;
    }
    // A named local, so that the mark lasts until the member's call has returned; a temporary
    // would clear it at once.
    const BusyMark busy(_forwarding);
    return call(*member);
}

LevelPrototypeSO* LoopLevelPrototypeSO::GetCurrentLevel() const
{
    const Framework::LevelServiceSO* levelService = _levelService.Get();
    if (levelService == nullptr) {
        LogFault("_levelService is not set");
        return nullptr;
    }
    if (_minLevel < 1) {
        LogFault("_minLevel is " + std::to_string(_minLevel) + "; the cycle needs at least one level");
        return nullptr;
    }
    const int level = levelService->CurrentLevel();
    // With _minLevel 30, level 30 gives index 0 and level 65 gives index 5. A negative level can
    // give a negative remainder, which the next check rejects. Entries of _levels at _minLevel or
    // beyond are never picked.
    const int index = level % _minLevel;
    if (index < 0 || static_cast<std::size_t>(index) >= _levels.size()) {
        LogFault("level " + std::to_string(level) + " is served by _levels[" + std::to_string(index) + "], but _levels holds " +
                 std::to_string(_levels.size()) + " (it needs _minLevel = " + std::to_string(_minLevel) + ")");
        return nullptr;
    }
    LevelPrototypeSO* member = _levels[static_cast<std::size_t>(index)].Get();
    if (member == nullptr) {
        LogFault("_levels[" + std::to_string(index) + "], which serves level " + std::to_string(level) + ", is not set");
    }
    return member;
}

const std::vector<GoalSet>& LoopLevelPrototypeSO::GetGoals() const
{
    return Forward<const std::vector<GoalSet>&>([](const LevelPrototypeSO& member) -> const std::vector<GoalSet>& {
        return member.GetGoals();
    }, NoGoals);
}

void LoopLevelPrototypeSO::SetGoals(std::vector<GoalSet> goals)
{
    // The goals are captured by reference and moved only inside the lambda, so nothing is moved
    // when there is no member. The bool is there because Forward has to return a value; it is
    // ignored.
    Forward<bool>([&goals](LevelPrototypeSO& member) {
        member.SetGoals(std::move(goals));
        return true;
    }, false);
}

int LoopLevelPrototypeSO::GetHandSpots() const
{
    return Forward<int>([](const LevelPrototypeSO& member) { return member.GetHandSpots(); }, 0);
}

void LoopLevelPrototypeSO::SetHandSpots(int handSpots)
{
    Forward<bool>([handSpots](LevelPrototypeSO& member) {
        member.SetHandSpots(handSpots);
        return true;
    }, false);
}

int LoopLevelPrototypeSO::GetMoves() const
{
    return Forward<int>([](const LevelPrototypeSO& member) { return member.GetMoves(); }, 0);
}

FirstStep LoopLevelPrototypeSO::GetFirstStep() const
{
    return Forward<FirstStep>([](const LevelPrototypeSO& member) { return member.GetFirstStep(); }, FirstStep::NONE);
}

void LoopLevelPrototypeSO::SetMoves(int value)
{
    Forward<bool>([value](LevelPrototypeSO& member) {
        member.SetMoves(value);
        return true;
    }, false);
}

LevelPrototype LoopLevelPrototypeSO::GetLevelPrototype() const
{
    return Forward<LevelPrototype>([](const LevelPrototypeSO& member) { return member.GetLevelPrototype(); },
                                   LevelPrototype());
}

StarThresholds LoopLevelPrototypeSO::GetStarThresholds() const
{
    return Forward<StarThresholds>([](const LevelPrototypeSO& member) { return member.GetStarThresholds(); },
                                   StarThresholds());
}

void LoopLevelPrototypeSO::LogFault(const std::string& what) const
{
    Engine::DebugLog::LogError(Framework::RequiredAsset::Describe(*this) + ": " + what + "; it acts as an empty level");
}

void LoopLevelPrototypeSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LoopLevelPrototypeSO, LevelPrototypeSO>("LoopLevelPrototypeSO")
        .Field("_minLevel", &LoopLevelPrototypeSO::_minLevel)
        .Field("_levelService", &LoopLevelPrototypeSO::_levelService)
        .Field("_levels", &LoopLevelPrototypeSO::_levels);
}

} // namespace Tarnwick::Game

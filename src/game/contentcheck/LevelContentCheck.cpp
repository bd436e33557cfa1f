/*
 * Checks the authored fields of level sources and loaders without building a level. CheckSource
 * branches on the concrete type: a loop is judged by its cycle and member list, other sources by
 * their goals, and a hand-made one also by its move count. CheckLoader looks only at the loader's
 * list of entries. Each rule appends its own fault and the checks carry on, so one pass can report
 * several problems in the same asset.
 */
#include "game/contentcheck/LevelContentCheck.h"

#include "game/levelsource/HandMadeLevelPrototypeSO.h"
#include "game/levelsource/LevelLoaderServiceSO.h"
#include "game/levelsource/LoopLevelPrototypeSO.h"
#include "game/levelsource/ProceduralLevelPrototypeSO.h"

#include <cstddef>
#include <string>

namespace Tarnwick::Game {

namespace {

void CheckLevelGoals(const LevelPrototypeSO& source, std::vector<ContentFault>& faults)
{
    const std::string& file = source.GetAssetPath();
    const std::vector<GoalSet>& goals = source.GetGoals();
    if (goals.empty()) {
        faults.push_back({file, "_goals", "the level has no goals, so it would be won before its first placement"});
    }
    for (std::size_t index = 0; index < goals.size(); ++index) {
        const int target = goals[index].target;
        // Both ends are allowed: 1 and 255 pass, 0 and 256 are reported. An empty list never gets
        // here and has its own fault above.
        if (target < 1 || target > LevelContentCheck::MaxTarget) {
            faults.push_back({file, "_goals[" + std::to_string(index) + "].target",
                              std::to_string(target) + " is outside 1-" + std::to_string(LevelContentCheck::MaxTarget)});
        }
    }
}

void CheckLoopMembers(const LoopLevelPrototypeSO& loop, std::vector<ContentFault>& faults)
{
    const std::string& file = loop.GetAssetPath();
    if (loop.GetLevelService().IsNone()) {
        faults.push_back({file, "_levelService", "not set; the loop cannot tell which member serves a level"});
    }
    const int cycle = loop.GetMinLevel();
    const std::vector<Engine::Ref<LevelPrototypeSO>>& members = loop.GetLevels();
    // A cycle below 1 must be handled before the size comparison, because a negative number cast
    // to std::size_t becomes huge and would report a misleading shortage of members.
    if (cycle < 1) {
        faults.push_back({file, "_minLevel", std::to_string(cycle) + "; the cycle needs at least one level"});
    } else if (members.size() < static_cast<std::size_t>(cycle)) {
        // A cycle of 3 with 2 members is reported. More members than the cycle needs are accepted.
        faults.push_back({file, "_levels", "holds " + std::to_string(members.size()) + " levels, fewer than the " +
                                               std::to_string(cycle) + " of its cycle (_minLevel)"});
    }
    // Runs whatever the cycle said, and covers entries beyond the cycle too. An unset entry still
    // counts towards the size compared above.
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (members[index].IsNone()) {
            faults.push_back({file, "_levels[" + std::to_string(index) + "]", "not set"});
        }
    }
}

} // namespace

void LevelContentCheck::CheckSource(const LevelPrototypeSO& source, std::vector<ContentFault>& faults)
{
    // The early return keeps a loop away from the goal check, which is meant for sources with
    // goals of their own.
    if (const auto* loop = dynamic_cast<const LoopLevelPrototypeSO*>(&source)) {
        CheckLoopMembers(*loop, faults);
        return;
    }
    CheckLevelGoals(source, faults);
    if (const auto* handMade = dynamic_cast<const HandMadeLevelPrototypeSO*>(&source)) {
        const std::size_t tiles = handMade->GetHandSequence().size();
        // Both sides are widened to a signed type, so a negative move count compares as negative
        // and does not wrap to a large unsigned value.
        if (static_cast<long long>(source.GetMoves()) != static_cast<long long>(tiles)) {
            faults.push_back({source.GetAssetPath(), "moves",
                              std::to_string(source.GetMoves()) + ", but _handSequence holds " + std::to_string(tiles) +
                                  " tiles (a hand-made level has a move per tile; run tarnwick-cli bake)"});
        }
    }
}

void LevelContentCheck::CheckLoader(const LevelLoaderServiceSO& loader, std::vector<ContentFault>& faults)
{
    const std::vector<Engine::Ref<LevelPrototypeSO>>& levels = loader.GetLevels();
    if (levels.empty()) {
        faults.push_back({loader.GetAssetPath(), "_levels", "the loader lists no level, so no level can start"});
    }
    // Entries count from 0 and levels from 1, so an unset _levels[2] is reported as level 3. An
    // empty list skips the loop.
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (levels[index].IsNone()) {
            faults.push_back({loader.GetAssetPath(), "_levels[" + std::to_string(index) + "]",
                              "not set (level " + std::to_string(index + 1) + ")"});
        }
    }
}

} // namespace Tarnwick::Game

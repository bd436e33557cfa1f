/*
 * Picks a winnable generated level for a level number and answers every level query from that one
 * pick. Choose finds the tier, lets Search try seeded candidates against the solver, and remembers
 * the outcome in _choices, failures included. The getters call Choose first, then read either the
 * fallback or the tier's template. The level itself is not stored: it is generated again from the
 * same seed text, so generation has to be repeatable for the served level to be the proven one.
 */
#include "game/levelsource/EndlessLevelPrototypeSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/level/LevelBoardGridDictionarySO.h"
#include "game/levelsource/EndlessLevelPrototypeSO.Tier.h"
#include "game/solver/LevelSolver.h"
#include "game/solver/SolverLevelBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tarnwick::Game {

namespace {
// GetGoals returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<GoalSet> NoEndlessGoals;
}

EndlessLevelPrototypeSO::EndlessLevelPrototypeSO() = default;
EndlessLevelPrototypeSO::~EndlessLevelPrototypeSO() = default;

void EndlessLevelPrototypeSO::SetTiers(std::vector<Tier> tiers)
{
    _tiers = std::move(tiers);
    // Remembered choices were made from the old tiers; a stale one could pair its candidate number
    // with a different template.
    _choices.clear();
}

void EndlessLevelPrototypeSO::SetDictionary(Engine::Ref<LevelBoardGridDictionarySO> dictionary)
{
    _dictionary = std::move(dictionary);
    _choices.clear();
}

void EndlessLevelPrototypeSO::SetLevelService(Engine::Ref<Framework::LevelServiceSO> levelService)
{
    _levelService = std::move(levelService);
}

void EndlessLevelPrototypeSO::SetFallback(Engine::Ref<LevelPrototypeSO> fallback)
{
    _fallback = std::move(fallback);
}

std::string EndlessLevelPrototypeSO::SeedText(int level, int candidate)
{
    // The space between the numbers keeps pairs apart: level 1 with candidate 23 and level 12 with
    // candidate 3 would otherwise share a seed.
    return "endless " + std::to_string(level) + " " + std::to_string(candidate);
}

int EndlessLevelPrototypeSO::CurrentLevel() const
{
    const Framework::LevelServiceSO* service = _levelService.Get();
    if (service == nullptr) {
        LogFault("_levelService is not set; level 1 is served");
        return 1;
    }
    return std::max(1, service->CurrentLevel());
}

// With tiers from 5, 10 and 20, level 12 gets the tier from 10 and level 3 the one from 5. The
// list need not be sorted. Tiers without a template are passed over, so a non-null result can be
// dereferenced for its template; null means no tier has one.
const EndlessLevelPrototypeSO::Tier* EndlessLevelPrototypeSO::TierFor(int level) const
{
    // The last tier begun by `level`; a level before every tier (a tool asking for level 1, say)
    // takes the first.
    const Tier* found = nullptr;
    const Tier* first = nullptr;
    for (const Tier& tier : _tiers) {
        if (tier.levelTemplate.IsNone()) {
            continue;
        }
        if (tier.fromLevel <= level && (found == nullptr || tier.fromLevel >= found->fromLevel)) {
            found = &tier;
        }
        if (first == nullptr || tier.fromLevel < first->fromLevel) {
            first = &tier;
        }
    }
    return found != nullptr ? found : first;
}

// The returned reference stays valid while other levels are added, since std::map does not move
// its entries; clearing _choices ends it.
const EndlessLevelPrototypeSO::Choice& EndlessLevelPrototypeSO::Choose(int level) const
{
    if (const auto known = _choices.find(level); known != _choices.end()) {
        return known->second;
    }
    Choice choice;
    const Tier* tier = TierFor(level);
    if (tier == nullptr) {
        LogFault("no tier has a template, so level " + std::to_string(level) + " cannot be generated");
    } else if (_dictionary.IsNone()) {
        LogFault("_dictionary is not set, so no level can be proven");
    } else {
        choice = Search(level, *tier);
    }
    if (choice.candidate < 0) {
        LogFault("no candidate of level " + std::to_string(level) + " was proven winnable; the fallback is served");
        choice.moves = _fallback.IsNone() ? 0 : _fallback->GetMoves();
    }
    // A failed choice is stored too, so later queries for this level neither search nor log again.
    return _choices.emplace(level, choice).first->second;
}

EndlessLevelPrototypeSO::Choice EndlessLevelPrototypeSO::Search(int level, const Tier& tier) const
{
    LevelSolver::Options options;
    options.maxStates = std::max(1, _stateBudget);
    options.exhaustive = false;
    for (int candidate = 0; candidate < _candidates; ++candidate) {
        const LevelPrototype prototype = tier.levelTemplate->GenerateLevelPrototype(SeedText(level, candidate));
        SolverLevel model;
        // A candidate that cannot be mounted costs only its own turn; other exception types leave
        // the search.
        try {
            model = SolverLevelBuilder::Build(prototype, *_dictionary);
        } catch (const std::invalid_argument& fault) {
            LogFault("candidate " + std::to_string(candidate) + " of level " + std::to_string(level) +
                     " cannot be mounted: " + fault.what());
            continue;
        }
        const LevelSolution solution = LevelSolver(model, options).Solve();
        // A search that ran out of budget counts as unproven, whatever else it reports.
        if (!solution.budgetExceeded && solution.winnable) {
            const int spare = std::max(0, tier.movesToSpare);
            // With 7 fewest placements and 4 to spare, a template of 15 moves gives 11 moves and 4
            // spare, while a template of 10 caps it at 10 moves and 3 spare.
            const int moves = std::min(prototype.movements, solution.fewestPlacements + spare);
            return Choice{candidate, moves, std::max(0, moves - solution.fewestPlacements)};
        }
    }
    return Choice{};
}

LevelPrototype EndlessLevelPrototypeSO::GetLevelPrototype() const
{
    return GetLevelPrototype(CurrentLevel());
}

LevelPrototype EndlessLevelPrototypeSO::GetLevelPrototype(int level) const
{
    const Choice& choice = Choose(level);
    if (choice.candidate < 0) {
        return _fallback.IsNone() ? LevelPrototype() : _fallback->GetLevelPrototype();
    }
    // A candidate of 0 or more comes only from Search, which ran with a tier, so TierFor is not
    // null here.
    LevelPrototype prototype = TierFor(level)->levelTemplate->GenerateLevelPrototype(SeedText(level, choice.candidate));
    prototype.movements = choice.moves;
    return prototype;
}

std::string EndlessLevelPrototypeSO::GetLevelId(int level) const
{
    const int candidate = Choose(level).candidate;
    return "E" + std::to_string(level) + "-" + (candidate < 0 ? std::string("fallback") : std::to_string(candidate));
}

int EndlessLevelPrototypeSO::GetCandidate(int level) const
{
    return Choose(level).candidate;
}

const std::vector<GoalSet>& EndlessLevelPrototypeSO::GetGoals() const
{
    // Read once, so the choice and the tier below concern the same level.
    const int level = CurrentLevel();
    if (Choose(level).candidate < 0) {
        return _fallback.IsNone() ? NoEndlessGoals : _fallback->GetGoals();
    }
    return TierFor(level)->levelTemplate->GetGoals();
}

int EndlessLevelPrototypeSO::GetHandSpots() const
{
    const int level = CurrentLevel();
    if (Choose(level).candidate < 0) {
        return _fallback.IsNone() ? 0 : _fallback->GetHandSpots();
    }
    return TierFor(level)->levelTemplate->GetHandSpots();
}

int EndlessLevelPrototypeSO::GetMoves() const
{
    // Needs no fallback branch, because Choose already put the fallback's moves into the choice.
    return Choose(CurrentLevel()).moves;
}

StarThresholds EndlessLevelPrototypeSO::GetStarThresholds() const
{
    const Choice& choice = Choose(CurrentLevel());
    if (choice.candidate < 0) {
        return _fallback.IsNone() ? StarThresholds() : _fallback->GetStarThresholds();
    }
    // A spare of 5 gives thresholds 2 and 5; a spare of 0 makes both 0.
    return StarThresholds{choice.spare / 2, choice.spare};
}

void EndlessLevelPrototypeSO::LogFault(const std::string& what) const
{
    Engine::DebugLog::LogError("EndlessLevelPrototypeSO \"" + GetName() + "\": " + what);
}

void EndlessLevelPrototypeSO::Register(Engine::TypeRegistry& registry)
{
    // Registers the element record ahead of the _tiers field that holds a list of it.
    Tier::Register(registry);
    registry.RegisterObject<EndlessLevelPrototypeSO, LevelPrototypeSO>("EndlessLevelPrototypeSO")
        .Field("_levelService", &EndlessLevelPrototypeSO::_levelService)
        .Field("_dictionary", &EndlessLevelPrototypeSO::_dictionary)
        .Field("_tiers", &EndlessLevelPrototypeSO::_tiers)
        .Field("_candidates", &EndlessLevelPrototypeSO::_candidates)
        .Field("_stateBudget", &EndlessLevelPrototypeSO::_stateBudget)
        .Field("_fallback", &EndlessLevelPrototypeSO::_fallback);
}

} // namespace Tarnwick::Game

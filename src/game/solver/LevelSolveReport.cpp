/*
 * Turns a level of the content folder into a JSON report on whether and how it can be won. Solve
 * and Model both go through Load, which mounts the source while a temporary store holds the level
 * number and builds the solver's model from it. Solve then runs a LevelSolver on that model and
 * hands the result to Describe, which draws on Difficulty and MovesText; these three work from
 * their arguments alone.
 */
#include "game/solver/LevelSolveReport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/progress/LevelService.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/level/LevelBoardGridDictionarySO.h"
#include "game/level/LevelPrototype.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/levelsource/LevelLoaderServiceSO.h"
#include "game/solver/SolverLevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarnwick::Game {

namespace {

// Makes an in-memory store holding the level number current for its scope, so that sources
// that build from the level number (procedural, loop) see it; never the player's own store.
class LevelNumberStore {
public:
    // The number is written before the store becomes current, so sources find it from the start.
    // The previous store is not owned and must still exist when this object ends.
    explicit LevelNumberStore(int level)
    {
        _store.SetInt(Framework::LevelService::Key, level);
        _previous = Framework::KeyValueStores::SetCurrent(&_store);
    }
    ~LevelNumberStore() { Framework::KeyValueStores::SetCurrent(_previous); }
    // A copy would put the previous store back when it ends, perhaps while the original is still
    // in use.
    LevelNumberStore(const LevelNumberStore&) = delete;
    LevelNumberStore& operator=(const LevelNumberStore&) = delete;

private:
    Engine::MemoryKeyValueStore _store;
    Engine::IKeyValueStore* _previous = nullptr;
};

// An explicit path wins over the loader; the level then reaches the source only through the store
// set by Load. The result can be none, which Load checks.
Engine::Ref<LevelPrototypeSO> SourceFor(Engine::AssetDatabase& database, std::string_view path, int level)
{
    if (!path.empty()) {
        return database.Load<LevelPrototypeSO>(path);
    }
    const Engine::Ref<LevelLoaderServiceSO> loader = database.Load<LevelLoaderServiceSO>(LevelLoaderServiceSO::ContentPath);
    return loader->Load(level);
}

struct Loaded {
    SolverLevel model;
    std::string source;
};

Loaded Load(const std::filesystem::path& contentRoot, std::string_view path, int level)
{
    // Declared first and so destroyed last: the source is loaded and its prototype read while the
    // level number is current, and the earlier store comes back on a throw too.
    const LevelNumberStore store(level);
    Engine::AssetDatabase database(contentRoot);
    const Engine::Ref<LevelPrototypeSO> source = SourceFor(database, path, level);
    if (source.IsNone()) {
        throw std::invalid_argument("there is no level source for level " + std::to_string(level));
    }
    const LevelPrototype prototype = source->GetLevelPrototype();
    const Engine::Ref<LevelBoardGridDictionarySO> dictionary =
        database.Load<LevelBoardGridDictionarySO>(SolverLevelBuilder::DictionaryPath);
    return Loaded{SolverLevelBuilder::Build(prototype, *dictionary), source->GetAssetPath()};
}

} // namespace

SolverLevel LevelSolveReport::Model(const std::filesystem::path& contentRoot, std::string_view path, int level)
{
    return Load(contentRoot, path, level).model;
}

nlohmann::ordered_json LevelSolveReport::Solve(const std::filesystem::path& contentRoot, std::string_view path,
                                               int level, const LevelSolver::Options& options)
{
    const Loaded loaded = Load(contentRoot, path, level);
    // The solver keeps a reference to the model, so `loaded` has to outlive it.
    LevelSolver solver(loaded.model, options);
    return Describe(level, loaded.source, solver.Solve(), loaded.model.moves);
}

// Null marks a value the search did not settle, to tell it from false or 0. The other counts pass
// through as they stand: after an exceeded budget they may be defaults (fewestPlacements -1) or
// partial.
nlohmann::ordered_json LevelSolveReport::Describe(int level, const std::string& source, const LevelSolution& solution,
                                                  int moves)
{
    const bool known = !solution.budgetExceeded;
    return {{"level", level},
            {"source", source},
            {"winnable", known ? nlohmann::ordered_json(solution.winnable) : nlohmann::ordered_json(nullptr)},
            {"budgetExceeded", solution.budgetExceeded},
            {"moves", MovesText(solution)},
            {"firstPlacements", solution.firstPlacements},
            {"winningFirstPlacements", solution.winningFirstPlacements},
            {"fewestPlacements", solution.fewestPlacements},
            {"movesToSpare", solution.movesToSpare},
            {"winningLineShare", solution.countsComplete ? nlohmann::ordered_json(solution.winningLineShare)
                                                         : nlohmann::ordered_json(nullptr)},
            {"difficulty", known && solution.winnable && solution.countsComplete
                               ? nlohmann::ordered_json(Difficulty(solution, moves))
                               : nlohmann::ordered_json(nullptr)},
            {"states", solution.states},
            {"milliseconds", std::round(solution.milliseconds * 100.0) / 100.0}};
}

// With a share of 0.25, 2 of 8 first placements winning and 3 of 10 moves to spare, the parts are
// 0.75, 0.75 and 0.7, so the score is 100 × (0.375 + 0.225 + 0.14) = 74.
double LevelSolveReport::Difficulty(const LevelSolution& solution, int moves)
{
    const double losingLines = 1.0 - solution.winningLineShare;
    const double losingFirst = solution.firstPlacements > 0
                                   ? 1.0 - static_cast<double>(solution.winningFirstPlacements) /
                                               static_cast<double>(solution.firstPlacements)
                                   : 1.0;
    // Zero moves would divide by zero, so that case counts as nothing to spare.
    const double tight = moves > 0 ? 1.0 - std::clamp(static_cast<double>(solution.movesToSpare) / moves, 0.0, 1.0)
                                   : 1.0;
    const double score = 100.0 * (0.5 * losingLines + 0.3 * losingFirst + 0.2 * tight);
    return std::round(score * 10.0) / 10.0;
}

std::string LevelSolveReport::MovesText(const LevelSolution& solution)
{
    std::string text;
    // Spot 1 with 2 taps at column 3, row 0 gives 1:2:3,0; the separator goes before each later
    // placement, so none trails.
    for (const LevelSolutionPlacement& placement : solution.line) {
        if (!text.empty()) {
            text += ';';
        }
        text += std::to_string(placement.handSpot) + ":" + std::to_string(placement.taps) + ":" +
                std::to_string(placement.column) + "," + std::to_string(placement.row);
    }
    return text;
}

} // namespace Tarnwick::Game

/*
 * Checks that levels can be won and gives one result for each. Run first reads a catalogue of
 * levels and known solutions through a short-lived application and keeps plain values from it:
 * numbers, content paths and placement lists. A hand-made level has its known solution replayed
 * and goes on to Prove only if that wins, while other levels go straight to Prove, which solves a
 * model of the level and replays the line found. Trouble with a single level is caught and becomes
 * its result, but an error while reading the catalogue leaves Run as an exception.
 */
#include "game/gameplay/LevelSolveCheck.h"

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/gameplay/SolutionReplay.h"
#include "game/levelsource/HandMadeLevelPrototypeSO.h"
#include "game/levelsource/LevelLoaderServiceSO.h"
#include "game/levelsource/LevelSolutionSO.h"
#include "game/solver/LevelSolveReport.h"
#include "game/solver/LevelSolver.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <utility>

namespace Tarnwick::Game {

namespace {

// A figure with one decimal.
std::string Describe(double value)
{
    // snprintf cuts the text at the buffer's size, so a huge value is shortened instead of running
    // past the end.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Holds copies, so it stays valid after the application that loaded the asset is gone. Run sets
// `used` when a hand-made level claims the solution; those still false at the end are reported as
// strays.
struct KnownSolution {
    std::string path;
    std::vector<LevelSolutionPlacement> placements;
    bool used = false;
};

// `source` is also the key into Catalogue::solutions. Several entries can share one source,
// because the list's last source may serve many numbers.
struct CataloguedLevel {
    int number = 0;
    std::string source;
    bool handMade = false;
};

struct Catalogue {
    // Every level of the loader's list, in level order.
    std::vector<CataloguedLevel> levels;
    // By the content path of the level each solves.
    std::map<std::string, KnownSolution> solutions;
};

// Lists the solution files as content paths relative to `root`, joined with "/". A missing folder
// gives an empty list, not an error.
std::vector<std::string> SolutionFiles(const std::filesystem::path& root)
{
    std::vector<std::string> files;
    const std::filesystem::path folder = root / LevelSolveCheck::SolutionsFolder;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(std::string(LevelSolveCheck::SolutionsFolder) + "/" + entry.path().filename().string());
        }
    }
    // Directory order is unspecified. Sorting makes each run load the files in the same order,
    // which also settles which file stays when two name the same level.
    std::sort(files.begin(), files.end());
    return files;
}

// Reads the loader and the solutions in an application of its own, which is gone before any
// level is replayed.
Catalogue ReadCatalogueIn(const std::filesystem::path& root, int lastLevel)
{
    Engine::HeadlessBackend backend;
    Engine::Application app(backend, root);
    Catalogue catalogue;
    const auto loader = app.Assets().Load<LevelLoaderServiceSO>(LevelSolveCheck::LoaderPath);
    const std::vector<Engine::Ref<LevelPrototypeSO>>& listedLevels = loader->GetLevels();
    const int listed = static_cast<int>(listedLevels.size());
    // Past the list's end the last source serves every level: checked up to `lastLevel` when it
    // builds each level from its number, once when it is a hand-made level.
    const bool lastBuildsFromNumber =
        listed > 0 && dynamic_cast<const HandMadeLevelPrototypeSO*>(listedLevels.back().Get()) == nullptr;
    // With 30 listed levels and `lastLevel` 200, a last source that builds from the number gives
    // 200 levels; with `lastLevel` 10 it still gives 30, so the list is never cut short. A
    // hand-made last source gives 30 either way.
    const int through = lastBuildsFromNumber ? std::max(listed, lastLevel) : listed;
    for (int number = 1; number <= through; ++number) {
        // A number that yields no level is skipped, so the catalogue's numbers can have gaps.
        if (const LevelPrototypeSO* level = loader->Load(number).Get()) {
            const bool handMade = dynamic_cast<const HandMadeLevelPrototypeSO*>(level) != nullptr;
            catalogue.levels.push_back(CataloguedLevel{number, level->GetAssetPath(), handMade});
        }
    }
    for (const std::string& path : SolutionFiles(root)) {
        const auto solution = app.Assets().Load<LevelSolutionSO>(path);
        const LevelPrototypeSO* level = solution->GetLevel().Get();
        const std::string levelPath = level != nullptr ? level->GetAssetPath() : std::string();
        // One solution is kept per key, the later file replacing the earlier. A solution without a
        // level goes under the empty path, which Run reports as naming no level.
        catalogue.solutions[levelPath] = KnownSolution{path, solution->GetPlacements()};
    }
    return catalogue;
}

// Assets that read persisted settings when they load (the levels' tiles reach the haptics
// service) read them from an empty store of the check's own, never the caller's.
Catalogue ReadCatalogue(const std::filesystem::path& root, int lastLevel)
{
    // Must outlive its time as the current store, so both ways out of this function put the
    // previous one back before it is destroyed.
    Engine::MemoryKeyValueStore store;
    Engine::IKeyValueStore* const previous = Framework::KeyValueStores::SetCurrent(&store);
    try {
        // The inner application has already been destroyed when this call returns, so its teardown
        // still sees the temporary store.
        Catalogue catalogue = ReadCatalogueIn(root, lastLevel);
        Framework::KeyValueStores::SetCurrent(previous);
        return catalogue;
    } catch (...) {
        Framework::KeyValueStores::SetCurrent(previous);
        throw;
    }
}

// Turns an exception from the replay into an unsolved result, so one unplayable level does not
// stop the check of the others.
LevelSolveResult Replay(const std::filesystem::path& root, int level, const std::string& source,
                        const KnownSolution& solution)
{
    try {
        SolutionReplay replay(root, level, source, solution.placements);
        return replay.Run();
    } catch (const std::exception& error) {
        LevelSolveResult result;
        result.level = level;
        result.source = source;
        result.failure = std::string("the level could not be played: ") + error.what();
        return result;
    }
}

// The difficulty is left out unless the search counted everything; the brackets then open with the
// first-placement counts.
std::string ProofText(const LevelSolution& solution, int moves)
{
    const std::string difficulty =
        solution.countsComplete ? "difficulty " + Describe(LevelSolveReport::Difficulty(solution, moves)) + ", " : "";
    return "proven winnable in " + std::to_string(solution.fewestPlacements) + " placements (" + difficulty +
           std::to_string(solution.winningFirstPlacements) + " of " + std::to_string(solution.firstPlacements) +
           " first placements win, " + std::to_string(solution.states) + " states, " +
           Describe(solution.milliseconds) + " ms)";
}

// Proves the level winnable with the solver and replays the line it found in the real scene;
// `known` is the result of the level's known solution, if it has one.
LevelSolveResult Prove(const std::filesystem::path& root, const CataloguedLevel& level, LevelSolveResult known)
{
    // Starting from the known result keeps a hand-made level's move count. Endless levels come
    // with an empty result, so the number and source are filled in here.
    LevelSolveResult result = std::move(known);
    result.level = level.number;
    result.source = level.source;
    try {
        const SolverLevel model = LevelSolveReport::Model(root, level.source, level.number);
        // A hand-made level is searched in full for its difficulty; an endless one only proven.
        LevelSolver::Options options;
        options.exhaustive = level.handMade;
        const LevelSolution solution = LevelSolver(model, options).Solve();
        // The budget is named first, because a search that stopped early says nothing about
        // whether a winning line exists.
        if (solution.budgetExceeded || !solution.winnable) {
            result.solved = false;
            result.failure = solution.budgetExceeded ? "the solver ran out of its state budget"
                                                     : "the solver finds no winning line";
            return result;
        }
        // The solver worked on a model, so its line counts only once the scene agrees that it
        // wins.
        const LevelSolveResult replayed = SolutionReplay(root, level.number, level.source, solution.line).Run();
        if (!replayed.solved) {
            result.solved = false;
            result.failure = "the solver's line " + LevelSolveReport::MovesText(solution) +
                             " does not win in the scene: " + replayed.failure;
            return result;
        }
        // A hand-made level is already solved here, with the moves of its known solution. If that
        // took 5 moves and the solver needs 3, the text reads "solved in 5 moves; proven winnable
        // in 3 placements".
        if (!level.handMade) {
            result.solved = true;
            result.moves = replayed.moves;
        }
        result.proof = ProofText(solution, model.moves);
    } catch (const std::exception& error) {
        // Overrides a win of the known solution too: a level the solver cannot read fails the
        // check.
        result.solved = false;
        result.failure = std::string("the solver could not read the level: ") + error.what();
    }
    return result;
}

} // namespace

LevelSolveCheck::LevelSolveCheck(std::filesystem::path contentRoot, int lastLevel)
    : _contentRoot(std::move(contentRoot)), _lastLevel(lastLevel)
{
}

std::vector<LevelSolveResult> LevelSolveCheck::Run() const
{
    Catalogue catalogue = ReadCatalogue(_contentRoot, _lastLevel);
    std::vector<LevelSolveResult> results;
    for (const CataloguedLevel& level : catalogue.levels) {
        if (!level.handMade) {
            results.push_back(Prove(_contentRoot, level, LevelSolveResult{}));
            continue;
        }
        const auto found = catalogue.solutions.find(level.source);
        if (found == catalogue.solutions.end()) {
            LevelSolveResult missing;
            missing.level = level.number;
            missing.source = level.source;
            missing.failure = "no known solution (none under " + std::string(SolutionsFolder) + "/ names this level)";
            results.push_back(missing);
            continue;
        }
        // Marked before the replay, so a solution that fails to win is reported once, under its
        // level, and not again as a stray.
        found->second.used = true;
        LevelSolveResult known = Replay(_contentRoot, level.number, level.source, found->second);
        results.push_back(known.solved ? Prove(_contentRoot, level, std::move(known)) : std::move(known));
    }
    // Solutions are looked up for hand-made levels only, so one that names an endless level's
    // source ends up here as well. `level` stays 0, which makes Text print "solution" in place of
    // a level number.
    for (const auto& [levelPath, solution] : catalogue.solutions) {
        if (!solution.used) {
            LevelSolveResult stray;
            stray.source = solution.path;
            stray.failure = levelPath.empty() ? "the solution names no level"
                                              : "the solution's level " + levelPath + " is not a hand-made level of the loader";
            results.push_back(stray);
        }
    }
    return results;
}

} // namespace Tarnwick::Game

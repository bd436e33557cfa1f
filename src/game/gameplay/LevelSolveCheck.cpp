/*
 * Gathers the loader's hand-made levels and the solution files into a catalogue, then plays each
 * level with the solution filed under its source path. That path joins the two: a level without an
 * entry gets a failure in its place, and an entry no level claimed gets one at the end. The
 * catalogue keeps paths, numbers and placements rather than asset references, so it can outlive
 * the application that read it. A fault while reading ends the check with an exception, whereas a
 * standard exception in one replay becomes that level's result.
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

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <utility>

namespace Tarnwick::Game {

namespace {

struct KnownSolution {
    // The solution file's own content path, reported as the source when no level claims it.
    std::string path;
    std::vector<LevelSolutionPlacement> placements;
    bool used = false;
};

// The loader's hand-made levels: (level number, source path).
using HandMadeLevels = std::vector<std::pair<int, std::string>>;

struct Catalogue {
    HandMadeLevels levels;
    // By the content path of the level each solves.
    std::map<std::string, KnownSolution> solutions;
};

std::vector<std::string> SolutionFiles(const std::filesystem::path& root)
{
    std::vector<std::string> files;
    const std::filesystem::path folder = root / LevelSolveCheck::SolutionsFolder;
    std::error_code error;
    // With the error_code overload a missing folder gives an empty list instead of an exception,
    // so every hand-made level is then reported as having no known solution.
    if (!std::filesystem::is_directory(folder, error)) {
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // The path is rebuilt relative to the content root, the form Load takes, rather than
            // kept as the iterator's full path.
            files.push_back(std::string(LevelSolveCheck::SolutionsFolder) + "/" + entry.path().filename().string());
        }
    }
    // Directory order is unspecified; sorting fixes the load order, and with it which of two files
    // naming the same level is kept.
    std::sort(files.begin(), files.end());
    return files;
}

// Reads the loader and the solutions in an application of its own, which is gone before any
// level is replayed.
Catalogue ReadCatalogueIn(const std::filesystem::path& root)
{
    Engine::HeadlessBackend backend;
    Engine::Application app(backend, root);
    Catalogue catalogue;
    const auto loader = app.Assets().Load<LevelLoaderServiceSO>(LevelSolveCheck::LoaderPath);
    int number = 0;
    for (const Engine::Ref<LevelPrototypeSO>& source : loader->GetLevels()) {
        // Sources of other kinds are counted too, because the number is the position in the
        // loader: hand-made, procedural, hand-made gives levels 1 and 3.
        ++number;
        if (const auto* handMade = dynamic_cast<const HandMadeLevelPrototypeSO*>(source.Get())) {
            catalogue.levels.emplace_back(number, handMade->GetAssetPath());
        }
    }
    for (const std::string& path : SolutionFiles(root)) {
        const auto solution = app.Assets().Load<LevelSolutionSO>(path);
        const LevelPrototypeSO* level = solution->GetLevel().Get();
        const std::string levelPath = level != nullptr ? level->GetAssetPath() : std::string();
        catalogue.solutions[levelPath] = KnownSolution{path, solution->GetPlacements()};
    }
    return catalogue;
}

// Assets that read persisted settings when they load (the levels' tiles reach the haptics
// service) read them from an empty store of the check's own, never the caller's.
Catalogue ReadCatalogue(const std::filesystem::path& root)
{
    Engine::MemoryKeyValueStore store;
    Engine::IKeyValueStore* const previous = Framework::KeyValueStores::SetCurrent(&store);
    // The previous store must come back on both paths, since the current one is a local about to
    // be destroyed. The application is already gone by then, as it lives inside ReadCatalogueIn.
    try {
        Catalogue catalogue = ReadCatalogueIn(root);
        Framework::KeyValueStores::SetCurrent(previous);
        return catalogue;
    } catch (...) {
        Framework::KeyValueStores::SetCurrent(previous);
        throw;
    }
}

LevelSolveResult Replay(const std::filesystem::path& root, int level, const std::string& source,
                        const KnownSolution& solution)
{
    try {
        SolutionReplay replay(root, level, source, solution.placements);
        return replay.Run();
    } catch (const std::exception& error) {
        // The throw discards whatever result the replay had begun, so level and source are filled
        // in again here.
        LevelSolveResult result;
        result.level = level;
        result.source = source;
        result.failure = std::string("the level could not be played: ") + error.what();
        return result;
    }
}

} // namespace

LevelSolveCheck::LevelSolveCheck(std::filesystem::path contentRoot) : _contentRoot(std::move(contentRoot)) {}

std::vector<LevelSolveResult> LevelSolveCheck::Run() const
{
    Catalogue catalogue = ReadCatalogue(_contentRoot);
    std::vector<LevelSolveResult> results;
    for (const auto& [number, source] : catalogue.levels) {
        const auto found = catalogue.solutions.find(source);
        if (found == catalogue.solutions.end()) {
            LevelSolveResult missing;
            missing.level = number;
            missing.source = source;
            missing.failure = "no known solution (none under " + std::string(SolutionsFolder) + "/ names this level)";
            results.push_back(missing);
            continue;
        }
        // Marked even if the replay then fails, so a losing solution is not reported a second time
        // as a stray.
        found->second.used = true;
        results.push_back(Replay(_contentRoot, number, source, found->second));
    }
    // Strays follow in order of level path, and their level stays 0, which makes Text call them
    // "solution".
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

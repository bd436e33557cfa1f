/*
 * Builds single levels, and can start them in the gameplay scene, turning whatever goes wrong into
 * faults. Problems arrive in three ways: as exceptions, as returned fault texts, and as errors
 * written to the log, which a LogCapture collects for the length of each call. CheckLevel loads a
 * level's source, builds its prototype and inspects the result, while CheckMount plays the start
 * through LevelPlay. Both begin by blaming the loader and switch to the more exact source file
 * once it is known. LastLevel gives the upper end of the level numbers a caller should try.
 */
#include "game/contentcheck/LevelBuildCheck.h"

#include "engine/log/LogCapture.h"
#include "engine/reflection/ContentError.h"
#include "game/contentcheck/BoardContentCheck.h"
#include "game/contentcheck/LevelContentCheck.h"
#include "game/gameplay/LevelPlay.h"
#include "game/level/LevelBoardGridMounterFactory.h"
#include "game/level/LevelHandMounterFactory.h"
#include "game/level/LevelPrototype.h"
#include "game/levelsource/LevelLoaderServiceSO.h"
#include "game/levelsource/LoopLevelPrototypeSO.h"
#include "game/tile/TileController.h"
#include "game/tile/TileGridBuilder.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

namespace Tarnwick::Game {

namespace {

std::string BuildLevelText(int level)
{
    return "level " + std::to_string(level);
}

// Every error the capture holds, as faults of the level; `where` begins each message.
void AddBuildErrors(const Engine::LogCapture& log, const std::string& file, const std::string& where,
                    std::vector<ContentFault>& faults, std::set<std::string>* logged = nullptr)
{
    // The set is touched for errors only. Given a set, insert both tests and records the text, so
    // an error seen before is skipped; without one, each error is reported.
    for (const Engine::LogEntry& entry : log.Entries()) {
        if (entry.level == Engine::LogLevel::Error && (logged == nullptr || logged->insert(entry.text).second)) {
            faults.push_back({file, "", where + entry.text});
        }
    }
}

// The faults of a built level that the controller would refuse or that make it unplayable.
void CheckBuiltPrototype(const LevelPrototype& prototype, const std::vector<const LevelBoardGridDictionarySO*>& dictionaries,
                    const std::string& file, const std::string& where, std::vector<ContentFault>& faults)
{
    // The factories report a refusal by throwing. The first one ends the inspection of this level,
    // so the checks below only see a prototype that both factories accepted.
    try {
        LevelBoardGridMounterFactory::Check(prototype, std::string());
        LevelHandMounterFactory::Check(prototype, std::string());
    } catch (const std::exception& fault) {
        faults.push_back({file, "", where + fault.what()});
        return;
    }
    // The message does not name the dictionary, so two dictionaries without a matching spot
    // produce the same fault twice.
    for (const LevelBoardGridDictionarySO* dictionary : dictionaries) {
        if (!BoardContentCheck::HasSpot(prototype.boardGrid, *dictionary)) {
            faults.push_back({file, "", where + "the board has no spot, so no tile can be placed"});
        }
    }
    if (prototype.handSpots < 1) {
        faults.push_back({file, "", where + std::to_string(prototype.handSpots) + " hand spots; the hand needs one or more"});
    }
    if (prototype.movements < 1) {
        faults.push_back({file, "", where + std::to_string(prototype.movements) + " moves; a level needs one or more"});
    }
    // Several hand sets may share one tile. Remembering the pointers lays each tile out once and
    // reports it once.
    std::set<const TileController*> tiles;
    for (const HandSet& set : prototype.HandSets()) {
        const TileController* tile = set.tile.Get();
        if (!tiles.insert(tile).second) {
            continue;
        }
        const TileGridBuilder::Result layout =
            TileGridBuilder::Build(tile->GetBlocks(), tile->GetTransform().GetPosition(), 0.0f);
        // A null grid is how the builder signals failure, with the reason in `fault`.
        if (layout.grid == nullptr) {
            faults.push_back({file, "", where + "tile \"" + tile->GetObjectName() + "\" cannot be laid out: " + layout.fault});
        }
    }
}

} // namespace

int LevelBuildCheck::LastLevel(const LevelLoaderServiceSO& loader)
{
    const std::vector<Engine::Ref<LevelPrototypeSO>>& levels = loader.GetLevels();
    const int count = static_cast<int>(levels.size());
    if (levels.empty()) {
        return 0;
    }
    const auto* loop = dynamic_cast<const LoopLevelPrototypeSO*>(levels.back().Get());
    // Ten entries ending in a loop with a minimum level of 4 give 10 - 1 + 4 = 13, as the loop
    // entry itself stands for the first level of its cycle. A minimum below 1 is raised to 1,
    // which gives the plain count of 10.
    return loop == nullptr ? count : count - 1 + std::max(loop->GetMinLevel(), 1);
}

void LevelBuildCheck::CheckLevel(const LevelLoaderServiceSO& loader, int level,
                                 const std::vector<const LevelBoardGridDictionarySO*>& dictionaries,
                                 std::vector<ContentFault>& faults)
{
    // Opened outside the try block, so that errors logged before an exception are still there to
    // be reported after it.
    Engine::LogCapture log;
    std::string file = loader.GetAssetPath();
    std::string where = BuildLevelText(level) + ": ";
    try {
        const Engine::Ref<LevelPrototypeSO> source = loader.Load(level);
        file = source->GetAssetPath();
        if (const auto* loop = dynamic_cast<const LoopLevelPrototypeSO*>(source.Get())) {
            // When the loop has no member for the number, the loop's own file stays the one to
            // blame.
            if (const LevelPrototypeSO* member = loop->GetCurrentLevel()) {
                file = member->GetAssetPath();
                where = BuildLevelText(level) + " (through " + loop->GetAssetPath() + "): ";
            }
        }
        // Building happens in GetLevelPrototype, after `file` and `where` are set, so an exception
        // from it already names the exact source.
        CheckBuiltPrototype(source->GetLevelPrototype(), dictionaries, file, where, faults);
    } catch (const std::exception& fault) {
        faults.push_back({file, "", where + fault.what()});
    }
    AddBuildErrors(log, file, where, faults);
}

void LevelBuildCheck::CheckMount(const std::filesystem::path& contentRoot, int level, std::set<std::string>& logged,
                                 std::vector<ContentFault>& faults)
{
    Engine::LogCapture log;
    std::string file = LevelPlay::LoaderPath;
    const std::string where = BuildLevelText(level) + " in the gameplay scene: ";
    try {
        LevelPlay play(contentRoot, level);
        const std::string fault = play.Start();
        // An empty source keeps the loader's path. The same path is used when the constructor or
        // Start throws, because this line is then not reached.
        file = play.GetSource().empty() ? file : play.GetSource();
        if (!fault.empty()) {
            faults.push_back({file, "", where + "does not start: " + fault});
        }
    } catch (const std::exception& fault) {
        faults.push_back({file, "", where + "does not start: " + fault.what()});
    }
    // Unlike CheckLevel, this passes the caller's set, so only errors not yet seen in earlier
    // starts are added.
    AddBuildErrors(log, file, where, faults, &logged);
}

} // namespace Tarnwick::Game

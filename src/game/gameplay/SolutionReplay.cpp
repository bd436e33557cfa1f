/*
 * Plays the placements in order through one LevelPlay and turns the way it ends into a result. A
 * failed start or a placement fault returns at once with its reason. Otherwise the verdict rests
 * on the outcome reported to analytics, read after a final wait because that report can come later
 * than the last turn.
 */
#include "game/gameplay/SolutionReplay.h"

#include "game/gameplay/LevelPlay.h"

#include <utility>

namespace Tarnwick::Game {

SolutionReplay::SolutionReplay(std::filesystem::path contentRoot, int level, std::string source,
                               std::vector<LevelSolutionPlacement> placements)
    : _contentRoot(std::move(contentRoot)), _level(level), _source(std::move(source)),
      _placements(std::move(placements))
{
}

LevelSolveResult SolutionReplay::Run() const
{
    LevelSolveResult result;
    result.level = _level;
    result.source = _source;
    LevelPlay play(_contentRoot, _level);
    result.failure = play.Start();
    if (!result.failure.empty()) {
        return result;
    }
    int made = 0;
    for (const LevelSolutionPlacement& placement : _placements) {
        // The level may end before the list does. If it reports completion after the fourth of
        // five placements, the fifth is not made and moves is 4.
        if (play.GetReportedOutcome() != LevelPlay::Outcome::None) {
            break;
        }
        // Counted before the placement is made, so a fault message numbers placements from 1.
        ++made;
        const PlacementReport report = play.Place(placement);
        if (!report.fault.empty()) {
            result.failure = "placement " + std::to_string(made) + " of " + std::to_string(_placements.size()) + " (" +
                             placement.Describe() + "): " + report.fault;
            return result;
        }
    }
    play.WaitForEnd();
    switch (play.GetReportedOutcome()) {
    case LevelPlay::Outcome::Completed:
        result.solved = true;
        result.moves = made;
        return result;
    case LevelPlay::Outcome::Failed:
        result.failure = "the level failed after placement " + std::to_string(made) +
                         (play.GetFailCause().empty() ? std::string() : " (" + play.GetFailCause() + ")");
        return result;
    case LevelPlay::Outcome::None:
        break;
    }
    result.failure = "the level was neither completed nor failed after all " + std::to_string(made) + " placements";
    return result;
}

} // namespace Tarnwick::Game

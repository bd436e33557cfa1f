/*
 * Checks the endless levels in the game's content by generating them and handing the results to
 * LevelSolver. Levels are loaded through an AssetDatabase, turned into a solver level with the
 * board dictionary, and solved to confirm that they can be won within their moves, that star
 * thresholds follow from the spare moves, and that a number yields the same level again. The
 * fixture swaps in an in-memory key-value store for each test, which also supplies the current
 * level number where a call takes none.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/GameTypes.h"
#include "game/level/HandSet.h"
#include "game/level/LevelBoardGridDictionarySO.h"
#include "game/level/LevelPrototype.h"
#include "game/levelsource/EndlessLevelPrototypeSO.h"
#include "game/solver/LevelSolver.h"
#include "game/solver/SolverLevelBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// The shipped endless levels, read from a database of their own with an in-memory store.
class EndlessLevelPrototypeSOTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    // SetCurrent returns the store that was in use, kept for the destructor. _store is declared
    // before _previous and so is already constructed when its address is passed on; swapping the
    // two members would break that.
    EndlessLevelPrototypeSOTest() : _previous(Framework::KeyValueStores::SetCurrent(&_store)) {}
    // The body runs before the members are destroyed, so the global pointer never refers to a dead
    // _store.
    ~EndlessLevelPrototypeSOTest() override { Framework::KeyValueStores::SetCurrent(_previous); }

    // A fingerprint of a level: its board keys, moves and every hand tile with its colours.
    static std::string Fingerprint(const LevelPrototype& level)
    {
        std::string text = std::to_string(level.movements) + "|";
        // Only the keys in stored order go in, not the board's width or height.
        for (const BoardGridPrototypeCell& cell : level.boardGrid.keys) {
            text += cell.key + ",";
        }
        for (const HandSet& set : level.HandSets()) {
            text += "|" + (set.tile.IsNone() ? std::string("none") : set.tile->GetObjectName()) + ":" +
                    std::to_string(static_cast<int>(set.orientation));
            for (const HandColorSet& block : set.handColorSets) {
                text += "," + (block.Color.IsNone() ? std::string("none") : block.Color->GetName());
                // Records that a block has a drop, not which one, so levels differing only in the
                // kind of drop read the same.
                text += block.Drop.IsNone() ? "" : "+drop";
            }
        }
        return text;
    }

    // Starts empty for each test, since GoogleTest builds a new fixture object every time.
    Engine::MemoryKeyValueStore _store;
    // Not owned, only put back at the end.
    Engine::IKeyValueStore* _previous;
};

TEST_F(EndlessLevelPrototypeSOTest, NumberedLevelsAreProvenWinnableAndNeverRepeat)
{
    Engine::AssetDatabase database(TARNWICK_CONTENT_DIR);
    const auto endless = database.Load<EndlessLevelPrototypeSO>("levels/Endless.json");
    const auto dictionary = database.Load<LevelBoardGridDictionarySO>(SolverLevelBuilder::DictionaryPath);
    std::vector<std::string> seen;
    for (const int level : {21, 26, 31, 36, 41, 71, 101, 141, 181}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // A negative candidate means the fallback level was served, which would make the checks
        // below say nothing about generated levels.
        EXPECT_GE(endless->GetCandidate(level), 0) << "served the fallback";
        const LevelPrototype prototype = endless->GetLevelPrototype(level);
        const std::string fingerprint = Fingerprint(prototype);
        for (const std::string& earlier : seen) {
            EXPECT_NE(fingerprint, earlier);
        }
        seen.push_back(fingerprint);
        LevelSolver::Options options;
        options.exhaustive = false;
        const LevelSolution solution = LevelSolver(SolverLevelBuilder::Build(prototype, *dictionary), options).Solve();
        // A search cut off by its budget is ruled out separately, so the result below rests on a
        // finished one.
        EXPECT_FALSE(solution.budgetExceeded);
        EXPECT_TRUE(solution.winnable);
        // Being winnable is not enough: the shortest line found must also fit into the moves the
        // player gets.
        EXPECT_LE(solution.fewestPlacements, prototype.movements);
    }
}

TEST_F(EndlessLevelPrototypeSOTest, StarsComeFromTheSolversSlack)
{
    Engine::AssetDatabase database(TARNWICK_CONTENT_DIR);
    const auto endless = database.Load<EndlessLevelPrototypeSO>("levels/Endless.json");
    const auto dictionary = database.Load<LevelBoardGridDictionarySO>(SolverLevelBuilder::DictionaryPath);
    for (const int level : {21, 41}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The calls without a number below work on the level stored here, so it must be set before
        // them.
        _store.SetInt("LEVEL", level);
        const LevelPrototype prototype = endless->GetLevelPrototype();
        LevelSolver::Options options;
        options.exhaustive = false;
        const int fewest =
            LevelSolver(SolverLevelBuilder::Build(prototype, *dictionary), options).Solve().fewestPlacements;
        const int spare = endless->GetMoves() - fewest;
        // Stops here when no moves are spare, as the thresholds below are worked out from a
        // positive number.
        ASSERT_GT(spare, 0);
        const StarThresholds stars = endless->GetStarThresholds();
        EXPECT_EQ(stars.threeStars, spare) << "three stars for a line as short as the solver's";
        EXPECT_EQ(stars.twoStars, spare / 2);
        EXPECT_EQ(stars.StarsFor(spare), 3);
        // With 5 spare moves the thresholds are 5 and 2, so finishing with none left earns one
        // star. With 1 spare move the lower threshold is 1 / 2 = 0, which zero moves already
        // reach, hence two stars.
        EXPECT_EQ(stars.StarsFor(0), spare >= 2 ? 1 : 2);
    }
}

TEST_F(EndlessLevelPrototypeSOTest, TheSameNumberGivesTheSameLevelAndId)
{
    const std::vector<int> levels{22, 57, 120};
    std::vector<std::vector<std::string>> fingerprints(2);
    std::vector<std::string> ids;
    for (std::size_t round = 0; round < fingerprints.size(); ++round) {
        // A new database for each round, so the second round cannot be answered from assets loaded
        // in the first.
        Engine::AssetDatabase database(TARNWICK_CONTENT_DIR);
        const auto endless = database.Load<EndlessLevelPrototypeSO>("levels/Endless.json");
        for (const int level : levels) {
            fingerprints[round].push_back(Fingerprint(endless->GetLevelPrototype(level)));
            if (round == 0) {
                ids.push_back(endless->GetLevelId(level));
            }
        }
    }
    EXPECT_EQ(fingerprints[0], fingerprints[1]);
    // Golden ids: a change of generator, tables or solver that serves other candidates shows here.
    EXPECT_EQ(ids, (std::vector<std::string>{"E22-0", "E57-1", "E120-0"}));
}

} // namespace
} // namespace Tarnwick::Game

/*
 * Checks how the level, score and multiplier services start, read and write player progress. Tests
 * drive a service and compare its answers with what the in-memory store holds under the matching
 * key, so the key names and stored numbers are pinned along with the getters. The fixture makes
 * that store current before a test body runs, and the services reach it without being handed it.
 * Services that are assets are written as JSON first and then loaded from the temporary folder,
 * with any keys or starters they override given in that JSON.
 */
#include "framework/progress/LevelService.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/progress/MultiplierService.h"
#include "framework/progress/MultiplierServiceSO.h"
#include "framework/progress/ScoreService.h"
#include "ProgressTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace Tarnwick::Framework::ProgressTesting {
namespace {

using LevelServiceTest = ProgressTest;

TEST_F(LevelServiceTest, FreshStoreReadsTheStarterLevelAndStage)
{
    Write("services/Level.json", R"({"$type": "LevelServiceSO"})");
    Engine::Ref<LevelServiceSO> service = Load<LevelServiceSO>("services/Level.json");

    // Nothing is stored yet, so these values are the starters of an asset that sets no fields.
    EXPECT_EQ(service->CurrentLevel(), 1);
    EXPECT_EQ(service->CurrentStage(), 1);
    EXPECT_EQ(service->GetMaxLevelStage(), 1);
    // Reading must not write the starter back: the key is still absent after CurrentLevel() has
    // returned 1.
    EXPECT_FALSE(store.HasKey("LEVEL"));
}

TEST_F(LevelServiceTest, WritesGoStraightToTheStoreAndReadBack)
{
    Write("services/Level.json", R"({"$type": "LevelServiceSO"})");
    Engine::Ref<LevelServiceSO> service = Load<LevelServiceSO>("services/Level.json");

    service->SetCurrentLevel(7);
    service->SetCurrentStage(3);

    EXPECT_EQ(service->CurrentLevel(), 7);
    EXPECT_EQ(service->CurrentStage(), 3);
    // The fallback of 0 differs from the values written, so a missing or differently named key
    // would fail here.
    EXPECT_EQ(store.GetInt("LEVEL", 0), 7);
    EXPECT_EQ(store.GetInt("STAGE", 0), 3);

    // The service keeps no copy: what the store holds is the level.
    store.SetInt("LEVEL", 12);
    EXPECT_EQ(service->CurrentLevel(), 12);
}

// Levels count from 1: a damaged or hand-edited store that holds a lower number must not show
// "Level -5" over level 1's board, nor report level 0 to analytics.
TEST_F(LevelServiceTest, StoredLevelsBelowOneReadAsOne)
{
    Write("services/Level.json", R"({"$type": "LevelServiceSO"})");
    Engine::Ref<LevelServiceSO> service = Load<LevelServiceSO>("services/Level.json");
    // The plain service reads the same "LEVEL" key, so one stored number checks the lower bound in
    // both classes.
    const LevelService plain;

    // The first entry names the pair type and the braced ones take it. -2147483647 - 1 is the
    // smallest 32-bit int, spelled this way because 2147483648 alone does not fit an int. 1 and 4
    // show that valid levels pass unchanged.
    for (const auto& [stored, read] : {std::pair{-5, 1}, {0, 1}, {-2147483647 - 1, 1}, {1, 1}, {4, 4}}) {
        store.SetInt("LEVEL", stored);
        EXPECT_EQ(service->CurrentLevel(), read) << "stored " << stored;
        EXPECT_EQ(plain.CurrentLevel(), read) << "stored " << stored;
    }
}

TEST_F(LevelServiceTest, KeysAndStartersComeFromTheAsset)
{
    Write("services/Level.json", R"({"$type": "LevelServiceSO", "LevelKey": "WORLD", "StageKey": "ROOM",
                                    "_maxLevelStage": 4, "_starterLevel": 5, "_starterStage": 2})");
    Engine::Ref<LevelServiceSO> service = Load<LevelServiceSO>("services/Level.json");

    // The store is empty, so 5 and 2 can only be the asset's own starters.
    EXPECT_EQ(service->CurrentLevel(), 5);
    EXPECT_EQ(service->CurrentStage(), 2);
    EXPECT_EQ(service->GetMaxLevelStage(), 4);

    service->SetCurrentLevel(9);
    EXPECT_EQ(store.GetInt("WORLD", 0), 9);
    // The renamed key replaces the default one; nothing is written under both.
    EXPECT_FALSE(store.HasKey("LEVEL"));
}

TEST_F(LevelServiceTest, WithoutACurrentStoreSaysSo)
{
    Write("services/Level.json", R"({"$type": "LevelServiceSO"})");
    Engine::Ref<LevelServiceSO> service = Load<LevelServiceSO>("services/Level.json");
    // While this object lives no store is current, although the fixture's store still exists.
    // Reading must throw too, and not answer with the starter level as it does for a store that
    // merely lacks the key.
    const CurrentStore none(nullptr);

    EXPECT_THROW(service->CurrentLevel(), std::logic_error);
    EXPECT_THROW(service->SetCurrentLevel(2), std::logic_error);
}

TEST_F(LevelServiceTest, PlainLevelServiceUsesTheFixedKeys)
{
    LevelService service;
    EXPECT_EQ(service.CurrentLevel(), 1);
    EXPECT_FALSE(service.DidTutorial());

    service.SetCurrentLevel(7);
    service.SetDidTutorial(true);
    EXPECT_EQ(service.CurrentLevel(), 7);
    EXPECT_TRUE(service.DidTutorial());
    EXPECT_EQ(store.GetInt("LEVEL", 0), 7);
    EXPECT_EQ(store.GetInt("TUTORIAL", 0), 1);

    service.SetDidTutorial(false);
    EXPECT_FALSE(service.DidTutorial());
    // The fallback of -1 tells a stored 0 from a missing key: clearing the flag writes 0 and
    // leaves the key in place.
    EXPECT_EQ(store.GetInt("TUTORIAL", -1), 0);

    // Any stored number but 0 means the tutorial was done.
    store.SetInt("TUTORIAL", 5);
    EXPECT_TRUE(service.DidTutorial());
}

// What the stored "TUTORIAL" value says of the first steps: bits for the steps seen, an older
// game's 1 as the first step seen, bits past the bound and negative values dropped.
struct StoredFirstSteps {
    // The raw integer put under "TUTORIAL".
    int stored;
    // The mask expected back, where bit n stands for step n.
    int seen;
};

TEST_F(LevelServiceTest, StoredTutorialValueReadsAsTheFirstStepsSeen)
{
    // 0x1FF has nine bits set and keeps the lower eight, 0xFF; 0x100 has only the ninth and reads
    // as 0. For -8 a mask alone would leave 0xF8, so the expected 0 requires negative values to be
    // dropped whole.
    const StoredFirstSteps cases[] = {{0, 0}, {1, 0b1}, {0b1010, 0b1010}, {0x1FF, 0xFF}, {0x100, 0}, {-1, 0}, {-8, 0}};
    LevelService service;
    for (const StoredFirstSteps& entry : cases) {
        SCOPED_TRACE(entry.stored);
        store.SetInt("TUTORIAL", entry.stored);
        EXPECT_EQ(service.FirstStepsSeen(), entry.seen);
        for (int step = 0; step < LevelService::FirstStepCount; ++step) {
            EXPECT_EQ(service.DidFirstStep(step), (entry.seen & (1 << step)) != 0) << "step " << step;
        }
    }
    EXPECT_FALSE(service.DidFirstStep(-1));
    EXPECT_FALSE(service.DidFirstStep(LevelService::FirstStepCount));
}

TEST_F(LevelServiceTest, FirstStepsAreWrittenOnlyWhenTheyChangeAndForgottenTogether)
{
    LevelService service;
    service.SetDidFirstStep(1);
    service.SetDidFirstStep(3);
    // Steps 1 and 3 set bits 1 and 3: 2 + 8 = 10, which is 0b1010.
    EXPECT_EQ(store.GetInt("TUTORIAL", 0), 0b1010);
    // An unchanged revision shows that the calls below wrote nothing: one repeats a step already
    // seen, the other two lie just outside the valid steps.
    const auto revision = store.Revision();
    service.SetDidFirstStep(3);
    service.SetDidFirstStep(-1);
    service.SetDidFirstStep(LevelService::FirstStepCount);
    EXPECT_EQ(store.Revision(), revision);

    // A value beyond the bound loses its unknown bits once a step is added.
    store.SetInt("TUTORIAL", 0x100);
    // 0x100 reads as no steps seen, so adding step 0 stores 0 | 1 = 1 and not 0x101.
    service.SetDidFirstStep(0);
    EXPECT_EQ(store.GetInt("TUTORIAL", 0), 1);

    service.ForgetFirstSteps();
    EXPECT_FALSE(store.HasKey("TUTORIAL"));
    EXPECT_EQ(service.FirstStepsSeen(), 0);
}

// One score to set and the best expected right after it; the steps run in order on one store, so
// each builds on the best left before it.
struct ScoreStep {
    int score;
    int expectedBest;
};

TEST_F(LevelServiceTest, ScoreRaisesTheStoredBestOnlyWhenAbove)
{
    ScoreService service;
    EXPECT_EQ(service.Score(), 0);
    EXPECT_EQ(service.Best(), 0);

    // 10 sets the best, 5 and a second 10 leave it, 11 raises it, and -3 leaves it at 11 while
    // still becoming the current score.
    const ScoreStep steps[] = {{10, 10}, {5, 10}, {10, 10}, {11, 11}, {-3, 11}};
    for (const ScoreStep& step : steps) {
        service.SetScore(step.score);
        EXPECT_EQ(service.Score(), step.score);
        EXPECT_EQ(service.Best(), step.expectedBest) << "after a score of " << step.score;
    }
    EXPECT_EQ(store.GetInt("BEST", 0), 11);

    // A negative score on a fresh store is not a best: the best stays unset at 0.
    Engine::MemoryKeyValueStore fresh;
    // From here `fresh` is the current store, so the 11 in the fixture's store plays no part.
    const CurrentStore freshStore(&fresh);
    ScoreService other;
    other.SetScore(-1);
    EXPECT_FALSE(fresh.HasKey("BEST"));
}

TEST_F(LevelServiceTest, MultipliersStartAtOneAndTheAssetResetsWhenLoaded)
{
    MultiplierService plain;
    EXPECT_EQ(plain.Multiplier(), 1);
    plain.SetMultiplier(3);
    EXPECT_EQ(plain.Multiplier(), 3);

    Write("services/Multiplier.json", R"({"$type": "MultiplierServiceSO"})");
    Engine::Ref<MultiplierServiceSO> asset = Load<MultiplierServiceSO>("services/Multiplier.json");
    EXPECT_EQ(asset->Multiplier(), 1);
    asset->SetMultiplier(4);
    EXPECT_EQ(asset->Multiplier(), 4);
    // Loading the same path again gives the multiplier set above, so holders of this asset share
    // one value.
    EXPECT_EQ(Load<MultiplierServiceSO>("services/Multiplier.json")->Multiplier(), 4);

    // After the unload the next Load starts over at 1, even though `asset` still holds a reference
    // to the earlier object.
    database.Unload("services/Multiplier.json");
    EXPECT_EQ(Load<MultiplierServiceSO>("services/Multiplier.json")->Multiplier(), 1);
}

} // namespace
} // namespace Tarnwick::Framework::ProgressTesting

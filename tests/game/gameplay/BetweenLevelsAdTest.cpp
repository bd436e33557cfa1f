#include "engine/callbacks/Delegate.h"
#include "engine/platform/Application.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/reflection/Value.h"
#include "framework/ads/AdResultEventSO.h"
#include "framework/ads/AdsResult.h"
#include "framework/ads/FakeAdsServiceSO.h"
#include "game/GameTypes.h"
#include "game/gameplay/LevelPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Framework::AdsResult;
using Framework::AdsResultStatus;

// A won level asks for an interstitial through the game's ads service (a container in front of
// the stand-in service), and the next level loads from the panel's button whatever the ad's
// answer was.
class BetweenLevelsAdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    // Makes the stand-in service answer interstitials with `status`.
    static void AnswerWith(LevelPlay& play, AdsResultStatus status)
    {
        // This has to come from the play's own asset store, since the change is made on the loaded
        // object itself.
        Framework::FakeAdsServiceSO* fake =
            play.GetApplication()->Assets().Load<Framework::FakeAdsServiceSO>("services/FakeAds.json").Get();
        ASSERT_NE(fake, nullptr);
        const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find("FakeAdsServiceSO");
        ASSERT_NE(type, nullptr);
        // The field is found by its name as text, so renaming it in the service makes the lookup
        // fail at run time, not at compile time.
        const Engine::FieldInfo* field = type->FindField("_interstitialResult");
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->Set(fake, Engine::Value::Of(status)));
    }
};

TEST_F(BetweenLevelsAdTest, AWonLevelAsksForAnInterstitialAndTheNextLevelLoadsWhateverItsAnswer)
{
    const AdsResultStatus answers[] = {AdsResultStatus::Close, AdsResultStatus::Unavailable, AdsResultStatus::Fail,
                                       AdsResultStatus::Open, AdsResultStatus::Success};
    for (const AdsResultStatus answer : answers) {
        SCOPED_TRACE(static_cast<int>(answer));
        // A new play for each answer starts again at level 1, which is why level 2 is expected at
        // the end of every round.
        LevelPlay play(TARNWICK_CONTENT_DIR, 1);
        ASSERT_EQ(play.Start(), "");
        AnswerWith(play, answer);
        std::vector<AdsResult> results;
        play.GetApplication()->Assets().Load<Framework::AdResultEventSO>("events/AdResult.json")->Subscribe(
            Engine::Delegate<void(AdsResult)>::FromCallable([&results](AdsResult result) { results.push_back(result); }));

        // Columns 1 and 2 are filled first. Column 3 stays empty, so the row is not yet matched
        // and the level goes on.
        for (const char* moves : {"0:0:1,0", "1:0:2,0"}) {
            play.Place(LevelSolutionPlacement::ParseList(moves).at(0));
        }
        EXPECT_TRUE(results.empty()) << "no ad while the level is in play";
        play.Place({2, 0, 3, 0});
        play.WaitForEnd();
        ASSERT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Completed);

        // Exactly one result: a second request for the same win would fail here, as would a
        // missing one.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Status, answer);
        EXPECT_EQ(results[0].Placement, "between_levels");
        ASSERT_EQ(play.PressButton("Next level"), "");
        EXPECT_EQ(play.GetLevel(), 2);
        EXPECT_EQ(play.GetStoredLevel(), 2);
    }
}

TEST_F(BetweenLevelsAdTest, ALostLevelAsksForNoAd)
{
    LevelPlay play(TARNWICK_CONTENT_DIR, 2);
    ASSERT_EQ(play.Start(), "");
    int answers = 0;
    play.GetApplication()->Assets().Load<Framework::AdResultEventSO>("events/AdResult.json")->Subscribe(
        Engine::Delegate<void(AdsResult)>::FromCallable([&answers](AdsResult) { ++answers; }));
    // Hand spot 1, no taps, column 2, row 0: the pair takes columns 2 and 3, and the single spots
    // left at the ends cannot hold the other pair.
    play.Place({1, 0, 2, 0});
    play.WaitForEnd();
    ASSERT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Failed);
    // Checked before the retry button is pressed, so the count covers just the lost round.
    EXPECT_EQ(answers, 0);
    ASSERT_EQ(play.PressButton("Try again"), "");
    EXPECT_EQ(play.GetLevel(), 2);
}

} // namespace
} // namespace Tarnwick::Game

/*
 * Loads fake ad services from small JSON files and checks when, and with what, they answer a
 * request. The callback from Record photographs the game's clock at the moment of the answer, so a
 * test can tell what had already been restored by then from what is restored later.
 * RunUntilAnswered drives the frames a delayed answer needs and notes the time scale on the way.
 * The last test runs without the fixture and its application, where there are no frames to wait
 * on.
 */
#include "framework/ads/FakeAdsServiceSO.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "AdsTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Framework::AdsTesting {
namespace {

// The moment an answer arrived, as the game's clock saw it.
struct Arrival {
    AdsResult result;
    int frame = 0;
    double realtime = 0.0;
    double gameTime = 0.0;
    float timeScale = 0.0f;
};

class FakeAdsServiceTest : public AdsTest {
protected:
    // A fake service file with the given members.
    FakeAdsServiceSO& Fake(const std::string& members)
    {
        // The counter goes up before the path is built and the load below uses the same number, so
        // the first call makes and loads Fake1.json. A test may therefore hold several fakes at
        // once without one replacing the file of another.
        Write("ads/Fake" + std::to_string(++fakes) + ".json", R"({"$type": "FakeAdsServiceSO", )" + members + "}");
        return *Load<FakeAdsServiceSO>("ads/Fake" + std::to_string(fakes) + ".json");
    }

    IAdsService::Callback Record()
    {
        // The clock is read inside the callback because the order matters: a scale restored just
        // after the answer would look right to a later check but wrong here. The callback captures
        // the fixture, so it must not run after the test has ended.
        return [this](AdsResult result) {
            Engine::Time& time = app.GetTime();
            arrivals.push_back(Arrival{result, time.GetFrameCount(), time.GetRealtimeSinceStart(),
                                       time.GetTimeSinceStart(), time.GetTimeScale()});
        };
    }

    // Runs frames until an answer arrives or `frames` have run, noting the time scale each frame.
    void RunUntilAnswered(int frames)
    {
        // Comparing with the count at entry, not with zero, lets a test wait again: in the overlap
        // test the second call starts at 1 and stops at 2.
        const std::size_t before = arrivals.size();
        for (int i = 0; i < frames && arrivals.size() == before; ++i) {
            app.RunFrame();
            // The frame that brings the answer is left out, since the scale may already be
            // restored by its end.
            if (arrivals.size() == before) {
                scalesWhileWaiting.push_back(app.GetTime().GetTimeScale());
            }
        }
    }

    std::vector<Arrival> arrivals;
    // Holds one entry for each frame that ended without an answer, and grows over several waits
    // unless the test clears it.
    std::vector<float> scalesWhileWaiting;
    int fakes = 0;
};

TEST_F(FakeAdsServiceTest, WithoutADelayEveryRequestIsAnsweredAtOnce)
{
    using Request = void (FakeAdsServiceSO::*)(const std::string&, IAdsService::Callback);
    struct Case {
        const char* kind;
        Request request;
        AdsResultStatus expected;
    };
    const Case cases[] = {
        {"banner", &FakeAdsServiceSO::RequestShowBanner, AdsResultStatus::Success},
        {"interstitial", &FakeAdsServiceSO::RequestShowInterstitial, AdsResultStatus::Unavailable},
        {"rewarded video", &FakeAdsServiceSO::RequestShowRewardedVideo, AdsResultStatus::Fail},
    };
    // No delay is set, so each answer must come before the request returns. The banner has no
    // result member here and is expected to succeed.
    FakeAdsServiceSO& fake = Fake(R"("_interstitialResult": "Unavailable", "_rvResult": "Fail")");
    for (const Case& c : cases) {
        arrivals.clear();
        (fake.*c.request)("menu", Record());
        ASSERT_EQ(arrivals.size(), 1u) << c.kind;
        EXPECT_EQ(arrivals[0].result, AdsResult("menu", "default", "default", c.expected, 0.0)) << c.kind;
        EXPECT_EQ(app.GetTime().GetTimeScale(), 1.0f) << c.kind;
        // No callback, no answer, no fault.
        (fake.*c.request)("menu", nullptr);
    }
}

TEST_F(FakeAdsServiceTest, ADelayedAdStopsTheGameForItsRealTimeAndRestoresTheScaleBeforeAnswering)
{
    using Request = void (FakeAdsServiceSO::*)(const std::string&, IAdsService::Callback);
    const Request requests[] = {&FakeAdsServiceSO::RequestShowInterstitial, &FakeAdsServiceSO::RequestShowRewardedVideo};
    for (Request request : requests) {
        FakeAdsServiceSO& fake = Fake(R"("_delayToCallback": 2, "_interstitialResult": "Close", "_rvResult": "Complete")");
        // A scale other than 1 tells restoring the old value apart from resetting to normal speed.
        app.GetTime().SetTimeScale(0.5f);
        const double realtimeAtRequest = app.GetTime().GetRealtimeSinceStart();
        const double gameTimeAtRequest = app.GetTime().GetTimeSinceStart();
        arrivals.clear();
        scalesWhileWaiting.clear();

        (fake.*request)("level_end", Record());
        EXPECT_EQ(app.GetTime().GetTimeScale(), 0.0f);
        EXPECT_TRUE(arrivals.empty());
        // The limit of 600 frames is far above the roughly 120 that two seconds take at 60 frames
        // a second. If no answer comes, the loop ends and the size check fails instead of the test
        // hanging.
        RunUntilAnswered(600);

        ASSERT_EQ(arrivals.size(), 1u);
        const Arrival& arrival = arrivals[0];
        EXPECT_EQ(arrival.result.Placement, "level_end");
        // An answer can only come on a frame, so it may miss the two seconds by up to one and a
        // half frames, 0.025 seconds.
        EXPECT_NEAR(arrival.realtime - realtimeAtRequest, 2.0, 1.5 / 60.0);
        EXPECT_EQ(arrival.gameTime, gameTimeAtRequest) << "game time ran while the ad covered the game";
        EXPECT_EQ(arrival.timeScale, 0.5f) << "the scale was not restored before the answer";
        EXPECT_EQ(scalesWhileWaiting, std::vector<float>(scalesWhileWaiting.size(), 0.0f));
        EXPECT_EQ(app.GetTime().GetTimeScale(), 0.5f);
    }
}

TEST_F(FakeAdsServiceTest, OverlappingAdsKeepTheGameStoppedUntilTheLastIsAnswered)
{
    FakeAdsServiceSO& fake = Fake(R"("_delayToCallback": 2, "_interstitialResult": "Close")");
    app.GetTime().SetTimeScale(0.75f);
    fake.RequestShowInterstitial("first", Record());
    // About one second passes, half the first ad's delay, so the first answer is due at about two
    // seconds and the second at about three.
    app.RunFrames(60);
    fake.RequestShowInterstitial("second", Record());

    RunUntilAnswered(600);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].result.Placement, "first");
    EXPECT_EQ(arrivals[0].timeScale, 0.0f) << "the second ad still covers the game";

    RunUntilAnswered(600);
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[1].result.Placement, "second");
    // The scale was already 0 when the second ad was requested, so 0.75 must have been kept from
    // before the first one.
    EXPECT_EQ(arrivals[1].timeScale, 0.75f);
    EXPECT_EQ(app.GetTime().GetTimeScale(), 0.75f);
}

TEST_F(FakeAdsServiceTest, AnswersAvailabilityAndKeepsTheActiveState)
{
    FakeAdsServiceSO& available = Fake(R"("_isRvAvailable": true)");
    FakeAdsServiceSO& plain = Fake(R"("_isRvAvailable": false)");
    EXPECT_TRUE(available.IsRewardedVideoAvailable("shop"));
    EXPECT_FALSE(plain.IsRewardedVideoAvailable("shop"));

    // The file says nothing about this state, so a fake starts out active.
    EXPECT_TRUE(plain.GetAdsActiveState());
    plain.SetAdsActiveState(false);
    EXPECT_FALSE(plain.GetAdsActiveState());
    plain.HideBanner();
}

// No application: the fake loaded on its own.
TEST(FakeAdsServiceAloneTest, WithoutAnApplicationADelayedAdIsAnsweredAtOnceWithAnError)
{
    RecordingAdsServiceSO::Register();
    Engine::TemporaryFolder folder;
    folder.Write("Fake.json", R"({"$type": "FakeAdsServiceSO", "_delayToCallback": 2, "_interstitialResult": "Close"})");
    Engine::AssetDatabase database{folder.Path()};
    Engine::LogCapture capture;
    std::optional<AdsResult> answer;

    // Capturing the local by reference works because the answer has to arrive before the request
    // returns, which the next check confirms.
    database.Load<FakeAdsServiceSO>("Fake.json")->RequestShowInterstitial("menu", [&](AdsResult result) { answer = result; });

    ASSERT_TRUE(answer.has_value());
    // The configured status still comes through; just the wait is dropped, and the log records the
    // error.
    EXPECT_EQ(answer->Status, AdsResultStatus::Close);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "no application runs to wait on"));
}

} // namespace
} // namespace Tarnwick::Framework::AdsTesting

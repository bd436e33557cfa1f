/*
 * Checks that AdsServiceContainerSO forwards calls to a concrete ads service while translating
 * locations through its table. A request goes in under the caller's location, reaches the
 * recording service under the mapped one, and its answer comes back carrying the caller's location
 * again. The tests compare the service's request log with the result given to the callback, for
 * immediate and for delayed answers. They also cover containers whose concrete service is missing
 * or leads back to a container.
 */
#include "framework/ads/AdsServiceContainerSO.h"

#include "AdsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::AdsTesting {
namespace {

// A container over a recording service, with the table A -> B, A -> C (never reached: the first
// entry wins) and D -> E.
class AdsServiceContainerTest : public AdsTest {
protected:
    void SetUp() override
    {
        AdsTest::SetUp();
        // Close differs from the recording service's default answer, Success, so an expected Close
        // shows that the status really came from this asset.
        Write("ads/Concrete.json", R"({"$type": "TestRecordingAdsServiceSO", "answer": "Close"})");
        Write("ads/Container.json", R"({"$type": "AdsServiceContainerSO",
            "_concreteService": {"$ref": "ads/Concrete.json"},
            "_locationMaps": [{"Key": "A", "Location": "B"}, {"Key": "A", "Location": "C"},
                              {"Key": "D", "Location": "E"}]})");
    }

    AdsServiceContainerSO& Container() { return *Load<AdsServiceContainerSO>("ads/Container.json"); }
    RecordingAdsServiceSO& Concrete() { return *Load<RecordingAdsServiceSO>("ads/Concrete.json"); }
};

using Request = void (AbstractAdsServiceSO::*)(const std::string&, IAdsService::Callback);

// Pairs a request method with the kind the recording service logs for it, so one test body covers
// all three. The methods are virtual, so calling through the base pointer still reaches the
// container's override.
struct RequestKind {
    const char* name;
    Request request;
};

const RequestKind kRequestKinds[] = {
    {"Banner", &AbstractAdsServiceSO::RequestShowBanner},
    {"Interstitial", &AbstractAdsServiceSO::RequestShowInterstitial},
    {"RewardedVideo", &AbstractAdsServiceSO::RequestShowRewardedVideo},
};

TEST_F(AdsServiceContainerTest, TranslatesTheLocationOnTheWayInAndBackOnTheWayOut)
{
    struct Case {
        const char* location;
        const char* concreteLocation;
    };
    // Besides the mapped names, the table is matched by exact case, so "a" is not "A"; a location
    // without an entry, the empty one included, passes through as it is.
    const Case cases[] = {{"A", "B"}, {"D", "E"}, {"unmapped", "unmapped"}, {"a", "a"}, {"", ""}};
    for (const RequestKind& kind : kRequestKinds) {
        for (const Case& c : cases) {
            Concrete().requests.clear();
            std::optional<AdsResult> answer;
            (Container().*kind.request)(c.location, [&](AdsResult result) { answer = result; });

            const std::string label = std::string(kind.name) + " at \"" + c.location + "\"";
            // For "A" and the banner the service sees "Banner B", while the answer checked below
            // is placed at "A" again.
            EXPECT_EQ(Concrete().requests, Strings{std::string(kind.name) + " " + c.concreteLocation}) << label;
            // Asserted because the next line dereferences the optional.
            ASSERT_TRUE(answer.has_value()) << label;
            EXPECT_EQ(*answer, AdsResult(c.location, "net", kind.name, AdsResultStatus::Close, 0.25)) << label;
        }
    }
}

TEST_F(AdsServiceContainerTest, AsksTheConcreteServiceAboutRewardedVideosUnderItsName)
{
    EXPECT_TRUE(Container().IsRewardedVideoAvailable("A"));
    // "Z" has no entry, so the availability question keeps its name just as a request would.
    EXPECT_TRUE(Container().IsRewardedVideoAvailable("Z"));
    EXPECT_EQ(Concrete().requests, (Strings{"Available B", "Available Z"}));
}

TEST_F(AdsServiceContainerTest, PassesTheActiveStateAndHidingOn)
{
    Container().SetAdsActiveState(true);
    // The recording service always reports false, even after being set to true, so this shows that
    // the container asks it and does not remember the state itself.
    EXPECT_FALSE(Container().GetAdsActiveState());
    Container().HideBanner();
    EXPECT_EQ(Concrete().requests, (Strings{"SetActive true", "Active", "HideBanner"}));
}

TEST_F(AdsServiceContainerTest, WithoutATableEveryLocationPassesUnchanged)
{
    Write("ads/Plain.json", R"({"$type": "AdsServiceContainerSO", "_concreteService": {"$ref": "ads/Concrete.json"}})");
    Load<AdsServiceContainerSO>("ads/Plain.json")->RequestShowInterstitial("A", [](AdsResult) {});
    EXPECT_EQ(Concrete().requests, Strings{"Interstitial A"});
}

TEST_F(AdsServiceContainerTest, ARequestWithoutACallbackReachesTheServiceWithoutOne)
{
    // The container must not wrap an empty callback in its own translating one: the service would
    // then see a callback, and an answer would end up calling an empty function.
    Container().RequestShowRewardedVideo("A", nullptr);
    EXPECT_EQ(Concrete().requests, Strings{"RewardedVideo B (no callback)"});
}

TEST_F(AdsServiceContainerTest, AnAnswerThatComesLaterStillCarriesTheCallersLocation)
{
    Write("ads/Held.json", R"({"$type": "TestRecordingAdsServiceSO", "holdAnswers": true})");
    Write("ads/Later.json", R"({"$type": "AdsServiceContainerSO", "_concreteService": {"$ref": "ads/Held.json"},
        "_locationMaps": [{"Key": "A", "Location": "B"}]})");
    std::optional<AdsResult> answer;
    Load<AdsServiceContainerSO>("ads/Later.json")->RequestShowInterstitial("A", [&](AdsResult result) { answer = result; });
    RecordingAdsServiceSO& held = *Load<RecordingAdsServiceSO>("ads/Held.json");
    // Guards the indexing below and shows that the request did reach the service, which has merely
    // not answered yet.
    ASSERT_EQ(held.held.size(), 1u);
    EXPECT_FALSE(answer.has_value());

    // The service answers under its own name "B"; the container has to have kept "A" with the
    // callback to restore it. Network, type, status and revenue pass unchanged.
    held.held[0](AdsResult("B", "net", "video", AdsResultStatus::Complete, 1.5));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, AdsResult("A", "net", "video", AdsResultStatus::Complete, 1.5));
}

TEST_F(AdsServiceContainerTest, AMissingOrLoopingConcreteServiceFailsTheRequest)
{
    Write("ads/Empty.json", R"({"$type": "AdsServiceContainerSO"})");
    Write("ads/Self.json", R"({"$type": "AdsServiceContainerSO", "_concreteService": {"$ref": "ads/Self.json"}})");
    // Two containers that refer to each other load without trouble; the loop is detected when a
    // call is made, not while the content is read.
    Write("ads/Ring1.json", R"({"$type": "AdsServiceContainerSO", "_concreteService": {"$ref": "ads/Ring2.json"}})");
    Write("ads/Ring2.json", R"({"$type": "AdsServiceContainerSO", "_concreteService": {"$ref": "ads/Ring1.json"}})");
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {{"ads/Empty.json", "_concreteService is not set"},
                          {"ads/Self.json", "leads back to a container"},
                          {"ads/Ring1.json", "leads back to a container"}};
    for (const Case& c : cases) {
        AdsServiceContainerSO& container = *Load<AdsServiceContainerSO>(c.path);
        // Caught by hand because the message is compared too, which tells a missing service from a
        // loop.
        try {
            container.RequestShowBanner("A", [](AdsResult) {});
            ADD_FAILURE() << c.path << " did not fail";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.path << ": " << error.what();
        }
        // State queries need the concrete service as much as requests do, so they fail in the same
        // way.
        EXPECT_THROW(container.GetAdsActiveState(), std::logic_error) << c.path;
    }
}

} // namespace
} // namespace Tarnwick::Framework::AdsTesting

/*
 * Checks what the banner, interstitial and rewarded video commands do with an ad service's answer.
 * Each test writes JSON content, loads a command by its path and executes it with a location; the
 * recording service answers at once, and the command raises the result channel and then runs its
 * success or failure list. Channel and lists are bound to the probe, which appends to the shared
 * Calls() log, so comparing that log checks both what ran and in which order. Content has to be
 * written before the first load that reaches it.
 */
#include "framework/ads/RequestBannerAdsCommandSO.h"
#include "framework/ads/RequestInterstitialAdsCommandSO.h"
#include "framework/ads/RequestRewardedVideoAdsCommandSO.h"

#include "AdsTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::AdsTesting {
namespace {

const std::string kBanner = "commands/Banner.json";
const std::string kInterstitial = "commands/Interstitial.json";
const std::string kRewarded = "commands/Rewarded.json";

// The three commands over a recording service, each raising the result channel and noting
// "succeeded" or "failed" on the probe; the channel notes the result it carries. The banner and
// the interstitial read the switch "values/AdsEnabled.json".
class AdRequestCommandsTest : public AdsTest {
protected:
    void SetUp() override
    {
        // The base step empties the shared log and writes the probe that the content below refers
        // to.
        AdsTest::SetUp();
        Write("ads/Recording.json", R"({"$type": "TestRecordingAdsServiceSO"})");
        Write("values/AdsEnabled.json", R"({"$type": "BoolValuePersistentStateSO", "_initialValue": true})");
        // Payload mode hands the dispatched AdsResult itself to the probe's Result method, so the
        // log shows the values the channel carried.
        Write("events/AdResult.json", R"({"$type": "AdResultEventSO", "onDispatchWithData": {"entries": [
            {"target": {"$ref": "probes/Probe.json"}, "method": "Result", "mode": "payload"}]}})");
        // These fragments end in a comma, so they have to be followed by another member when the
        // objects are put together.
        const std::string common = R"("_adsService": {"$ref": "ads/Recording.json"}, )";
        const std::string enabled = R"("_enabled": {"$ref": "values/AdsEnabled.json"}, )";
        const std::string channel = R"({"$ref": "events/AdResult.json"}, )";
        Write(kBanner, R"({"$type": "RequestBannerAdsCommandSO", )" + common + enabled + R"("_adResultEvent": )" + channel +
                           R"("_onBannerShown": )" + NoteList("succeeded") + R"(, "_onBannerFailed": )" +
                           NoteList("failed") + "}");
        // The channel member is named _adResultBindingEvent here, while the other two commands
        // call it _adResultEvent.
        Write(kInterstitial, R"({"$type": "RequestInterstitialAdsCommandSO", )" + common + enabled +
                                 R"("_adResultBindingEvent": )" + channel + R"("_onClosed": )" + NoteList("succeeded") +
                                 R"(, "_onFailed": )" + NoteList("failed") + "}");
        // The enabled fragment is left out, since this command is tested without a switch.
        Write(kRewarded, R"({"$type": "RequestRewardedVideoAdsCommandSO", )" + common + R"("_adResultEvent": )" + channel +
                             R"("_onComplete": )" + NoteList("succeeded") + R"(, "_onFailed": )" + NoteList("failed") +
                             "}");
    }

    // Relies on repeated loads of a path giving the same object the commands refer to; that is how
    // setting `answer` here changes what they receive.
    RecordingAdsServiceSO& Service() { return *Load<RecordingAdsServiceSO>("ads/Recording.json"); }

    // Loading through the common base lets one helper run all three command types.
    void Execute(const std::string& command, const std::string& location)
    {
        Load<CommandSO<std::string>>(command)->Execute(location);
    }
};

TEST_F(AdRequestCommandsTest, EveryStatusReachesTheChannelAndThenTheListItCountsFor)
{
    // One row per status, with the list each command is expected to run for it. Success counts for
    // the banner alone and Complete for the rewarded video alone, while the interstitial succeeds
    // on Close and Unavailable.
    struct Case {
        AdsResultStatus status;
        const char* banner;
        const char* interstitial;
        const char* rewarded;
    };
    const Case cases[] = {
        {AdsResultStatus::Open, "failed", "failed", "failed"},
        {AdsResultStatus::Success, "succeeded", "failed", "failed"},
        {AdsResultStatus::Complete, "failed", "failed", "succeeded"},
        {AdsResultStatus::Fail, "failed", "failed", "failed"},
        {AdsResultStatus::Close, "failed", "succeeded", "failed"},
        {AdsResultStatus::Unavailable, "failed", "succeeded", "failed"},
    };
    struct Command {
        const std::string& path;
        const char* kind;
        // A pointer to member picks the column of the row: for Close, &Case::interstitial gives
        // "succeeded" and &Case::banner gives "failed".
        const char* Case::*outcome;
    };
    const Command commands[] = {{kBanner, "Banner", &Case::banner},
                                {kInterstitial, "Interstitial", &Case::interstitial},
                                {kRewarded, "RewardedVideo", &Case::rewarded}};
    for (const Case& c : cases) {
        for (const Command& command : commands) {
            Service().answer = c.status;
            // The service and the log are shared by all eighteen rounds, so both are emptied
            // before each one.
            Service().requests.clear();
            Calls().clear();
            Execute(command.path, "shop");

            const std::string label = std::string(command.kind) + " answered " + StatusName(c.status);
            EXPECT_EQ(Service().requests, Strings{std::string(command.kind) + " shop"}) << label;
            // Network "net", the kind as type and revenue 0.25 are what the recording service puts
            // in its answers.
            const AdsResult answer("shop", "net", command.kind, c.status, 0.25);
            // The order matters: the channel's note comes first, then exactly one of the two
            // lists.
            EXPECT_EQ(Calls(), (Strings{"result " + Describe(answer), c.*command.outcome})) << label;
        }
    }
}

TEST_F(AdRequestCommandsTest, SwitchedOffAdsFailBannersAndInterstitialsWithoutARequest)
{
    // The stored 0 takes precedence over the _initialValue of true in the switch's content.
    store.SetInt("AdsEnabled", 0);
    for (const std::string& command : {kBanner, kInterstitial}) {
        Calls().clear();
        Execute(command, "shop");
        // There is no "result" entry, so the channel stays silent when no request was made.
        EXPECT_EQ(Calls(), Strings{"failed"}) << command;
    }
    EXPECT_TRUE(Service().requests.empty());

    // A rewarded video is asked for by the player; the switch does not hold it back.
    Execute(kRewarded, "shop");
    EXPECT_EQ(Service().requests, Strings{"RewardedVideo shop"});
}

TEST_F(AdRequestCommandsTest, WithoutChannelOrSwitchTheListsStillRun)
{
    // With no _enabled member the command counts as switched on, and with no channel it goes
    // straight to its list.
    Write("commands/Bare.json", R"({"$type": "RequestInterstitialAdsCommandSO", "_adsService": {"$ref": "ads/Recording.json"},
        "_onClosed": )" + NoteList("succeeded") + "}");
    Service().answer = AdsResultStatus::Close;
    Execute("commands/Bare.json", "shop");
    EXPECT_EQ(Calls(), Strings{"succeeded"});
}

TEST_F(AdRequestCommandsTest, AMissingServiceFailsOnlyWhenARequestIsDue)
{
    Write("values/Off.json", R"({"$type": "BoolValuePersistentStateSO", "_initialValue": false})");
    Write("commands/NoService.json", R"({"$type": "RequestBannerAdsCommandSO", "_onBannerFailed": )" +
                                         NoteList("failed") + "}");
    Write("commands/NoServiceOff.json", R"({"$type": "RequestBannerAdsCommandSO", "_enabled": {"$ref": "values/Off.json"},
        "_onBannerFailed": )" + NoteList("failed") + "}");
    Write("commands/NoServiceRewarded.json", R"({"$type": "RequestRewardedVideoAdsCommandSO"})");
    // The exception takes the place of the failure list, which is why the log is still empty
    // afterwards.
    EXPECT_THROW(Execute("commands/NoService.json", "shop"), std::logic_error);
    EXPECT_THROW(Execute("commands/NoServiceRewarded.json", "shop"), std::logic_error);
    EXPECT_TRUE(Calls().empty());

    // The switch is consulted before the service, so a command that is off takes the ordinary
    // failure path and never misses the service.
    Execute("commands/NoServiceOff.json", "shop");
    EXPECT_EQ(Calls(), Strings{"failed"});
}

TEST_F(AdRequestCommandsTest, AnAnswerArrivingAfterTheCommandIsGoneIsDropped)
{
    // Holding the answer leaves a gap between request and reply in which the command can be
    // unloaded.
    Service().holdAnswers = true;
    Execute(kRewarded, "shop");
    ASSERT_EQ(Service().held.size(), 1u);
    IAdsService::Callback answer = Service().held[0];

    app.Assets().Unload(kRewarded);
    // Complete would have run the success list of a live command; now neither that list nor the
    // channel may be touched.
    answer(AdsResult("shop", "net", "video", AdsResultStatus::Complete, 0.0));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AdRequestCommandsTest, AListenerInTheScenePassesTheAnswersOn)
{
    Write("scenes/Shop.json", R"({"$type": "Scene", "objects": [{"name": "Rewards", "components": [
        {"$type": "AdResultEventListener", "_eventToListen": {"$ref": "events/AdResult.json"},
         "_onEventListener": {"entries": [{"target": {"$ref": "probes/Probe.json"}, "method": "Note", "mode": "string",
                                            "value": "reward"}]}}]}]})");
    // The scene is loaded before the command runs, so its listener is already registered when the
    // channel is raised.
    app.Scenes().LoadScene("scenes/Shop.json");
    Service().answer = AdsResultStatus::Complete;
    Execute(kRewarded, "shop");
    const AdsResult answer("shop", "net", "RewardedVideo", AdsResultStatus::Complete, 0.25);
    // The channel's own bound entry runs first, then the listener in the scene, and the command's
    // list comes last.
    EXPECT_EQ(Calls(), (Strings{"result " + Describe(answer), "reward", "succeeded"}));
}

} // namespace
} // namespace Tarnwick::Framework::AdsTesting

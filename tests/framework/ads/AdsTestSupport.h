#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/ads/AbstractAdsServiceSO.h"
#include "framework/ads/AdsTypes.h"
#include "framework/valuestate/ValueStateTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Framework::AdsTesting {

using Strings = std::vector<std::string>;

inline const char* StatusName(AdsResultStatus status)
{
    static const char* const names[] = {"Open", "Success", "Complete", "Fail", "Close", "Unavailable"};
    return names[static_cast<int>(status)];
}

// "Close at A (default/default, 0)": status, placement, network, type and revenue.
inline std::string Describe(const AdsResult& result)
{
    std::ostringstream text;
    text << StatusName(result.Status) << " at " << result.Placement << " (" << result.AdNetwork << "/" << result.AdType
         << ", " << result.Revenue << ")";
    return text.str();
}

} // namespace Tarnwick::Framework::AdsTesting

namespace Tarnwick::Framework {

// Test failures show results as Describe gives them.
inline void PrintTo(const AdsResult& result, std::ostream* stream)
{
    *stream << AdsTesting::Describe(result);
}

} // namespace Tarnwick::Framework

namespace Tarnwick::Framework::AdsTesting {

// Every call the ads tests observe, in order.
inline Strings& Calls()
{
    static Strings calls;
    return calls;
}

// An asset whose methods content binds: "Note" notes its text, "Result" the result it is given.
class AdProbeSO final : public Engine::AssetObject {
public:
    void Note(std::string text) { Calls().push_back(text); }
    void Result(AdsResult result) { Calls().push_back("result " + Describe(result)); }
};

// A concrete ads service that notes each request ("Interstitial B", "Available B", "SetActive
// true", "HideBanner", "Active") and answers `answer` at once, as network "net" with the request's
// kind as type and revenue 0.25; with `holdAnswers` it keeps the callbacks instead, in `held`.
class RecordingAdsServiceSO final : public AbstractAdsServiceSO {
public:
    bool IsRewardedVideoAvailable(const std::string& location) override
    {
        requests.push_back("Available " + location);
        return true;
    }
    void RequestShowBanner(const std::string& location, Callback callback) override
    {
        Request("Banner", location, std::move(callback));
    }
    void RequestShowInterstitial(const std::string& location, Callback callback) override
    {
        Request("Interstitial", location, std::move(callback));
    }
    void RequestShowRewardedVideo(const std::string& location, Callback callback) override
    {
        Request("RewardedVideo", location, std::move(callback));
    }
    void SetAdsActiveState(bool state) override { requests.push_back(std::string("SetActive ") + (state ? "true" : "false")); }
    bool GetAdsActiveState() override
    {
        requests.push_back("Active");
        return false;
    }
    void HideBanner() override { requests.push_back("HideBanner"); }

    static void Register()
    {
        RegisterAdsTypes();
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        registry.RegisterObject<RecordingAdsServiceSO, AbstractAdsServiceSO>("TestRecordingAdsServiceSO")
            .Field("answer", &RecordingAdsServiceSO::answer)
            .Field("holdAnswers", &RecordingAdsServiceSO::holdAnswers);
        registry.RegisterObject<AdProbeSO, Engine::AssetObject>("TestAdProbeSO")
            .Method("Note", &AdProbeSO::Note)
            .Method("Result", &AdProbeSO::Result);
    }

    AdsResultStatus answer = AdsResultStatus::Success;
    bool holdAnswers = false;
    Strings requests;
    std::vector<Callback> held;

private:
    void Request(const char* kind, const std::string& location, Callback callback)
    {
        requests.push_back(std::string(kind) + " " + location + (callback ? "" : " (no callback)"));
        if (holdAnswers) {
            held.push_back(std::move(callback));
        } else if (callback) {
            callback(AdsResult(location, "net", kind, answer, 0.25));
        }
    }
};

// Content in a temporary folder, a running headless application over it (its clock, tweens and
// assets), a fresh in-memory store made current, and the probe "probes/Probe.json".
class AdsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RecordingAdsServiceSO::Register(); }

    void SetUp() override
    {
        Calls().clear();
        Write("probes/Probe.json", R"({"$type": "TestAdProbeSO"})");
    }

    void Write(const std::string& path, const std::string& json) { folder.Write(path, json); }

    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        return app.Assets().Load<T>(path);
    }

    // A bindable list of one entry noting `text` on the probe.
    static std::string NoteList(const std::string& text)
    {
        return R"({"entries": [{"target": {"$ref": "probes/Probe.json"}, "method": "Note", "mode": "string", "value": ")" +
               text + R"("}]})";
    }

    Engine::MemoryKeyValueStore store;
    CurrentStore current{&store};
    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    Engine::Application app{backend, folder.Path()};
};

} // namespace Tarnwick::Framework::AdsTesting

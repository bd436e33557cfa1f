/*
 * Simulates an ads service by answering each request with a configured status instead of showing
 * an ad. Banners are answered on the spot, while interstitials and rewarded videos share Answer,
 * which either replies at once or stops the clock and leaves the reply to a delayed call. All
 * delayed replies of one service share its pause object, so each Begin must be matched by the End
 * in its own reply.
 */
#include "framework/ads/FakeAdsServiceSO.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "framework/ads/FakeAdsServiceSO.TimeScalePause.h"
#include "framework/progress/RequiredAsset.h"

#include <utility>

namespace Tarnwick::Framework {

namespace {
void Deliver(const IAdsService::Callback& callback, AdsResult result)
{
    if (callback) {
        callback(std::move(result));
    }
}
} // namespace

FakeAdsServiceSO::FakeAdsServiceSO() : _pause(std::make_shared<TimeScalePause>()) {}
FakeAdsServiceSO::~FakeAdsServiceSO() = default;

void FakeAdsServiceSO::RequestShowBanner(const std::string& location, Callback callback)
{
    Deliver(callback, AdsResult::FromStatus(AdsResultStatus::Success, "default", location));
}

void FakeAdsServiceSO::RequestShowInterstitial(const std::string& location, Callback callback)
{
    Answer(_interstitialResult, location, std::move(callback));
}

void FakeAdsServiceSO::RequestShowRewardedVideo(const std::string& location, Callback callback)
{
    Answer(_rvResult, location, std::move(callback));
}

void FakeAdsServiceSO::Answer(AdsResultStatus status, const std::string& location, Callback callback)
{
    AdsResult result = AdsResult::FromStatus(status, "default", location);
    // Written as a negation so that NaN, like zero and negative delays, is answered at once.
    if (!(_delayToCallback > 0.0f)) {
        Deliver(callback, std::move(result));
        return;
    }
    Engine::Application* application = Engine::Application::Current();
    if (application == nullptr) {
        Engine::DebugLog::LogError(RequiredAsset::Describe(*this) +
                                   ": no application runs to wait on, so the ad at \"" + location +
                                   "\" is answered at once");
        Deliver(callback, std::move(result));
        return;
    }
    _pause->Begin(&application->GetTime());
    // The lambda holds the pause, callback and result but not `this`, so the reply still works
    // after the asset is gone. The final `true` makes the call ignore the time scale; otherwise it
    // would wait on the clock that Begin has just stopped.
    application->Tweens().DelayedCall(
        _delayToCallback,
        [pause = _pause, callback = std::move(callback), result = std::move(result)] {
            // The hold ends before the callback runs, so a time scale set by the callback is not
            // overwritten by the restore.
            pause->End();
            Deliver(callback, result);
        },
        true);
}

void FakeAdsServiceSO::Register(Engine::TypeRegistry& registry)
{
    AbstractAdsServiceSO::Register(registry);
    registry.RegisterObject<FakeAdsServiceSO, AbstractAdsServiceSO>("FakeAdsServiceSO")
        .Field("_delayToCallback", &FakeAdsServiceSO::_delayToCallback)
        .Field("_rvResult", &FakeAdsServiceSO::_rvResult)
        .Field("_interstitialResult", &FakeAdsServiceSO::_interstitialResult)
        .Field("_isRvAvailable", &FakeAdsServiceSO::_isRvAvailable)
        .Field("_isAdsAvailable", &FakeAdsServiceSO::_isAdsAvailable);
}

} // namespace Tarnwick::Framework

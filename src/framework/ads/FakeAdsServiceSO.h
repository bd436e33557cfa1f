#pragma once

#include "framework/ads/AbstractAdsServiceSO.h"

#include <memory>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A stand-in ads service that shows nothing and answers as content configures it: banners
// succeed at once; interstitials and rewarded videos answer `_interstitialResult` and `_rvResult`
// (network and type "default", no revenue).
//
// With `_delayToCallback` above 0 an interstitial or rewarded video stands in for a real one that
// covers the game: the time scale drops to 0 and, after that many seconds of real time (a tween
// delayed call that ignores the time scale, run by the current application), the scale the game
// had is restored and only then the answer is given. Requests that overlap keep the game stopped
// until the last one is answered, and the scale comes back as it was before the first. Without a
// running application there is nothing to wait on: the answer comes at once, with an error in
// the debug log, and the game is not stopped.
class FakeAdsServiceSO final : public AbstractAdsServiceSO {
public:
    class TimeScalePause;

    FakeAdsServiceSO();
    ~FakeAdsServiceSO() override;

    bool IsRewardedVideoAvailable(const std::string&) override { return _isRvAvailable; }
    void RequestShowBanner(const std::string& location, Callback callback) override;
    void RequestShowInterstitial(const std::string& location, Callback callback) override;
    void RequestShowRewardedVideo(const std::string& location, Callback callback) override;
    void SetAdsActiveState(bool state) override { _isAdsAvailable = state; }
    bool GetAdsActiveState() override { return _isAdsAvailable; }
    void HideBanner() override {}

    // Registers "FakeAdsServiceSO" with "_delayToCallback", "_rvResult", "_interstitialResult",
    // "_isRvAvailable" and "_isAdsAvailable".
    static void Register(Engine::TypeRegistry& registry);

private:
    // Answers `status` for a full-screen ad at `location`, at once or after the delay.
    void Answer(AdsResultStatus status, const std::string& location, Callback callback);

    float _delayToCallback = 0.0f;
    AdsResultStatus _rvResult = AdsResultStatus::Open;
    AdsResultStatus _interstitialResult = AdsResultStatus::Open;
    bool _isRvAvailable = false;
    bool _isAdsAvailable = true;
    // Shared with the delayed answers, which may outlive this asset.
    std::shared_ptr<TimeScalePause> _pause;
};

} // namespace Tarnwick::Framework

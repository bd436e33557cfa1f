#pragma once

#include "framework/ads/AdsResult.h"
#include "framework/services/IService.h"

#include <functional>
#include <string>

namespace Tarnwick::Framework {

// What requesters of ads talk to. A location is a text naming where in the game the ad is asked
// for; which network serves it is decided behind this interface.
//
// A request is open until its callback runs, at once or later on the main thread; an empty
// callback means nobody waits for the answer.
class IAdsService : public IService {
public:
    using Callback = std::function<void(AdsResult)>;

    virtual void RequestShowBanner(const std::string& location, Callback callback) = 0;
    virtual void RequestShowInterstitial(const std::string& location, Callback callback) = 0;
    virtual void RequestShowRewardedVideo(const std::string& location, Callback callback) = 0;
    virtual bool IsRewardedVideoAvailable(const std::string& location) = 0;
    virtual bool GetAdsActiveState() = 0;
    virtual void HideBanner() = 0;

protected:
    IAdsService() = default;
};

} // namespace Tarnwick::Framework

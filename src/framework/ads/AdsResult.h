#pragma once

#include "framework/ads/AdsResultStatus.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The answer to an ad request, handed by value to the requester's callback, to the ad result
// channel and to the ad report.
struct AdsResult {
    // The location the ad was requested for.
    std::string Placement;
    // The network that served it.
    std::string AdNetwork;
    // The kind of ad.
    std::string AdType;
    AdsResultStatus Status = AdsResultStatus::Open;
    // Revenue reported for the ad.
    double Revenue = 0.0;

    AdsResult() = default;
    AdsResult(std::string placement, std::string adNetwork, std::string adType, AdsResultStatus status, double revenue);

    // A result of the network "default" without revenue.
    static AdsResult FromStatus(AdsResultStatus status, std::string type, std::string placement);

    bool operator==(const AdsResult&) const = default;
    // Compares the status only.
    friend bool operator==(const AdsResult& result, AdsResultStatus status) { return result.Status == status; }

    // Registers the enumeration "AdsResultStatus" and the record "AdsResult" with its five fields.
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework

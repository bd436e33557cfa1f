/*
 * Builds ad answers and describes them to the type registry, so that fields and callback lists can
 * carry them.
 */
#include "framework/ads/AdsResult.h"

#include "engine/reflection/TypeRegistry.h"

#include <utility>

namespace Tarnwick::Framework {

AdsResult::AdsResult(std::string placement, std::string adNetwork, std::string adType, AdsResultStatus status,
                     double revenue)
    : Placement(std::move(placement)), AdNetwork(std::move(adNetwork)), AdType(std::move(adType)), Status(status),
      Revenue(revenue)
{
}

AdsResult AdsResult::FromStatus(AdsResultStatus status, std::string type, std::string placement)
{
    // The parameters come in another order than the constructor's: FromStatus(Fail, "banner",
    // "menu") gives Placement "menu", AdNetwork "default", AdType "banner" and Revenue 0.
    return AdsResult(std::move(placement), "default", std::move(type), status, 0.0);
}

void AdsResult::Register(Engine::TypeRegistry& registry)
{
    // The names and numbers repeat the AdsResultStatus enumeration by hand and must change
    // together with it. The enumeration is registered before the record whose Status field uses
    // it.
    registry.RegisterEnum<AdsResultStatus>("AdsResultStatus", {{"Open", 0},
                                                               {"Success", 1},
                                                               {"Complete", 2},
                                                               {"Fail", 3},
                                                               {"Close", 4},
                                                               {"Unavailable", 5}});
    registry.RegisterRecord<AdsResult>("AdsResult")
        .Field("Placement", &AdsResult::Placement)
        .Field("AdNetwork", &AdsResult::AdNetwork)
        .Field("AdType", &AdsResult::AdType)
        .Field("Status", &AdsResult::Status)
        .Field("Revenue", &AdsResult::Revenue);
}

} // namespace Tarnwick::Framework

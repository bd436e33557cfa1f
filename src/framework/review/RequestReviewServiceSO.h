#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/backends/BackendChoice.h"
#include "framework/review/IRequestReviewService.h"

#include <memory>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The review request service content holds: RequestReview goes to the back-end chosen in
// `_requestService` ({"$type": "MobileReviewRequestService"} or {"$type": "IOSReviewRequestService"},
// see BackendChoice). Without one the request is dropped with a warning naming this asset.
class RequestReviewServiceSO final : public Engine::AssetObject, public IRequestReviewService {
public:
    void RequestReview() override;

    // Installs a back-end from code (a platform layer's own); nullptr removes it.
    void SetBackend(std::shared_ptr<IRequestReviewService> backend) { _requestService.Set(std::move(backend)); }

    // Registers "RequestReviewServiceSO" with "_requestService" and the method "RequestReview",
    // and the back-end names "MobileReviewRequestService" and "IOSReviewRequestService".
    static void Register(Engine::TypeRegistry& registry);

private:
    BackendChoice<IRequestReviewService> _requestService;
};

} // namespace Tarnwick::Framework

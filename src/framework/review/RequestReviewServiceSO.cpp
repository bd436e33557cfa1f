/*
 * Forwards a content asset's review request to the back-end chosen for it, or logs a warning when
 * there is none. Register makes the back-end names known as well as the asset type, so content can
 * pick one by name.
 */
#include "framework/review/RequestReviewServiceSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"
#include "framework/review/IOSReviewRequestService.h"
#include "framework/review/MobileReviewRequestService.h"

namespace Tarnwick::Framework {

void RequestReviewServiceSO::RequestReview()
{
    if (IRequestReviewService* backend = _requestService.Get()) {
        backend->RequestReview();
        return;
    }
    // The caller gets no sign that the request was dropped, so this warning is the only trace of
    // it here.
    Engine::DebugLog::LogWarning(RequiredAsset::Describe(*this) + ": no _requestService is set; the review request is dropped");
}

void RequestReviewServiceSO::Register(Engine::TypeRegistry& registry)
{
    BackendChoice<IRequestReviewService>::Register<Module::ReviewRequest::MobileReviewRequestService>(
        "MobileReviewRequestService");
    BackendChoice<IRequestReviewService>::Register<IOSReviewRequestService>("IOSReviewRequestService");
    registry.RegisterObject<RequestReviewServiceSO, Engine::AssetObject>("RequestReviewServiceSO")
        .Field("_requestService", &RequestReviewServiceSO::_requestService)
        .Method("RequestReview", &RequestReviewServiceSO::RequestReview);
}

} // namespace Tarnwick::Framework

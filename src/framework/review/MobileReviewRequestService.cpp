/*
 * Passes review requests on to a back-end that the constructor creates and the object owns alone.
 */
#include "framework/review/MobileReviewRequestService.h"

#include "framework/review/MobileReviewRequestService.FakeReviewRequest.h"

namespace Tarnwick::Framework::Module::ReviewRequest {

// The class only declares FakeReviewRequest, so make_unique needs the full definition included
// above.
MobileReviewRequestService::MobileReviewRequestService() : _requestReviewService(std::make_unique<FakeReviewRequest>()) {}

MobileReviewRequestService::~MobileReviewRequestService() = default;

void MobileReviewRequestService::RequestReview()
{
    if (_requestReviewService) {
        _requestReviewService->RequestReview();
    }
}

} // namespace Tarnwick::Framework::Module::ReviewRequest

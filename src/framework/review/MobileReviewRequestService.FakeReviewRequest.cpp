/*
 * Serves as the back-end that MobileReviewRequestService creates for itself; a request ends in one
 * log line.
 */
#include "framework/review/MobileReviewRequestService.FakeReviewRequest.h"

#include "engine/log/DebugLog.h"

namespace Tarnwick::Framework::Module::ReviewRequest {

void MobileReviewRequestService::FakeReviewRequest::RequestReview()
{
    Engine::DebugLog::Log("Review requested: no store on this platform, so no review prompt is shown");
}

} // namespace Tarnwick::Framework::Module::ReviewRequest

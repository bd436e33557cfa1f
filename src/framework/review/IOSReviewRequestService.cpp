/*
 * Answers a review request with one log line; no state changes and the caller gets nothing back.
 */
#include "framework/review/IOSReviewRequestService.h"

#include "engine/log/DebugLog.h"

namespace Tarnwick::Framework {

void IOSReviewRequestService::RequestReview()
{
    Engine::DebugLog::Log("Review requested (iOS): no App Store on this platform, so no review prompt is shown");
}

} // namespace Tarnwick::Framework

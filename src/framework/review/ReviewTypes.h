#pragma once

namespace Tarnwick::Framework {

// Registers the review request service and its back-ends "MobileReviewRequestService" and
// "IOSReviewRequestService", with the engine types they build on. Safe to call more than once.
void RegisterReviewTypes();

} // namespace Tarnwick::Framework

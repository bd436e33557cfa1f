#pragma once

#include "framework/review/MobileReviewRequestService.h"

namespace Tarnwick::Framework::Module::ReviewRequest {

// Stands in for a store's review facility where there is none: logs "Review requested: no store
// on this platform, so no review prompt is shown".
class MobileReviewRequestService::FakeReviewRequest final : public IRequestReviewService {
public:
    void RequestReview() override;
};

} // namespace Tarnwick::Framework::Module::ReviewRequest

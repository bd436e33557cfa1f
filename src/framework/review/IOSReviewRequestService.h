#pragma once

#include "framework/review/IRequestReviewService.h"

namespace Tarnwick::Framework {

// The review back-end for iOS devices. The builds of this game (desktop, browser, headless) have
// no App Store to ask, so a request only logs "Review requested (iOS): no App Store on this
// platform, so no review prompt is shown".
class IOSReviewRequestService final : public IRequestReviewService {
public:
    void RequestReview() override;
};

} // namespace Tarnwick::Framework

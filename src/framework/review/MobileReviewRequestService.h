#pragma once

#include "framework/review/IRequestReviewService.h"

#include <memory>

namespace Tarnwick::Framework::Module::ReviewRequest {

// The review back-end for phones: it hands each request to the store's review facility it was
// built with. The builds of this game (desktop, browser, headless) have no store to ask, so it is
// built with FakeReviewRequest, which only logs that it would ask.
class MobileReviewRequestService final : public IRequestReviewService {
public:
    class FakeReviewRequest;

    MobileReviewRequestService();
    ~MobileReviewRequestService() override;

    void RequestReview() override;

private:
    std::unique_ptr<IRequestReviewService> _requestReviewService;
};

} // namespace Tarnwick::Framework::Module::ReviewRequest

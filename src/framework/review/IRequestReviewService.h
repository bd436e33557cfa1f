#pragma once

#include "framework/services/IService.h"

namespace Tarnwick::Framework {

// Asks the player, through the platform's store, to rate the game. Whether a prompt appears is
// up to the store; the caller learns nothing back.
class IRequestReviewService : public IService {
public:
    virtual void RequestReview() = 0;

protected:
    IRequestReviewService() = default;
};

} // namespace Tarnwick::Framework

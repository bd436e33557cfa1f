/*
 * Ties a rented parameter set to a scope, handing it back to the pool on destruction.
 */
#include "framework/analytics/AnalyticsParametersLease.h"

#include "framework/analytics/AnalyticsParametersPool.h"

#include <utility>

namespace Tarnwick::Framework {

AnalyticsParametersLease::AnalyticsParametersLease(std::unique_ptr<Engine::AnalyticsParameters> parameters)
    : _parameters(std::move(parameters))
{
}

AnalyticsParametersLease::~AnalyticsParametersLease()
{
    // A moved-from lease holds null, which Return ignores, so each set goes back once.
    AnalyticsParametersPool::Return(std::move(_parameters));
}

} // namespace Tarnwick::Framework

#pragma once

#include "engine/analytics/AnalyticsParameters.h"

#include <memory>

namespace Tarnwick::Framework {

// A parameter set rented from AnalyticsParametersPool: empty when rented, given back (emptied)
// when the lease goes. Move-only. A report's receivers must not keep the set beyond the call.
class AnalyticsParametersLease {
public:
    explicit AnalyticsParametersLease(std::unique_ptr<Engine::AnalyticsParameters> parameters);
    ~AnalyticsParametersLease();
    AnalyticsParametersLease(AnalyticsParametersLease&& other) noexcept = default;
    AnalyticsParametersLease& operator=(AnalyticsParametersLease&&) = delete;
    AnalyticsParametersLease(const AnalyticsParametersLease&) = delete;
    AnalyticsParametersLease& operator=(const AnalyticsParametersLease&) = delete;

    Engine::AnalyticsParameters& operator*() const { return *_parameters; }
    Engine::AnalyticsParameters* operator->() const { return _parameters.get(); }

private:
    std::unique_ptr<Engine::AnalyticsParameters> _parameters;
};

} // namespace Tarnwick::Framework

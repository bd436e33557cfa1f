#pragma once

#include "framework/analytics/AnalyticsParametersLease.h"

#include <cstddef>
#include <memory>

namespace Tarnwick::Framework {

// The shared pool of parameter sets that analytics senders fill, pass and give back, so that
// sending a report with parameters allocates nothing once the pool holds as many sets as are in
// use at once. Main thread only.
class AnalyticsParametersPool {
public:
    static AnalyticsParametersLease Rent();

    // Sets waiting in the pool.
    static std::size_t CountPooled();

private:
    friend class AnalyticsParametersLease;

    static void Return(std::unique_ptr<Engine::AnalyticsParameters> parameters) noexcept;
};

} // namespace Tarnwick::Framework

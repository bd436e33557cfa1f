/*
 * Keeps returned parameter sets in one static list and hands out the latest first. Rent wraps a
 * set in a lease, and the lease's destructor brings it back through Return. Nothing here locks the
 * list.
 */
#include "framework/analytics/AnalyticsParametersPool.h"

#include <utility>
#include <vector>

namespace Tarnwick::Framework {

namespace {
// Enough for every set that nested reports hold at once; more are freed when they come back.
constexpr std::size_t MaxPooled = 16;

std::vector<std::unique_ptr<Engine::AnalyticsParameters>>& Waiting()
{
    static std::vector<std::unique_ptr<Engine::AnalyticsParameters>> waiting = [] {
        std::vector<std::unique_ptr<Engine::AnalyticsParameters>> sets;
        // Return stops at MaxPooled, so with this reserve its push_back never reallocates, which
        // matters because Return is noexcept.
        sets.reserve(MaxPooled);
        return sets;
    }();
    return waiting;
}
} // namespace

AnalyticsParametersLease AnalyticsParametersPool::Rent()
{
    std::vector<std::unique_ptr<Engine::AnalyticsParameters>>& waiting = Waiting();
    // A new set is not counted anywhere; it joins the list when its lease ends.
    if (waiting.empty()) {
        return AnalyticsParametersLease(std::make_unique<Engine::AnalyticsParameters>());
    }
    std::unique_ptr<Engine::AnalyticsParameters> parameters = std::move(waiting.back());
    waiting.pop_back();
    return AnalyticsParametersLease(std::move(parameters));
}

std::size_t AnalyticsParametersPool::CountPooled()
{
    return Waiting().size();
}

void AnalyticsParametersPool::Return(std::unique_ptr<Engine::AnalyticsParameters> parameters) noexcept
{
    std::vector<std::unique_ptr<Engine::AnalyticsParameters>>& waiting = Waiting();
    // With 16 sets waiting, a 17th is freed as `parameters` goes out of scope.
    if (!parameters || waiting.size() >= MaxPooled) {
        return;
    }
    // Clearing here is what lets Rent hand out a reused set as empty.
    parameters->Clear();
    waiting.push_back(std::move(parameters));
}

} // namespace Tarnwick::Framework

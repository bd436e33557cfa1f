/*
 * Checks that the pool hands out empty parameter sets, takes them back when their leases end and
 * reuses the latest one first.
 */
#include "framework/analytics/AnalyticsParametersPool.h"

#include <gtest/gtest.h>

namespace Tarnwick::Framework {
namespace {

TEST(AnalyticsParametersPoolTest, HandsOutEmptySetsAndTakesThemBackForReuse)
{
    const Engine::AnalyticsParameters* first = nullptr;
    {
        // Locals are destroyed in reverse order, so the set of outer goes back last and must be
        // the next one out, emptied of its level.
        const AnalyticsParametersLease outer = AnalyticsParametersPool::Rent();
        const AnalyticsParametersLease inner = AnalyticsParametersPool::Rent();
        EXPECT_NE(&*outer, &*inner);
        outer->Set("level", 3);
        first = &*outer;
    }
    // The pool is reached through static calls and may already hold sets from elsewhere, hence at
    // least two.
    const std::size_t pooled = AnalyticsParametersPool::CountPooled();
    EXPECT_GE(pooled, 2U);

    const AnalyticsParametersLease again = AnalyticsParametersPool::Rent();
    EXPECT_EQ(AnalyticsParametersPool::CountPooled(), pooled - 1);
    EXPECT_TRUE(again->IsEmpty());
    // The set given back last is given out first.
    EXPECT_EQ(&*again, first);
}

} // namespace
} // namespace Tarnwick::Framework

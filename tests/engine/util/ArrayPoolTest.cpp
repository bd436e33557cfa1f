/*
 * Checks that a pool lends arrays as leases and takes each buffer back when its lease ends.
 * Buffers are grouped in buckets by power-of-two capacity, so the tests tell reuse from fresh
 * allocation by comparing addresses and by the count of pooled buffers. A lease returns its buffer
 * on destruction, on an explicit return or when it is assigned over, which makes the scopes in
 * these tests part of what they check.
 */
#include "engine/util/ArrayPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// Pairs a requested length with the smallest power of two that holds it: 65 needs 128, while 64
// fits exactly. Length 0 still gets a buffer of capacity 1.
struct RentCase {
    std::size_t length;
    std::size_t capacity;
};

TEST(ArrayPoolTest, RentGivesTheRequestedLengthValueInitialisedInAPowerOfTwoBuffer)
{
    const RentCase cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {1000, 1024}};
    ArrayPool<int> pool;
    for (const RentCase& c : cases) {
        ArrayLease<int> lease = pool.Rent(c.length);
        EXPECT_TRUE(lease.IsRented()) << c.length;
        EXPECT_EQ(lease.Length(), c.length);
        EXPECT_EQ(lease.Capacity(), c.capacity) << c.length;
        EXPECT_EQ(static_cast<std::size_t>(lease.end() - lease.begin()), c.length);
        for (int value : lease) {
            EXPECT_EQ(value, 0) << c.length;
        }
    }
}

TEST(ArrayPoolTest, ReturnedLeaseIsReusedWithTheSameBuffer)
{
    ArrayPool<int> pool;
    const int* first = nullptr;
    {
        ArrayLease<int> lease = pool.Rent(100);
        first = lease.Data();
    }
    // The closing brace ended the lease, which is what put the buffer back. The next Rent takes it
    // out again, so the count falls to 0.
    EXPECT_EQ(pool.CountPooled(), 1u);
    ArrayLease<int> again = pool.Rent(100);
    EXPECT_EQ(again.Data(), first);
    EXPECT_EQ(pool.CountPooled(), 0u);
}

TEST(ArrayPoolTest, RentsWithinOneBucketShareBuffers)
{
    ArrayPool<int> pool;
    // The temporary lease ends with this statement, so its buffer is already pooled when the next
    // line rents. The pointer is kept for comparing addresses and is not read through.
    const int* first = pool.Rent(100).Data();
    EXPECT_EQ(pool.Rent(128).Data(), first);
    EXPECT_EQ(pool.Rent(65).Data(), first);
    // 100, 128 and 65 all round up to 128, but 129 needs 256 and 64 has a bucket of its own. The
    // first buffer stays pooled meanwhile, so a new allocation cannot land on its address.
    EXPECT_NE(pool.Rent(129).Data(), first);
    EXPECT_NE(pool.Rent(64).Data(), first);
}

TEST(ArrayPoolTest, SteadyStateRentAndReturnReusesTheSameBuffers)
{
    // One "call" rents a few scratch buffers of mixed sizes at once and returns them all.
    ArrayPool<int> pool;
    // The capacities are 32, 32, 512 and 8. Renting 25 twice while both leases are held forces two
    // buffers in one bucket.
    const auto call = [&pool] {
        ArrayLease<int> a = pool.Rent(25);
        ArrayLease<int> b = pool.Rent(25);
        ArrayLease<int> c = pool.Rent(300);
        ArrayLease<int> d = pool.Rent(7);
        std::iota(a.begin(), a.end(), 0);
        std::iota(c.begin(), c.end(), 0);
        return std::vector<const int*>{a.Data(), b.Data(), c.Data(), d.Data()};
    };
    std::vector<const int*> warm = call();
    // The two buffers of 32 may trade places between calls, depending on the order they went back,
    // so the addresses are compared sorted.
    std::sort(warm.begin(), warm.end());
    const std::size_t pooled = pool.CountPooled();
    for (int round = 0; round < 20; ++round) {
        std::vector<const int*> buffers = call();
        std::sort(buffers.begin(), buffers.end());
        ASSERT_EQ(buffers, warm) << "round " << round;
        ASSERT_EQ(pool.CountPooled(), pooled);
    }
}

TEST(ArrayPoolTest, LeasesHeldAtOnceGetDistinctBuffers)
{
    ArrayPool<int> pool;
    ArrayLease<int> a = pool.Rent(16);
    ArrayLease<int> b = pool.Rent(16);
    EXPECT_NE(a.Data(), b.Data());
}

TEST(ArrayPoolTest, ReusedBufferIsValueInitialisedAgain)
{
    ArrayPool<int> pool;
    {
        ArrayLease<int> lease = pool.Rent(8);
        for (int& value : lease) {
            value = 7;
        }
    }
    // This gets the buffer just filled with sevens, so the zeros below show that renting or
    // returning clears old contents.
    ArrayLease<int> again = pool.Rent(8);
    for (int value : again) {
        EXPECT_EQ(value, 0);
    }
}

TEST(ArrayPoolTest, ReturnedBufferReleasesItsElements)
{
    ArrayPool<std::shared_ptr<int>> pool;
    auto shared = std::make_shared<int>(1);
    {
        ArrayLease<std::shared_ptr<int>> lease = pool.Rent(4);
        lease[3] = shared;
        EXPECT_EQ(shared.use_count(), 2);
    }
    // Returning must reset the elements at once. If the pooled buffer kept its copy in slot 3, the
    // object would live on until the buffer was rented again or freed.
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(ArrayPoolTest, MovedLeaseReturnsItsBufferOnce)
{
    ArrayPool<int> pool;
    {
        ArrayLease<int> original = pool.Rent(10);
        const int* buffer = original.Data();
        ArrayLease<int> moved = std::move(original);
        EXPECT_FALSE(original.IsRented());
        EXPECT_EQ(original.Length(), 0u);
        EXPECT_EQ(moved.Data(), buffer);
        // The buffer passes through three leases, and all three are destroyed at the end of the
        // block. A moved-from lease must give up its claim, or the count below would exceed 1.
        ArrayLease<int> assigned;
        assigned = std::move(moved);
        EXPECT_EQ(assigned.Data(), buffer);
        EXPECT_EQ(assigned.Length(), 10u);
    }
    EXPECT_EQ(pool.CountPooled(), 1u);
}

TEST(ArrayPoolTest, MoveAssignmentReturnsTheOverwrittenBuffer)
{
    ArrayPool<int> pool;
    ArrayLease<int> a = pool.Rent(10);
    ArrayLease<int> b = pool.Rent(10);
    // The buffer a held goes back to the pool, while the one from b stays out in a. That leaves
    // exactly one pooled.
    a = std::move(b);
    EXPECT_EQ(pool.CountPooled(), 1u);
}

TEST(ArrayPoolTest, EarlyReturnEmptiesTheLeaseAndIsIdempotent)
{
    ArrayPool<int> pool;
    ArrayLease<int> lease = pool.Rent(10);
    lease.Return();
    // The second call finds the lease empty and must do nothing; a repeated return would pool the
    // same buffer twice and later lend it to two holders.
    lease.Return();
    EXPECT_FALSE(lease.IsRented());
    EXPECT_EQ(lease.Length(), 0u);
    EXPECT_EQ(lease.begin(), lease.end());
    EXPECT_EQ(pool.CountPooled(), 1u);
}

TEST(ArrayPoolTest, EachBucketKeepsABoundedNumberOfBuffers)
{
    ArrayPool<int> pool;
    {
        // Holding all the leases at once forces as many separate buffers. When the vector goes,
        // they all return to the bucket of capacity 4, which keeps its maximum and lets the other
        // five go.
        std::vector<ArrayLease<int>> leases;
        for (std::size_t i = 0; i < ArrayPool<int>::kMaxBuffersPerBucket + 5; ++i) {
            leases.push_back(pool.Rent(3));
        }
    }
    EXPECT_EQ(pool.CountPooled(), ArrayPool<int>::kMaxBuffersPerBucket);
}

TEST(ArrayPoolTest, ImpossibleLengthThrowsInsteadOfCrashing)
{
    ArrayPool<int> pool;
    // The last length is one above the highest power of two a size_t can hold, so rounding it up
    // would overflow. It has to be rejected before the capacity is computed.
    const std::size_t lengths[] = {static_cast<std::size_t>(-1), std::vector<int>().max_size(),
                                   (std::size_t{1} << (8 * sizeof(std::size_t) - 1)) + 1};
    for (std::size_t length : lengths) {
        EXPECT_THROW(pool.Rent(length), std::length_error) << length;
    }
    EXPECT_EQ(pool.CountPooled(), 0u);
}

TEST(ArrayPoolTest, SharedIsOnePoolPerElementType)
{
    EXPECT_EQ(&ArrayPool<int>::Shared(), &ArrayPool<int>::Shared());
    // Pools of different element types are unrelated classes whose pointers cannot be compared
    // directly, hence the casts to void*.
    EXPECT_NE(static_cast<void*>(&ArrayPool<int>::Shared()), static_cast<void*>(&ArrayPool<float>::Shared()));
    const float* first = ArrayPool<float>::Shared().Rent(33).Data();
    EXPECT_EQ(ArrayPool<float>::Shared().Rent(33).Data(), first);
}

} // namespace
} // namespace Tarnwick::Engine

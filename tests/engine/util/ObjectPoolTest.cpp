#include "engine/util/ObjectPool.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Tarnwick::Engine {
namespace {

struct Widget {
    int uses = 0;
};

// A pool of widgets the fixture owns; the pool hands out pointers and resets a widget's uses on
// release, counting what the factory and the reset action do.
class ObjectPoolTest : public testing::Test {
protected:
    ObjectPool<Widget*> MakePool()
    {
        return ObjectPool<Widget*>(
            [this] {
                owned.push_back(std::make_unique<Widget>());
                return owned.back().get();
            },
            [this](Widget*& widget) {
                widget->uses = 0;
                ++resets;
            });
    }

    std::vector<std::unique_ptr<Widget>> owned;
    int resets = 0;
};

TEST_F(ObjectPoolTest, ReleasedObjectIsResetAndHandedOutAgain)
{
    ObjectPool<Widget*> pool = MakePool();
    Widget* first = pool.Get();
    first->uses = 3;
    EXPECT_TRUE(pool.Release(first));
    EXPECT_EQ(first->uses, 0);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_NE(pool.Get(), first);
    EXPECT_EQ(owned.size(), 2u);
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.CountActive(), 2u);
    EXPECT_EQ(pool.CountInactive(), 0u);
}

TEST_F(ObjectPoolTest, SteadyStateCreatesNothingNew)
{
    ObjectPool<Widget*> pool = MakePool();
    pool.Prewarm(3);
    EXPECT_EQ(owned.size(), 3u);
    for (int round = 0; round < 10; ++round) {
        Widget* a = pool.Get();
        Widget* b = pool.Get();
        Widget* c = pool.Get();
        pool.Release(c);
        pool.Release(a);
        pool.Release(b);
    }
    EXPECT_EQ(owned.size(), 3u);
    EXPECT_EQ(pool.CountInactive(), 3u);
}

TEST_F(ObjectPoolTest, SecondReleaseOfTheSameObjectIsRefusedAndReported)
{
    ObjectPool<Widget*> pool = MakePool();
    Widget* a = pool.Get();
    Widget* b = pool.Get();
    ASSERT_TRUE(pool.Release(a));

    LogCapture capture;
    EXPECT_FALSE(pool.Release(a));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "already in the pool"));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_EQ(pool.CountActive(), 1u);

    // The pooled object is handed out once, not twice.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_NE(pool.Get(), a);
    EXPECT_TRUE(pool.Release(b));
}

TEST_F(ObjectPoolTest, ReleaseWithNothingOutIsRefusedAndReported)
{
    ObjectPool<Widget*> pool = MakePool();
    Widget stranger;
    LogCapture capture;
    EXPECT_FALSE(pool.Release(&stranger));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no object of this pool is out"));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(pool.CountActive(), 0u);
    EXPECT_EQ(pool.CountInactive(), 0u);
}

TEST_F(ObjectPoolTest, ClearDropsWaitingObjectsAndOnesOutCanStillReturn)
{
    ObjectPool<Widget*> pool = MakePool();
    Widget* kept = pool.Get();
    pool.Release(pool.Get());
    pool.Clear();
    EXPECT_EQ(pool.CountInactive(), 0u);
    EXPECT_EQ(pool.CountAll(), 1u);
    EXPECT_TRUE(pool.Release(kept));
    EXPECT_EQ(pool.Get(), kept);
}

TEST(ObjectPoolOwningTest, UniquePointersMoveInAndOutWithoutAReset)
{
    ObjectPool<std::unique_ptr<Widget>> pool([] { return std::make_unique<Widget>(); });
    std::unique_ptr<Widget> widget = pool.Get();
    const Widget* address = widget.get();
    widget->uses = 5;
    EXPECT_TRUE(pool.Release(std::move(widget)));
    std::unique_ptr<Widget> again = pool.Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->uses, 5);
}

TEST(ObjectPoolOwningTest, EmptyFactoryIsRefused)
{
    EXPECT_THROW(ObjectPool<int*>(ObjectPool<int*>::Factory{}), std::invalid_argument);
}

} // namespace
} // namespace Tarnwick::Engine

/*
 * Checks a pool that creates objects through a factory, lends them out and takes them back for
 * reuse. The tests follow objects by address and compare the pool's counts: all is the sum of
 * those out and those waiting. Two fixtures own the widgets themselves, so a pointer stays valid
 * even after the pool has dropped it. The first builds pools from a factory and a reset action,
 * the second from a settings object with a callback for each step. Refused releases are checked
 * through their return value and the captured error log.
 */
#include "engine/util/ObjectPool.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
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
        // Both callbacks capture the fixture, so a pool must not outlive it; the tests keep theirs
        // as locals. Growing the vector moves the unique pointers but not the widgets, so pointers
        // already handed out stay good.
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

    // Its size is the number of times the factory has run.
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
    // The previous Get emptied the pool, so this one has to create a second widget.
    EXPECT_NE(pool.Get(), first);
    EXPECT_EQ(owned.size(), 2u);
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.CountActive(), 2u);
    EXPECT_EQ(pool.CountInactive(), 0u);
}

TEST_F(ObjectPoolTest, SteadyStateCreatesNothingNew)
{
    ObjectPool<Widget*> pool = MakePool();
    // Three are made ahead, as many as a round holds at once, so no round calls the factory. The
    // rounds release in a different order than they took.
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
    // A second widget stays out so that the repeated release is refused for being a duplicate.
    // With nothing out, it could be refused for that reason instead.
    Widget* b = pool.Get();
    ASSERT_TRUE(pool.Release(a));

    LogCapture capture;
    EXPECT_FALSE(pool.Release(a));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "already in the pool"));
    // A refused release must not run the reset action or change the counts.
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
    // The pool is empty here, since kept is out, so this creates a second widget and returns it at
    // once. Clear then drops that one, and the total falls from 2 to 1.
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
    // Release takes ownership of the widget, which is why the address was noted beforehand. No
    // reset action was given, so uses is still 5 when the widget comes back.
    EXPECT_TRUE(pool.Release(std::move(widget)));
    std::unique_ptr<Widget> again = pool.Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->uses, 5);
}

TEST(ObjectPoolOwningTest, EmptyFactoryIsRefused)
{
    EXPECT_THROW(ObjectPool<int*>(ObjectPool<int*>::Factory{}), std::invalid_argument);
}

// A pool made from settings, over widgets the fixture owns, that records every step it runs.
class ObjectPoolSettingsTest : public testing::Test {
protected:
    ObjectPool<Widget*>::Settings MakeSettings()
    {
        // Each callback logs its name, so a test can check the order of steps as well as their
        // effect. The destroy step just records the pointer, because the fixture still owns the
        // widget.
        ObjectPool<Widget*>::Settings settings;
        settings.create = [this] {
            owned.push_back(std::make_unique<Widget>());
            steps.push_back("create");
            return owned.back().get();
        };
        settings.onGet = [this](Widget*& widget) {
            ++widget->uses;
            steps.push_back("get");
        };
        settings.onRelease = [this](Widget*&) { steps.push_back("release"); };
        settings.onDestroy = [this](Widget*& widget) {
            destroyed.push_back(widget);
            steps.push_back("destroy");
        };
        return settings;
    }

    std::vector<std::unique_ptr<Widget>> owned;
    std::vector<std::string> steps;
    std::vector<Widget*> destroyed;
};

TEST_F(ObjectPoolSettingsTest, TheTakeStepRunsOnNewAndReusedObjects)
{
    ObjectPool<Widget*> pool(MakeSettings());
    Widget* widget = pool.Get();
    pool.Release(widget);
    EXPECT_EQ(pool.Get(), widget);
    // The release step here does not reset uses, so it adds up over both takes.
    EXPECT_EQ(widget->uses, 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"create", "get", "release", "get"}));
}

TEST_F(ObjectPoolSettingsTest, ReleasesPastTheMaximumSizeDestroyTheObject)
{
    ObjectPool<Widget*>::Settings settings = MakeSettings();
    // The maximum limits how many objects wait, not how many are out: three can be taken below.
    settings.maxSize = 2;
    ObjectPool<Widget*> pool(std::move(settings));
    Widget* a = pool.Get();
    Widget* b = pool.Get();
    Widget* c = pool.Get();
    EXPECT_TRUE(pool.Release(a));
    EXPECT_TRUE(pool.Release(b));
    // Two are waiting already, so c is destroyed instead of kept. The release still counts as
    // accepted, and c leaves the total, which drops from 3 to 2.
    EXPECT_TRUE(pool.Release(c));
    EXPECT_EQ(destroyed, (std::vector<Widget*>{c}));
    EXPECT_EQ(pool.CountInactive(), 2u);
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.CountActive(), 0u);
}

TEST_F(ObjectPoolSettingsTest, ClearRunsTheDestroyStepOnEveryWaitingObject)
{
    ObjectPool<Widget*> pool(MakeSettings());
    Widget* kept = pool.Get();
    Widget* waiting = pool.Get();
    pool.Release(waiting);
    pool.Clear();
    // The widget that is still out is not destroyed, and it can be released afterwards.
    EXPECT_EQ(destroyed, (std::vector<Widget*>{waiting}));
    EXPECT_EQ(pool.CountAll(), 1u);
    EXPECT_TRUE(pool.Release(kept));
}

TEST_F(ObjectPoolSettingsTest, WaitingObjectsThatAreGoneAreDroppedNotHandedOut)
{
    std::vector<Widget*> gone;
    ObjectPool<Widget*>::Settings settings = MakeSettings();
    // The list is captured by reference so that the test can mark a widget as gone after the
    // settings have moved into the pool.
    settings.isGone = [&gone](Widget* const& widget) {
        return std::find(gone.begin(), gone.end(), widget) != gone.end();
    };
    ObjectPool<Widget*> pool(std::move(settings));
    Widget* a = pool.Get();
    Widget* b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    gone.push_back(b); // b waits at the top of the pool

    // Get meets b first, drops it and goes on to a. Dropping b takes it out of the total as well,
    // from 2 to 1.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.CountAll(), 1u);
    EXPECT_TRUE(destroyed.empty()); // a gone object has nothing left to destroy

    LogCapture capture;
    // With a out, this is refused because b is gone and not because nothing is out.
    EXPECT_FALSE(pool.Release(b));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "gone"));
    EXPECT_EQ(pool.CountInactive(), 0u);
}

TEST_F(ObjectPoolSettingsTest, AReleaseFromInsideTheReleaseStepKeepsTheObjectOnce)
{
    ObjectPool<Widget*>::Settings settings = MakeSettings();
    // The callback needs the pool's address before the pool exists, so it goes through this
    // pointer, which is set before the first Release can run it.
    ObjectPool<Widget*>* self = nullptr;
    bool inner = false;
    settings.onRelease = [&](Widget*& widget) {
        // The flag lets the nested release happen once; without it, a release that ran this step
        // again would recurse without end.
        if (!inner) {
            inner = true;
            self->Release(widget);
        }
    };
    ObjectPool<Widget*> pool(std::move(settings));
    self = &pool;
    Widget* widget = pool.Get();
    // One more widget is out so that the count of active objects alone does not decide the nested
    // release.
    Widget* other = pool.Get();
    EXPECT_TRUE(pool.Release(widget));
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_EQ(pool.Get(), widget);
    // Had the object been stored twice, this second Get would return it again to a new holder.
    EXPECT_NE(pool.Get(), widget);
    EXPECT_TRUE(pool.Release(other));
}

TEST_F(ObjectPoolSettingsTest, WithoutTheCollectionCheckASecondReleaseIsTaken)
{
    ObjectPool<Widget*>::Settings settings = MakeSettings();
    settings.collectionCheck = false;
    ObjectPool<Widget*> pool(std::move(settings));
    Widget* a = pool.Get();
    // Keeps a second object out, so the count of active objects leaves room for both releases of
    // a. The pool then holds the same pointer twice: the caller must prevent duplicates when the
    // check is off.
    pool.Get();
    EXPECT_TRUE(pool.Release(a));
    EXPECT_TRUE(pool.Release(a));
    EXPECT_EQ(pool.CountInactive(), 2u);
}

TEST_F(ObjectPoolSettingsTest, PrewarmStopsAtTheMaximumSize)
{
    ObjectPool<Widget*>::Settings settings = MakeSettings();
    settings.maxSize = 3;
    ObjectPool<Widget*> pool(std::move(settings));
    pool.Prewarm(5);
    EXPECT_EQ(pool.CountInactive(), 3u);
}

TEST(ObjectPoolSettingsCheckTest, AnEmptyFactoryOrAZeroMaximumIsRefused)
{
    ObjectPool<int*>::Settings noFactory;
    EXPECT_THROW(ObjectPool<int*>{std::move(noFactory)}, std::invalid_argument);
    ObjectPool<int*>::Settings noRoom;
    // The factory is valid here, so the zero maximum is the only reason left for the exception.
    noRoom.create = [] { return nullptr; };
    noRoom.maxSize = 0;
    EXPECT_THROW(ObjectPool<int*>{std::move(noRoom)}, std::invalid_argument);
}

} // namespace
} // namespace Tarnwick::Engine

/*
 * Checks that SubscriberList calls delegates in order of addition, and that a dispatch works on
 * the subscribers present when it began, whatever they add, remove or clear meanwhile. The
 * fixture's subscribers write to a shared journal, which the tests compare with the expected
 * sequence and clear between dispatches. Removal goes by delegate equality, so it needs a copy of
 * the added delegate or, for a bound member, a new binding to the same target.
 */
#include "engine/callbacks/SubscriberList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

using IntList = SubscriberList<int>;
using Subscriber = IntList::Subscriber;

// Subscribers that write "name:value" into one shared journal, and may do more on each call.
class SubscriberListTest : public testing::Test {
protected:
    // Writes the entry before running more, so a subscriber that throws or changes the list still
    // shows up in the journal. Each call binds a new callable, so two results with the same name
    // are not equal.
    Subscriber Journaling(const std::string& name, std::function<void(int)> more = {})
    {
        return Subscriber::FromCallable([this, name, more](int value) {
            journal.push_back(name + ":" + std::to_string(value));
            if (more) {
                more(value);
            }
        });
    }

    IntList list;
    std::vector<std::string> journal;
    Subscriber a = Journaling("a");
    Subscriber b = Journaling("b");
    Subscriber c = Journaling("c");
};

TEST_F(SubscriberListTest, InvokesInOrderOfAdditionOncePerAddition)
{
    list.Invoke(0);
    list.Add(a);
    list.Add(b);
    list.Add(a);
    list.Invoke(1);
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
}

TEST_F(SubscriberListTest, RemoveTakesOutOneOccurrenceTheMostRecent)
{
    list.Add(a);
    list.Add(b);
    list.Add(a);
    // From a, b, a the last entry goes, leaving a, b; taking the first would leave b, a.
    EXPECT_TRUE(list.Remove(a));
    list.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1"}));
}

TEST_F(SubscriberListTest, RemovingWhatIsNotThereChangesNothing)
{
    list.Add(a);
    EXPECT_FALSE(list.Remove(b));
    // Same name, but a separately made callable, so it matches nothing in the list.
    EXPECT_FALSE(list.Remove(Journaling("a")));
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_TRUE(list.Remove(a));
    EXPECT_FALSE(list.Remove(a));
    EXPECT_EQ(list.Count(), 0u);
    list.Invoke(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SubscriberListTest, ClearRemovesEverySubscriber)
{
    list.Add(a);
    list.Add(b);
    list.Clear();
    list.Invoke(1);
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SubscriberListTest, EmptyDelegateIsRefused)
{
    EXPECT_THROW(list.Add(Subscriber()), std::invalid_argument);
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(SubscriberListTest, SubscriberAddedDuringADispatchIsFirstCalledAtTheNextOne)
{
    // Adds on value 1 alone; adding on each call would put a second c in the list during the
    // second dispatch.
    list.Add(Journaling("adder", [this](int value) {
        if (value == 1) {
            list.Add(c);
        }
    }));
    list.Add(b);
    list.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"adder:1", "b:1"}));
    journal.clear();
    list.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"adder:2", "b:2", "c:2"}));
}

TEST_F(SubscriberListTest, SubscriberRemovedDuringADispatchIsStillCalledInThatOne)
{
    list.Add(Journaling("remover", [this](int) { list.Remove(b); }));
    list.Add(b);
    list.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"remover:1", "b:1"}));
    journal.clear();
    list.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"remover:2"}));
}

TEST_F(SubscriberListTest, ClearDuringADispatchLetsThatDispatchFinish)
{
    list.Add(Journaling("clearer", [this](int) { list.Clear(); }));
    list.Add(b);
    list.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"clearer:1", "b:1"}));
    EXPECT_EQ(list.Count(), 0u);
}

// The capture is a weak_ptr because with a shared_ptr the slot would own the delegate and the
// delegate the slot, and neither would be freed. lock() succeeds since self lives until the test
// ends. The second Invoke finds an empty list, hence the single entry.
TEST_F(SubscriberListTest, SubscriberRemovingItselfDuringADispatchIsSafe)
{
    // The delegate captures a copy of itself through a slot filled after it is made.
    auto self = std::make_shared<Subscriber>();
    *self = Journaling("self", [this, weak = std::weak_ptr<Subscriber>(self)](int) { list.Remove(*weak.lock()); });
    list.Add(*self);
    list.Invoke(1);
    list.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"self:1"}));
}

TEST_F(SubscriberListTest, ExceptionEndsTheDispatchAndReachesTheCaller)
{
    list.Add(a);
    // The name is journaled before the throw, so thrower:1 appears and c:1 does not. Value 2 does
    // not throw, which lets the later dispatch run to its end.
    list.Add(Journaling("thrower", [](int value) {
        if (value == 1) {
            throw std::runtime_error("subscriber failed");
        }
    }));
    list.Add(c);
    EXPECT_THROW(list.Invoke(1), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "thrower:1"}));

    // The list is unchanged and the next dispatch reaches everyone.
    journal.clear();
    list.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2", "thrower:2", "c:2"}));
}

TEST(SubscriberListMembersTest, MemberSubscribersAreRemovedByAFreshBinding)
{
    struct Receiver {
        int total = 0;
        void OnValue(int value) { total += value; }
    };
    Receiver first;
    Receiver second;
    IntList list;
    list.Add(Subscriber::Bind<&Receiver::OnValue>(&first));
    list.Add(Subscriber::Bind<&Receiver::OnValue>(&second));
    // The new binding equals the stored one because target and member both match; the other entry
    // has the same member but another target, so it stays.
    EXPECT_TRUE(list.Remove(Subscriber::Bind<&Receiver::OnValue>(&first)));
    list.Invoke(5);
    EXPECT_EQ(first.total, 0);
    EXPECT_EQ(second.total, 5);
}

TEST(SubscriberListArgumentsTest, EverySubscriberSeesTheSameArguments)
{
    SubscriberList<const std::string&, int> list;
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        list.Add(SubscriberList<const std::string&, int>::Subscriber::FromCallable(
            [&seen](const std::string& text, int n) { seen.push_back(text + std::to_string(n)); }));
    }
    // All three must see x7: an argument moved into the first subscriber would be lost to the
    // later ones.
    list.Invoke("x", 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"x7", "x7", "x7"}));
}

} // namespace
} // namespace Tarnwick::Engine

/*
 * Checks which delegates compare equal, what a call reaches, how copies behave and when binding or
 * calling throws. Small target types record what they receive, so the call tests bind a delegate,
 * call it and read the target or lastFree afterwards. The equality test makes no calls and works
 * from a table of pairs, each compared in both orders.
 */
#include "engine/callbacks/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

using IntDelegate = Delegate<void(int)>;

// A free function has no target object, so the two below leave their result here. The value
// outlives a test, so make a call before reading it.
int lastFree = 0;
void StoreFree(int value) { lastFree = value; }
void NegateFree(int value) { lastFree = -value; }

struct Counter {
    int total = 0;
    void Add(int value) { total += value; }
    void Subtract(int value) { total -= value; }
    // The list is mutable so that this const member can still leave a trace when it is called
    // through a const pointer.
    void Report(int value) const { reported.push_back(value + total); }
    mutable std::vector<int> reported;
};

// The virtual destructor and the int give this base a size of its own, which pushes the Counter
// part of Derived away from the start.
struct Padding {
    virtual ~Padding() = default;
    int padding = 0;
};

// Counter is the second base, so a Derived* and its Counter* differ as addresses.
struct Derived : Padding, Counter {};

struct Shape {
    virtual ~Shape() = default;
    virtual void Scale(int factor) { size *= factor; }
    int size = 1;
};

struct Square : Shape {
    void Scale(int factor) override { size *= factor * factor; }
};

struct EqualityCase {
    const char* name;
    IntDelegate left;
    IntDelegate right;
    bool equal;
};

TEST(DelegateTest, EqualityNeedsTheSameTargetAndTheSameFunction)
{
    Counter a;
    Counter b;
    const Counter& constA = a;
    Derived derived;
    const auto lambda = [&a](int value) { a.Add(value); };
    const IntDelegate lambdaBound = IntDelegate::FromCallable(lambda);

    // Bind compares by target and function, so separate bindings of one member match;
    // &Derived::Add has the type of a Counter member, hence that row. Callables match only when
    // one delegate is a copy of the other: binding one lambda twice gives unequal delegates, and a
    // function pointer given to FromCallable differs from the same function given to Bind.
    const EqualityCase cases[] = {
        {"same member, same target", IntDelegate::Bind<&Counter::Add>(&a), IntDelegate::Bind<&Counter::Add>(&a), true},
        {"same member, other target", IntDelegate::Bind<&Counter::Add>(&a), IntDelegate::Bind<&Counter::Add>(&b), false},
        {"other member, same target", IntDelegate::Bind<&Counter::Add>(&a), IntDelegate::Bind<&Counter::Subtract>(&a), false},
        {"const member through const and plain pointer", IntDelegate::Bind<&Counter::Report>(&constA),
         IntDelegate::Bind<&Counter::Report>(&a), true},
        {"base member through derived and base pointer", IntDelegate::Bind<&Counter::Add>(&derived),
         IntDelegate::Bind<&Counter::Add>(static_cast<Counter*>(&derived)), true},
        {"member named through the derived class", IntDelegate::Bind<&Derived::Add>(&derived),
         IntDelegate::Bind<&Counter::Add>(&derived), true},
        {"free function to itself", IntDelegate::Bind<&StoreFree>(), IntDelegate::Bind<StoreFree>(), true},
        {"different free functions", IntDelegate::Bind<&StoreFree>(), IntDelegate::Bind<&NegateFree>(), false},
        {"free function and member", IntDelegate::Bind<&StoreFree>(), IntDelegate::Bind<&Counter::Add>(&a), false},
        {"lambda and its copy", lambdaBound, IntDelegate(lambdaBound), true},
        {"same lambda bound twice", IntDelegate::FromCallable(lambda), IntDelegate::FromCallable(lambda), false},
        {"lambda and the member it calls", lambdaBound, IntDelegate::Bind<&Counter::Add>(&a), false},
        {"function pointer as callable and bound free function", IntDelegate::FromCallable(&StoreFree),
         IntDelegate::Bind<&StoreFree>(), false},
        {"empty and empty", IntDelegate(), IntDelegate(), true},
        {"empty and free function", IntDelegate(), IntDelegate::Bind<&StoreFree>(), false},
        {"empty and lambda", IntDelegate(), lambdaBound, false},
    };
    for (const EqualityCase& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
        EXPECT_EQ(c.right == c.left, c.equal) << c.name;
        EXPECT_EQ(c.left != c.right, !c.equal) << c.name;
    }
}

TEST(DelegateTest, CallsReachTheBoundFunction)
{
    // The total goes 0 + 5 - 2 = 3. If the Derived address were used without moving it to the
    // Counter part, the calls would miss total and could change padding instead.
    Derived derived;
    IntDelegate::Bind<&Counter::Add>(&derived)(5);
    IntDelegate::Bind<&Counter::Subtract>(&derived)(2);
    EXPECT_EQ(derived.total, 3);
    EXPECT_EQ(derived.padding, 0);

    IntDelegate::Bind<&Counter::Report>(static_cast<const Counter*>(&derived))(10);
    EXPECT_EQ(derived.reported, std::vector<int>{13});

    IntDelegate::Bind<&NegateFree>()(4);
    EXPECT_EQ(lastFree, -4);
    EXPECT_EQ(IntDelegate::Bind<&Counter::Add>(&derived).Target(), static_cast<Counter*>(&derived));
}

TEST(DelegateTest, VirtualMembersDispatchOnTheTarget)
{
    // From size 1, Square gives 1 * 3 * 3 = 9; a call fixed to Shape::Scale would give 3.
    Square square;
    Shape* shape = &square;
    IntDelegate::Bind<&Shape::Scale>(shape)(3);
    EXPECT_EQ(square.size, 9);
}

TEST(DelegateTest, CopiesOfACallableShareItsState)
{
    int total = 0;
    // Both delegates add to one seen: 2 after the first call, 5 after the second. With a separate
    // seen per copy, the last call would leave total at 3.
    IntDelegate counting = IntDelegate::FromCallable([&total, seen = 0](int value) mutable {
        seen += value;
        total = seen;
    });
    IntDelegate copy = counting;
    counting(2);
    copy(3);
    EXPECT_EQ(total, 5);
}

TEST(DelegateTest, ReturnsTheResultAndPassesArgumentsThrough)
{
    struct Greeter {
        std::string name;
        std::string Greet(const std::string& greeting) const { return greeting + ", " + name; }
    };
    const Greeter greeter{"Ada"};
    const auto greet = Delegate<std::string(const std::string&)>::Bind<&Greeter::Greet>(&greeter);
    EXPECT_EQ(greet("Hello"), "Hello, Ada");

    const auto twice = Delegate<int(int)>::FromCallable([](int v) { return 2 * v; });
    EXPECT_EQ(twice(21), 42);
}

TEST(DelegateTest, BadBindingsAreRefusedAndTheEmptyDelegateThrowsWhenCalled)
{
    // Null is refused while binding, before a call could use it. The default-constructed delegate
    // does get as far as a call, and throws there.
    Counter* none = nullptr;
    void (*noFunction)(int) = nullptr;
    EXPECT_THROW(IntDelegate::Bind<&Counter::Add>(none), std::invalid_argument);
    EXPECT_THROW(IntDelegate::FromCallable(noFunction), std::invalid_argument);

    EXPECT_FALSE(IntDelegate());
    EXPECT_TRUE(IntDelegate::Bind<&StoreFree>());
    EXPECT_THROW(IntDelegate()(1), std::bad_function_call);
}

} // namespace
} // namespace Tarnwick::Engine

/*
 * Puts the two fixed-capacity collections through the same typed tests, once with records held by
 * value and once with pointers to records. Both keep 16 items in inline slots and up to 16 more in
 * an overflow array, so the tests work around the edges at 16 and 32 and look for stale slots
 * after Clear. Items are made from a number, which lets a test describe the expected contents as a
 * range of integers. Plain tests at the end cover expired references, the extension functions and
 * random picks.
 */
#include "framework/collections/StackCollection.h"
#include "framework/collections/StackCollectionExtension.h"
#include "framework/collections/WeakCollection.h"
#include "framework/collections/WeakCollectionExtension.h"

#include "engine/core/Ref.h"
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Framework {
namespace {

// A plain value with memberwise equality, so copies compare equal; the pointer collection compares
// addresses instead.
struct GoalRecord {
    int id = 0;
    int progress = 0;
    bool operator==(const GoalRecord&) const = default;
};

// The two concepts keep the kinds apart at compile time: values may not be pointers, shared
// pointers or engine references, while references must be one of those.
static_assert(ValueRecord<int> && ValueRecord<GoalRecord>);
static_assert(!ValueRecord<int*> && !ValueRecord<std::shared_ptr<int>> && !ValueRecord<Engine::Ref<Engine::Object>>);
static_assert(ObjectReference<const GoalRecord*> && ObjectReference<std::shared_ptr<GoalRecord>>
              && ObjectReference<Engine::Ref<Engine::Object>>);
// A unique_ptr is refused as well, although it is a pointer, as are plain records.
static_assert(!ObjectReference<GoalRecord> && !ObjectReference<std::unique_ptr<int>>);

// The two large kinds differ only in their element kind; the same cases run on both.
template <class TCollection>
struct Items;

template <>
struct Items<StackCollection<GoalRecord>> {
    static GoalRecord Make(int n) { return GoalRecord{n, n * 10}; }
};

template <>
struct Items<WeakCollection<const GoalRecord*>> {
    static const GoalRecord* Make(int n)
    {
        // A function-local static is built once, so Make(5) returns the same address on each call
        // and pointers can be compared for identity.
        static const std::array<GoalRecord, 40> pool = [] {
            std::array<GoalRecord, 40> records{};
            for (int i = 0; i < 40; ++i) {
                records[static_cast<std::size_t>(i)] = GoalRecord{i, i};
            }
            return records;
        }();
        // Unchecked, so n must stay within 0 to 39; a test that needs higher numbers must enlarge
        // the pool. The highest used now is 39, from Fill(30, 40).
        return &pool[static_cast<std::size_t>(n)];
    }
};

template <class TCollection>
class InlineCollectionTest : public ::testing::Test {
protected:
    static auto Item(int n) { return Items<TCollection>::Make(n); }

    static void Fill(TCollection& collection, int from, int to)
    {
        for (int n = from; n < to; ++n) {
            // The upper bound is excluded: Fill(collection, 16, 32) adds the 16 items 16 to 31,
            // matching Range.
            collection.Add(Item(n));
        }
    }

    static void ExpectItems(const TCollection& collection, const std::vector<int>& expected)
    {
        // A fatal check, because with a wrong count the loop below could call Get out of range and
        // throw. It leaves only this helper, not the calling test.
        ASSERT_EQ(collection.Count(), static_cast<std::int32_t>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(collection.Get(static_cast<std::int32_t>(i)), Item(expected[i])) << i;
        }
    }

    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> numbers;
        for (int n = from; n < to; ++n) {
            numbers.push_back(n);
        }
        return numbers;
    }
};

using LargeKinds = ::testing::Types<StackCollection<GoalRecord>, WeakCollection<const GoalRecord*>>;
TYPED_TEST_SUITE(InlineCollectionTest, LargeKinds);

TYPED_TEST(InlineCollectionTest, FillsSixteenInlineSlotsThenSixteenOverflowPositionsInOrder)
{
    TypeParam collection;
    EXPECT_EQ(TypeParam::MAX_STACK, 16);
    EXPECT_EQ(collection.Count(), 0);
    this->Fill(collection, 0, 16);
    this->ExpectItems(collection, this->Range(0, 16));

    // Continues on the full inline slots, so items 16 to 31 land in overflow positions and the
    // indices must run on without a gap.
    this->Fill(collection, 16, 32);
    this->ExpectItems(collection, this->Range(0, 32));
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(collection[i], this->Item(i)) << i;
    }
}

TYPED_TEST(InlineCollectionTest, ThirtyThirdAddFailsAndLeavesTheCollectionAsItWas)
{
    TypeParam collection;
    this->Fill(collection, 0, 32);
    // Caught by hand rather than with EXPECT_THROW so that the message can be checked for the type
    // name and the limit.
    try {
        collection.Add(this->Item(32));
        ADD_FAILURE() << "a 33rd item was accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find(TypeParam::TypeName), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("at most 32"), std::string::npos) << error.what();
    }
    this->ExpectItems(collection, this->Range(0, 32));
}

// Reads are checked against Count: stale slots left by Clear, zero slots and overflow positions
// that do not exist yet are all refused rather than read.
TYPED_TEST(InlineCollectionTest, ReadsOutsideTheHeldItemsFailWithIndexErrors)
{
    struct Case {
        int itemsBeforeClear;
        int itemsHeld;
        int index;
    };
    const Case cases[] = {
        {0, 0, 0},   // a new collection holds nothing, not a zero item
        {0, 3, 3},   // just past Count, inside the inline slots
        {0, 3, -1},
        {0, 16, 16}, // the first overflow position before the array exists
        {0, 17, 20}, // inside the overflow array, beyond Count
        {0, 32, 32},
        {5, 0, 2},   // an item left behind by Clear
        {20, 2, 17}, // an overflow item left behind by Clear
    };
    for (const Case& c : cases) {
        TypeParam collection;
        // For {20, 2, 17}, items 0 to 19 fill 16 inline slots and 4 overflow positions; after
        // Clear only 2 items are held, so index 17 still has an old item behind it and must be
        // refused.
        this->Fill(collection, 0, c.itemsBeforeClear);
        collection.Clear();
        this->Fill(collection, 0, c.itemsHeld);
        const std::string label = std::to_string(c.itemsHeld) + " items, index " + std::to_string(c.index);
        EXPECT_THROW(collection.Get(c.index), std::out_of_range) << label;
        EXPECT_THROW(collection[c.index], std::out_of_range) << label;
        // The three ways of reading are checked separately, because each has to apply the limit,
        // including the one that hands out a writable reference.
        EXPECT_THROW(TypeParam::GetByRef(collection, c.index), std::out_of_range) << label;
    }
}

TYPED_TEST(InlineCollectionTest, ClearEmptiesAndTheNextAddsReuseSlotZeroAndTheKeptOverflowArray)
{
    TypeParam collection;
    this->Fill(collection, 0, 20);
    // Index 16 is the first overflow position, so its address shows later whether the same array
    // is still in use.
    const auto* overflowSlot = &TypeParam::GetByRef(collection, 16);

    collection.Clear();
    EXPECT_EQ(collection.Count(), 0);

    // Ten items, 30 to 39, take indices 0 to 9, then 0 to 6 take 10 to 16. Index 0 therefore holds
    // item 30 and index 16 holds item 6, which makes old contents easy to tell from new.
    this->Fill(collection, 30, 40);
    this->Fill(collection, 0, 7);
    EXPECT_EQ(collection.Count(), 17);
    EXPECT_EQ(collection.Get(0), this->Item(30));
    EXPECT_EQ(collection.Get(16), this->Item(6));
    EXPECT_EQ(&TypeParam::GetByRef(collection, 16), overflowSlot);
}

TYPED_TEST(InlineCollectionTest, ChangesThroughGetByRefAreSeenByGetAndReferencesStayPut)
{
    TypeParam collection;
    this->Fill(collection, 0, 17);
    auto& inlineSlot = TypeParam::GetByRef(collection, 2);
    auto& overflowSlot = TypeParam::GetByRef(collection, 16);

    // Items 33 and 34 lie outside the 0 to 31 used for filling, so finding them proves that the
    // write went through the reference.
    inlineSlot = this->Item(33);
    overflowSlot = this->Item(34);
    // Fills up to the capacity of 32 while both references are held; growing must not move either
    // slot.
    this->Fill(collection, 17, 32);

    EXPECT_EQ(collection.Get(2), this->Item(33));
    EXPECT_EQ(collection.Get(16), this->Item(34));
    EXPECT_EQ(&TypeParam::GetByRef(collection, 2), &inlineSlot);
    EXPECT_EQ(&TypeParam::GetByRef(collection, 16), &overflowSlot);
}

// Copies own their overflow items too: a copy that is changed, cleared and refilled never
// writes into the collection it was copied from.
TYPED_TEST(InlineCollectionTest, CopiesAreIndependentInTheirOverflowItemsToo)
{
    TypeParam original;
    this->Fill(original, 0, 20);

    TypeParam constructed = original;
    TypeParam assigned;
    this->Fill(assigned, 0, 18); // has an overflow array of its own to reuse
    assigned = original;

    for (TypeParam* copy : {&constructed, &assigned}) {
        this->ExpectItems(*copy, this->Range(0, 20));
        TypeParam::GetByRef(*copy, 0) = this->Item(35);
        TypeParam::GetByRef(*copy, 17) = this->Item(36);
        copy->Clear();
        // Adds 19 items, so indices 16 to 18 get items 36 to 38. If the overflow array were
        // shared, the original would show those in place of its own 16 to 18.
        this->Fill(*copy, 20, 39);
    }
    this->ExpectItems(original, this->Range(0, 20));
    this->ExpectItems(constructed, this->Range(20, 39));
    this->ExpectItems(assigned, this->Range(20, 39));

    TypeParam& alias = original;
    // Self-assignment must keep all 20 items, overflow included, and not clear the target before
    // reading the source.
    original = alias;
    this->ExpectItems(original, this->Range(0, 20));
}

TYPED_TEST(InlineCollectionTest, MovingHandsOverTheItemsAndLeavesTheSourceEmpty)
{
    TypeParam source;
    this->Fill(source, 0, 20);
    const auto* overflowSlot = &TypeParam::GetByRef(source, 16);

    TypeParam moved = std::move(source);
    this->ExpectItems(moved, this->Range(0, 20));
    // The same address shows that the overflow array changed owner and was not copied.
    EXPECT_EQ(&TypeParam::GetByRef(moved, 16), overflowSlot);
    EXPECT_EQ(source.Count(), 0); // a moved-from collection is empty
    // Seventeen items need an overflow position again, so the emptied source must manage without
    // the array it gave away.
    this->Fill(source, 0, 17);
    this->ExpectItems(source, this->Range(0, 17));

    TypeParam target;
    this->Fill(target, 0, 3);
    // The target already holds three items, which must be replaced and not added to.
    target = std::move(moved);
    this->ExpectItems(target, this->Range(0, 20));
    EXPECT_EQ(moved.Count(), 0);
}

TEST(WeakCollectionTest, HoldsEngineReferencesThatReadAsNoneOnceTheTargetIsGone)
{
    auto alive = std::make_shared<Engine::Object>();
    auto doomed = std::make_shared<Engine::Object>();
    WeakCollection<Engine::Ref<Engine::Object>> collection;
    collection.Add(Engine::Ref<Engine::Object>(alive));
    collection.Add(Engine::Ref<Engine::Object>(doomed));
    // Drops the only owner. The collection does not keep the object alive, yet index 1 stays valid
    // and reads as null instead of throwing.
    doomed.reset();
    EXPECT_EQ(collection.Get(0).Get(), alive.get());
    EXPECT_TRUE(collection.Get(1) == nullptr);
}

TEST(StackCollectionExtensionTest, GetRefAndWeakGetByRefReachTheSameSlotsAsGetByRef)
{
    StackCollection<int> stack;
    stack.Add(4);
    StackCollectionExtension::GetRef(stack, 0) = 9;
    EXPECT_EQ(stack.Get(0), 9);
    EXPECT_EQ(&StackCollectionExtension::GetRef(stack, 0), &StackCollection<int>::GetByRef(stack, 0));
    EXPECT_THROW(StackCollectionExtension::GetRef(stack, 1), std::out_of_range);

    int target = 0;
    WeakCollection<int*> weak;
    // A null pointer counts as a held item, so index 0 is valid and can be pointed at `target`
    // afterwards.
    weak.Add(nullptr);
    WeakCollectionExtension::GetByRef(weak, 0) = &target;
    EXPECT_EQ(weak.Get(0), &target);
    EXPECT_THROW(WeakCollectionExtension::GetByRef(weak, 1), std::out_of_range);
}

TEST(StackCollectionExtensionTest, GetRandomPicksEveryHeldItemAndNothingElse)
{
    // A fixed seed makes the sequence of picks repeatable, so the test cannot pass on one run and
    // fail on another.
    Engine::Random::InitState(99U);
    StackCollection<int> collection;
    for (int i = 0; i < 20; ++i) {
        collection.Add(i);
    }
    // Leaves stale items behind: the three adds below overwrite slots 0 to 2, while 3 to 19 keep
    // their old numbers. A pick that ranged beyond Count would put one of those into `seen`.
    collection.Clear();
    collection.Add(100);
    collection.Add(101);
    collection.Add(102);
    std::set<int> seen;
    // With three items, 200 even picks would miss a given one with a chance of (2/3)^200, which is
    // practically nil.
    for (int i = 0; i < 200; ++i) {
        seen.insert(StackCollectionExtension::GetRandom(collection));
    }
    EXPECT_EQ(seen, (std::set<int>{100, 101, 102}));

    // GetRandom returns a reference, so the assignment changes the slot itself; exactly one of the
    // three items must then read 7.
    StackCollectionExtension::GetRandom(collection) = 7;
    std::multiset<int> items;
    for (int i = 0; i < collection.Count(); ++i) {
        items.insert(collection.Get(i));
    }
    EXPECT_EQ(items.count(7), 1U);
}

TEST(StackCollectionExtensionTest, GetRandomOnAnEmptyCollectionFails)
{
    StackCollection<int> collection;
    EXPECT_THROW(StackCollectionExtension::GetRandom(collection), std::out_of_range);
    // The second check differs from the first in that slot 0 still has a leftover 1, which must
    // not be picked.
    collection.Add(1);
    collection.Clear();
    EXPECT_THROW(StackCollectionExtension::GetRandom(collection), std::out_of_range);
}

} // namespace
} // namespace Tarnwick::Framework

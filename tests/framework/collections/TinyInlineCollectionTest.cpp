/*
 * Runs one set of tests over two fixed-capacity collections, one holding ints by value and one
 * holding pointers. TinyKind supplies what differs, the capacity and a way to make distinct items,
 * and the typed fixture passes both on to the tests. Covered are filling up, refused access,
 * writing in place, clearing and copying.
 */
#include "framework/collections/TinyStackCollection.h"
#include "framework/collections/TinyWeakCollection.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {
namespace {

template <class TCollection>
struct TinyKind;

template <>
struct TinyKind<TinyStackCollection<int>> {
    static constexpr int Capacity = 9;
    // Starts at 1, so no item equals the int default of 0.
    static int Make(int n) { return n + 1; }
};

template <>
struct TinyKind<TinyWeakCollection<const int*>> {
    static constexpr int Capacity = 8;
    static const int* Make(int n)
    {
        // The pointers are told apart by address alone, as the ints are all 0. Being static, the
        // pool outlives the collections that point into it; n must stay below 20.
        static const std::array<int, 20> pool{};
        return &pool[static_cast<std::size_t>(n)];
    }
};

template <class TCollection>
class TinyInlineCollectionTest : public ::testing::Test {
protected:
    static constexpr int Capacity = TinyKind<TCollection>::Capacity;
    static auto Item(int n) { return TinyKind<TCollection>::Make(n); }
};

using TinyKinds = ::testing::Types<TinyStackCollection<int>, TinyWeakCollection<const int*>>;
TYPED_TEST_SUITE(TinyInlineCollectionTest, TinyKinds);

TYPED_TEST(TinyInlineCollectionTest, AcceptsItsCapacityAndRefusesOneMore)
{
    TypeParam collection;
    EXPECT_EQ(TypeParam::MAX_STACK, this->Capacity);
    for (int i = 0; i < this->Capacity; ++i) {
        collection.Add(this->Item(i));
    }
    EXPECT_EQ(collection.Count(), this->Capacity);
    try {
        collection.Add(this->Item(this->Capacity));
        ADD_FAILURE() << "an item beyond the capacity was accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find(TypeParam::TypeName), std::string::npos) << error.what();
    }
    // The refused item must leave the count and the held items as they were.
    EXPECT_EQ(collection.Count(), this->Capacity);
    for (int i = 0; i < this->Capacity; ++i) {
        EXPECT_EQ(collection[i], this->Item(i)) << i;
    }
}

TYPED_TEST(TinyInlineCollectionTest, ReadsOutsideTheHeldItemsFail)
{
    TypeParam collection;
    collection.Add(this->Item(0));
    collection.Add(this->Item(1));
    collection.Clear();
    collection.Add(this->Item(2));
    // Slot 1 was filled before Clear, but only one item is held now, so the limit is the count and
    // not the capacity. For nine slots the indices are -1, 1, 8 and 9.
    for (int index : {-1, 1, this->Capacity - 1, this->Capacity}) {
        EXPECT_THROW(collection.Get(index), std::out_of_range) << index;
        EXPECT_THROW(TypeParam::GetByRef(collection, index), std::out_of_range) << index;
    }
    EXPECT_EQ(collection.Get(0), this->Item(2));
}

TYPED_TEST(TinyInlineCollectionTest, GetByRefChangesInPlaceAndClearRestartsAtSlotZero)
{
    TypeParam collection;
    collection.Add(this->Item(0));
    collection.Add(this->Item(1));
    TypeParam::GetByRef(collection, 1) = this->Item(5);
    EXPECT_EQ(collection.Get(1), this->Item(5));

    collection.Clear();
    EXPECT_EQ(collection.Count(), 0);
    collection.Add(this->Item(7));
    EXPECT_EQ(collection.Get(0), this->Item(7));
    EXPECT_EQ(collection.Count(), 1);
    // One item is in already; Capacity - 1 more fill it, so Clear has given back the full
    // capacity.
    for (int i = 1; i < this->Capacity; ++i) {
        collection.Add(this->Item(i));
    }
    EXPECT_THROW(collection.Add(this->Item(0)), std::out_of_range);
}

TYPED_TEST(TinyInlineCollectionTest, CopiesAreIndependent)
{
    TypeParam original;
    original.Add(this->Item(0));
    TypeParam copy = original;
    TypeParam::GetByRef(copy, 0) = this->Item(3);
    copy.Add(this->Item(4));
    EXPECT_EQ(original.Get(0), this->Item(0));
    EXPECT_EQ(original.Count(), 1);
}

} // namespace
} // namespace Tarnwick::Framework

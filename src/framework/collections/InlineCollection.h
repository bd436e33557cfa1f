#pragma once

#include "framework/collections/InlineCollectionChecks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// Up to 32 items: the first 16 in the inline slots _v0 to _v15, the next 16 in one overflow array
// that is allocated at the 17th addition and kept for reuse after Clear. The base of
// StackCollection and WeakCollection, which differ only in their element kind; `Derived` names
// the collection type in error messages.
//
// A value: a copy owns its items, overflow ones included, so that copies never write into each
// other. Copying allocates only when the source holds more than 16 items and the destination has
// no overflow array yet. A moved-from collection is empty.
//
// Reads accept the indices below Count only. A reference from GetByRef stays valid while the
// collection itself is not moved or copied: slots never move and the overflow array is never
// reallocated.
template <class T, class Derived>
class InlineCollection {
public:
    static constexpr std::int32_t MAX_STACK = 16;
    static constexpr std::int32_t Capacity = 2 * MAX_STACK;

    InlineCollection() = default;
    InlineCollection(const InlineCollection& other) { CopyFrom(other); }
    InlineCollection(InlineCollection&& other) noexcept(std::is_nothrow_move_assignable_v<T>) { MoveFrom(other); }
    InlineCollection& operator=(const InlineCollection& other)
    {
        if (this != &other) {
            CopyFrom(other);
        }
        return *this;
    }
    InlineCollection& operator=(InlineCollection&& other) noexcept(std::is_nothrow_move_assignable_v<T>)
    {
        if (this != &other) {
            MoveFrom(other);
        }
        return *this;
    }
    ~InlineCollection() = default;

    std::int32_t Count() const { return _count; }

    // Appends the item. Throws std::out_of_range when the collection already holds 32 items,
    // leaving it as it was.
    void Add(T item)
    {
        InlineCollectionChecks::RequireRoom(Derived::TypeName, _count, Capacity);
        if (_cursor < MAX_STACK) {
            SlotAt(_cursor) = std::move(item);
            ++_cursor;
        } else {
            if (!_bucket) {
                _bucket = std::make_unique<Bucket>();
            }
            (*_bucket)[static_cast<std::size_t>(_count - MAX_STACK)] = std::move(item);
        }
        ++_count;
    }

    // A copy of the item at the index. Throws std::out_of_range unless 0 <= index < Count.
    T Get(std::int32_t index) const { return Item(index); }
    T operator[](std::int32_t index) const { return Item(index); }

    // The slot of the item at the index, through which the caller changes the item in place.
    // Throws std::out_of_range unless 0 <= index < Count.
    static T& GetByRef(Derived& collection, std::int32_t index)
    {
        InlineCollection& self = collection;
        InlineCollectionChecks::RequireItem(Derived::TypeName, index, self._count);
        return self.SlotAt(index);
    }

    // Empties the collection; the overflow array stays for reuse.
    void Clear()
    {
        _count = 0;
        _cursor = 0;
    }

private:
    using Bucket = std::array<T, MAX_STACK>;

    const T& Item(std::int32_t index) const
    {
        InlineCollectionChecks::RequireItem(Derived::TypeName, index, _count);
        return const_cast<InlineCollection&>(*this).SlotAt(index);
    }

    // Indices 0 to 15 select an inline slot, 16 to 31 a position of the overflow array. Only
    // called with indices below Count, so an overflow index always finds the array.
    T& SlotAt(std::int32_t index)
    {
        static constexpr T InlineCollection::*Slots[MAX_STACK] = {
            &InlineCollection::_v0, &InlineCollection::_v1, &InlineCollection::_v2, &InlineCollection::_v3,
            &InlineCollection::_v4, &InlineCollection::_v5, &InlineCollection::_v6, &InlineCollection::_v7,
            &InlineCollection::_v8, &InlineCollection::_v9, &InlineCollection::_v10, &InlineCollection::_v11,
            &InlineCollection::_v12, &InlineCollection::_v13, &InlineCollection::_v14, &InlineCollection::_v15,
        };
        if (index < MAX_STACK) {
            return this->*Slots[index];
        }
        return (*_bucket)[static_cast<std::size_t>(index - MAX_STACK)];
    }

    // Copies the items only: slots beyond Count are unreadable, so their contents do not matter.
    // An overflow array of this collection is kept and reused.
    void CopyFrom(const InlineCollection& other)
    {
        if (other._count > MAX_STACK && !_bucket) {
            _bucket = std::make_unique<Bucket>();
        }
        for (std::int32_t index = 0; index < other._count; ++index) {
            SlotAt(index) = other.Item(index);
        }
        _cursor = other._cursor;
        _count = other._count;
    }

    void MoveFrom(InlineCollection& other)
    {
        for (std::int32_t index = 0; index < other._cursor; ++index) {
            SlotAt(index) = std::move(other.SlotAt(index));
        }
        if (other._bucket) {
            _bucket = std::move(other._bucket);
        }
        _cursor = other._cursor;
        _count = other._count;
        other.Clear();
    }

    T _v0{};
    T _v1{};
    T _v2{};
    T _v3{};
    T _v4{};
    T _v5{};
    T _v6{};
    T _v7{};
    T _v8{};
    T _v9{};
    T _v10{};
    T _v11{};
    T _v12{};
    T _v13{};
    T _v14{};
    T _v15{};
    std::int32_t _cursor = 0;
    std::unique_ptr<Bucket> _bucket;
    std::int32_t _count = 0;
};

} // namespace Tarnwick::Framework

#pragma once

#include "framework/collections/InlineCollectionChecks.h"

#include <cstdint>
#include <utility>

namespace Tarnwick::Framework {

// At most MAX_STACK items (9 or fewer), all in the inline slots _v0 to _v8, with no overflow.
// Nine slots are always declared; a smaller capacity leaves the last ones unused. The base of
// TinyStackCollection and TinyWeakCollection; `Derived` names the collection type in error
// messages.
//
// A value: copying copies every slot. Reads accept the indices below Count only. A reference from
// GetByRef stays valid while the collection itself is not moved or copied.
template <class T, std::int32_t Capacity, class Derived>
class TinyInlineCollection {
    static_assert(Capacity > 0 && Capacity <= 9, "a tiny collection has at most nine slots");

public:
    static constexpr std::int32_t MAX_STACK = Capacity;

    std::int32_t Count() const { return _count; }

    // Appends the item. Throws std::out_of_range when the collection is full, leaving it as it was.
    void Add(T item)
    {
        InlineCollectionChecks::RequireRoom(Derived::TypeName, _count, Capacity);
        SlotAt(_cursor) = std::move(item);
        ++_cursor;
        ++_count;
    }

    // A copy of the item at the index. Throws std::out_of_range unless 0 <= index < Count.
    T Get(std::int32_t index) const { return Item(index); }
    T operator[](std::int32_t index) const { return Item(index); }

    // The slot of the item at the index, through which the caller changes the item in place.
    // Throws std::out_of_range unless 0 <= index < Count.
    static T& GetByRef(Derived& collection, std::int32_t index)
    {
        TinyInlineCollection& self = collection;
        InlineCollectionChecks::RequireItem(Derived::TypeName, index, self._count);
        return self.SlotAt(index);
    }

    // Empties the collection.
    void Clear()
    {
        _count = 0;
        _cursor = 0;
    }

private:
    const T& Item(std::int32_t index) const
    {
        InlineCollectionChecks::RequireItem(Derived::TypeName, index, _count);
        return const_cast<TinyInlineCollection&>(*this).SlotAt(index);
    }

    // Only called with indices below Capacity.
    T& SlotAt(std::int32_t index)
    {
        static constexpr T TinyInlineCollection::*Slots[] = {
            &TinyInlineCollection::_v0, &TinyInlineCollection::_v1, &TinyInlineCollection::_v2,
            &TinyInlineCollection::_v3, &TinyInlineCollection::_v4, &TinyInlineCollection::_v5,
            &TinyInlineCollection::_v6, &TinyInlineCollection::_v7, &TinyInlineCollection::_v8,
        };
        return this->*Slots[index];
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
    std::int32_t _cursor = 0;
    std::int32_t _count = 0;
};

} // namespace Tarnwick::Framework

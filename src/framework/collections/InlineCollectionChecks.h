#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

// The argument checks that every inline collection makes, with errors naming the collection type.
class InlineCollectionChecks {
public:
    // Throws std::out_of_range unless 0 <= index < count.
    static void RequireItem(const char* typeName, std::int32_t index, std::int32_t count)
    {
        if (index < 0 || index >= count) {
            throw std::out_of_range(std::string(typeName) + ": index " + std::to_string(index) + " is outside the "
                + std::to_string(count) + " items it holds");
        }
    }

    // Throws std::out_of_range when count has reached capacity.
    static void RequireRoom(const char* typeName, std::int32_t count, std::int32_t capacity)
    {
        if (count >= capacity) {
            throw std::out_of_range(std::string(typeName) + ": cannot add item " + std::to_string(count + 1)
                + ", it holds at most " + std::to_string(capacity));
        }
    }
};

} // namespace Tarnwick::Framework

#pragma once

#include "engine/analytics/AnalyticsValue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

// The named parameters of an analytics report: one value per key, in the order the keys were
// first set (so a report lists them as its sender wrote them). Setting a key again replaces its
// value in place. Clear forgets the entries but keeps their storage, so a pooled set that is
// filled with the same keys again allocates nothing.
class AnalyticsParameters {
public:
    struct Entry {
        std::string key;
        AnalyticsValue value;
    };

    void Set(std::string_view key, std::int32_t value);
    void Set(std::string_view key, float value);
    void Set(std::string_view key, bool value);
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }

    // The value under the key, or nullptr.
    const AnalyticsValue* Find(std::string_view key) const;

    std::size_t Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }
    const Entry* begin() const { return _entries.data(); }
    const Entry* end() const { return _entries.data() + _count; }

    void Clear() { _count = 0; }

private:
    // The entry of the key: its own when it is set, else the next free one with the key written.
    Entry& Slot(std::string_view key);

    std::vector<Entry> _entries;
    std::size_t _count = 0;
};

} // namespace Tarnwick::Engine

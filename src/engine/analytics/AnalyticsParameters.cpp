/*
 * Stores the parameters in a vector of which only the first _count entries are live. Every Set
 * finds or claims its entry through Slot, and Find walks the same live range, so entries left over
 * from before a Clear are never seen.
 */
#include "engine/analytics/AnalyticsParameters.h"

namespace Tarnwick::Engine {

AnalyticsParameters::Entry& AnalyticsParameters::Slot(std::string_view key)
{
    for (std::size_t i = 0; i < _count; ++i) {
        if (_entries[i].key == key) {
            return _entries[i];
        }
    }
    // Grows only when no forgotten entry is left: after Clear on three entries, _count is 0 and
    // the size 3, so the next three new keys reuse them.
    if (_count == _entries.size()) {
        _entries.emplace_back();
    }
    Entry& entry = _entries[_count++];
    entry.key.assign(key);
    return entry;
}

void AnalyticsParameters::Set(std::string_view key, std::int32_t value)
{
    Slot(key).value = value;
}

void AnalyticsParameters::Set(std::string_view key, float value)
{
    Slot(key).value = value;
}

void AnalyticsParameters::Set(std::string_view key, bool value)
{
    Slot(key).value = value;
}

void AnalyticsParameters::Set(std::string_view key, std::string_view value)
{
    AnalyticsValue& slot = Slot(key).value;
    // Assigning into a string already held reuses its buffer; replacing the variant's value would
    // not.
    if (auto* text = std::get_if<std::string>(&slot)) {
        text->assign(value);
    } else {
        slot = std::string(value);
    }
}

const AnalyticsValue* AnalyticsParameters::Find(std::string_view key) const
{
    for (const Entry& entry : *this) {
        if (entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

} // namespace Tarnwick::Engine

#pragma once

#include "framework/events/IGenericEvent.h"

namespace Tarnwick::Framework {

// The generic event that stands for "no event": id -1, name "Empty". Every EmptyEvent equals
// every other.
class EmptyEvent final : public IGenericEvent {
public:
    static constexpr std::int32_t EmptyId = -1;

    std::int32_t Id() const override { return EmptyId; }
    std::string_view Name() const override { return "Empty"; }

    bool Equals(const EmptyEvent&) const { return true; }
    friend bool operator==(const EmptyEvent&, const EmptyEvent&) { return true; }
};

} // namespace Tarnwick::Framework

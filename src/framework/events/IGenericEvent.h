#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Framework {

// An event known only by its identity: a fixed id (the text hash of its name) and the name. The
// generated event types implement it, each answering with its own constants.
class IGenericEvent {
public:
    virtual ~IGenericEvent() = default;

    virtual std::int32_t Id() const = 0;
    virtual std::string_view Name() const = 0;

protected:
    IGenericEvent() = default;
    IGenericEvent(const IGenericEvent&) = default;
    IGenericEvent& operator=(const IGenericEvent&) = default;
};

} // namespace Tarnwick::Framework

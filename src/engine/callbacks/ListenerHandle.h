#pragma once

#include <cstdint>

namespace Tarnwick::Engine {

// Names one run-time listener of a bindable callback list, so that the code that added it can
// remove it. Every handle is unique in the process, so a handle never removes a listener of
// another list. A default-made handle names no listener.
class ListenerHandle {
public:
    ListenerHandle() = default;

    // A handle no other listener has.
    static ListenerHandle Create();

    bool IsValid() const { return _id != 0; }

    friend bool operator==(const ListenerHandle&, const ListenerHandle&) = default;

private:
    explicit ListenerHandle(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

} // namespace Tarnwick::Engine

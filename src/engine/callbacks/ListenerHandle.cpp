/*
 * Hands out ids from one process-wide atomic counter; it starts at 1 because 0 marks an invalid
 * handle.
 */
#include "engine/callbacks/ListenerHandle.h"

#include <atomic>

namespace Tarnwick::Engine {

ListenerHandle ListenerHandle::Create()
{
    static std::atomic<std::uint64_t> next{1};
    return ListenerHandle(next.fetch_add(1, std::memory_order_relaxed));
}

} // namespace Tarnwick::Engine

#pragma once

// One spelling of the coroutine library for every toolchain: g++ 12 ships <coroutine>, while the
// libc++ 13 of em++ 3.1.6 only has the pre-standard <experimental/coroutine>. Code names the library
// through the alias Tarnwick::Engine::coro (coro::coroutine_handle, coro::suspend_always ...).

#if __has_include(<coroutine>)
#include <coroutine>
namespace Tarnwick::Engine {
namespace coro = std;
} // namespace Tarnwick::Engine
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
#if defined(__clang__)
// clang 14 warns at every coroutine that it will drop the experimental traits in a later release.
// libc++ 13 offers nothing else, so the warning is noise here. clang reports it where a coroutine is
// defined, not in this header, so it is switched off for the rest of the translation unit.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace Tarnwick::Engine {
namespace coro = std::experimental;
} // namespace Tarnwick::Engine
#else
#error "No coroutine library: neither <coroutine> nor <experimental/coroutine> is available"
#endif

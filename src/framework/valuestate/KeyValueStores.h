#pragma once

namespace Tarnwick::Engine {
class IKeyValueStore;
}

namespace Tarnwick::Framework {

// The key-value store that the framework's persistent states and services read and write: the
// file store in the native game, the page's local storage in the browser build, an in-memory
// store in tests and in the tool. Whoever makes a store current (the application at start-up, a
// test in its set-up) keeps it alive while it is current and puts the previous one back
// afterwards. Nothing is current at first. Main thread only.
class KeyValueStores {
public:
    // The current store. Throws std::logic_error when there is none.
    static Engine::IKeyValueStore& Current();
    static bool HasCurrent() noexcept;
    // Makes `store` current (nullptr: none) and returns the one that was current before.
    static Engine::IKeyValueStore* SetCurrent(Engine::IKeyValueStore* store) noexcept;
};

} // namespace Tarnwick::Framework

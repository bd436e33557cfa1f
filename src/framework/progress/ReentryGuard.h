#pragma once

namespace Tarnwick::Engine {
class AssetObject;
}

namespace Tarnwick::Framework {

// Marks an asset busy for a scope, so that configuration that leads back to it while it works (a
// random level recipe among its own recipes, an analytics service among its own back-ends) ends
// in a std::logic_error naming the asset and `what` went wrong, instead of recursing until the
// stack overflows. Leaving the scope clears the mark, on an exception too.
class ReentryGuard {
public:
    ReentryGuard(bool& busy, const Engine::AssetObject& owner, const char* what);
    ~ReentryGuard() { _busy = false; }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

private:
    bool& _busy;
};

} // namespace Tarnwick::Framework

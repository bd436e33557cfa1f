#pragma once

#include "engine/core/Ref.h"
#include "framework/events/EventSO.h"
#include "framework/i18n/StringInternationalizableEventSO.h"
#include "framework/i18n/StringInternationalizableValueSO.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A payload-less channel that says one of several texts: Dispatch() dispatches `_event` with one
// of `_options` picked uniformly at random (the engine's random source), then reaches its own
// audiences. Without `_event`, or with no options, it throws std::logic_error naming this asset,
// before anything is dispatched.
class RandomStringStringInternationalizableEventSO final : public EventSO<> {
public:
    void Dispatch() override;

    // Registers "RandomStringStringInternationalizableEventSO" with "_event" and "_options".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<StringInternationalizableEventSO> _event;
    std::vector<Engine::Ref<StringInternationalizableValueSO>> _options;
};

} // namespace Tarnwick::Framework

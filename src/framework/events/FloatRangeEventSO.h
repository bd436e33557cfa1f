#pragma once

#include "framework/collections/FloatRange.h"
#include "framework/events/EventWithTDataSO.h"
#include "framework/events/FloatRangeBindingEvent.h"

namespace Tarnwick::Framework {

// A channel carrying a value range, which also keeps one range of its own (`_range`): the
// payload-less Dispatch() dispatches that range to every audience, typed ones included.
class FloatRangeEventSO final : public EventSO<FloatRange, FloatRangeBindingEvent> {
public:
    using EventSO<FloatRange, FloatRangeBindingEvent>::Dispatch;

    void Dispatch() override;

    const FloatRange& Range() const { return _range; }
    void SetRange(FloatRange range) { _range = range; }

    // Registers "FloatRangeEventSO" with "onDispatchWithData" and "_range".
    static void Register(Engine::TypeRegistry& registry);

private:
    FloatRange _range;
};

} // namespace Tarnwick::Framework

#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"
#include "framework/events/EventWithTDataSO.h"

#include <type_traits>

namespace Tarnwick::Framework {

// A component that sends a T on a channel E (an EventSO<T, H>) when its Send is called.
template <class T, class H, class E>
class EventTriggerWithData : public Engine::Component {
    static_assert(std::is_base_of_v<Engine::BindableCallbackList<T>, H>, "H is a bindable callback list taking T");
    static_assert(std::is_base_of_v<EventSO<T, H>, E>, "E is a channel carrying T with H");

public:
    virtual void Send(T data) = 0;

protected:
    EventTriggerWithData() = default;
};

} // namespace Tarnwick::Framework

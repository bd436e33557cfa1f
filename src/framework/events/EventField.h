#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "framework/events/EventFieldSet.h"
#include "framework/events/EventSO.h"

namespace Tarnwick::Framework {

// An event field without a payload. It may point at any channel: Invoke() runs that channel's
// payload-less Dispatch(), so a typed channel's typed audience is not reached (a value-range
// channel dispatches its stored range to all of its audiences).
class EventField final : public EventFieldSet<EventSO<>, Engine::BindableCallbackList<>> {};

} // namespace Tarnwick::Framework

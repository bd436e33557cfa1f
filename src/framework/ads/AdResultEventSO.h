#pragma once

#include "framework/ads/AdResultBindingEvent.h"
#include "framework/events/EventWithTDataSO.h"

namespace Tarnwick::Framework {

// A channel carrying the answer to an ad request.
class AdResultEventSO final : public EventSO<AdsResult, AdResultBindingEvent> {};

} // namespace Tarnwick::Framework

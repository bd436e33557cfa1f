#pragma once

#include "framework/ads/AdResultBindingEvent.h"
#include "framework/ads/AdResultEventSO.h"
#include "framework/listeners/EventWithDataListener.h"

namespace Tarnwick::Framework {

// Passes an ad result dispatched on its channel on to its bindable list, so that scene
// components can react to ad outcomes.
class AdResultEventListener final : public EventListener<AdsResult, AdResultEventSO, AdResultBindingEvent> {};

} // namespace Tarnwick::Framework

#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "framework/ads/AdsResult.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels carrying an ad result invoke.
class AdResultBindingEvent final : public Engine::BindableCallbackList<AdsResult> {};

} // namespace Tarnwick::Framework

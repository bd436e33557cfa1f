#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "framework/collections/FloatRange.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels and event fields carrying a value range invoke.
class FloatRangeBindingEvent final : public Engine::BindableCallbackList<FloatRange> {};

} // namespace Tarnwick::Framework

#pragma once

#include "engine/callbacks/BindableCallbackList.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels and event fields carrying a float invoke.
class FloatBindingEvent final : public Engine::BindableCallbackList<float> {};

} // namespace Tarnwick::Framework

#pragma once

#include "engine/callbacks/BindableCallbackList.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels and event fields carrying an integer invoke.
class IntBindingEvent final : public Engine::BindableCallbackList<int> {};

} // namespace Tarnwick::Framework

#pragma once

#include "engine/callbacks/BindableCallbackList.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels and event fields carrying a flag invoke.
class BoolBindingEvent final : public Engine::BindableCallbackList<bool> {};

} // namespace Tarnwick::Framework

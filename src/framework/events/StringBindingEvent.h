#pragma once

#include "engine/callbacks/BindableCallbackList.h"

#include <string>

namespace Tarnwick::Framework {

// The bindable callback list that channels and event fields carrying a text invoke.
class StringBindingEvent final : public Engine::BindableCallbackList<std::string> {};

} // namespace Tarnwick::Framework

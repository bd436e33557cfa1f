#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels and event fields carrying a component invoke.
class ComponentBindingEvent final : public Engine::BindableCallbackList<Engine::Ref<Engine::Component>> {};

} // namespace Tarnwick::Framework

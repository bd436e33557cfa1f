#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/core/Ref.h"
#include "framework/progress/recipes/ILevel.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels carrying a built level invoke.
class ILevelBindingEvent final : public Engine::BindableCallbackList<Engine::Ref<ILevel>> {};

} // namespace Tarnwick::Framework

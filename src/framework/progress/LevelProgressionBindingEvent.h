#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "framework/progress/LevelProgressionData.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels and commands carrying a level progression invoke.
class LevelProgressionBindingEvent final : public Engine::BindableCallbackList<LevelProgressionData> {};

} // namespace Tarnwick::Framework

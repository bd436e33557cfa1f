#pragma once

#include "framework/events/EventWithTDataSO.h"
#include "framework/progress/ILevelBindingEvent.h"

namespace Tarnwick::Framework {

// A channel carrying a level built by a level recipe.
class ILevelEventSO final : public EventSO<Engine::Ref<ILevel>, ILevelBindingEvent> {};

} // namespace Tarnwick::Framework

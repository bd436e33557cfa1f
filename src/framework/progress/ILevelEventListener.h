#pragma once

#include "framework/listeners/EventWithDataListener.h"
#include "framework/progress/ILevelBindingEvent.h"
#include "framework/progress/ILevelEventSO.h"

namespace Tarnwick::Framework {

// Passes a built level dispatched on its channel on to its bindable list.
class ILevelEventListener final : public EventListener<Engine::Ref<ILevel>, ILevelEventSO, ILevelBindingEvent> {};

} // namespace Tarnwick::Framework

#pragma once

#include "framework/events/EventSO.h"

namespace Tarnwick::Framework {

// A channel without a payload.
class GameEventSO final : public EventSO<> {};

} // namespace Tarnwick::Framework

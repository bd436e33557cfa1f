#pragma once

#include "framework/events/EventWithTDataSO.h"
#include "game/match/MatchBindingEvent.h"
#include "game/match/MatchEventData.h"

namespace Tarnwick::Game {

// A channel carrying a match.
class MatchEventSO final : public Framework::EventSO<MatchEventData, MatchBindingEvent> {};

} // namespace Tarnwick::Game

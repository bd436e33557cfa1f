#pragma once

#include "framework/events/EventFieldSet.h"
#include "game/match/MatchBindingEvent.h"
#include "game/match/MatchEventData.h"
#include "game/match/MatchEventSO.h"

namespace Tarnwick::Game {

// An event field carrying a match.
class MatchEventField final : public Framework::EventFieldSet<MatchEventData, MatchEventSO, MatchBindingEvent> {};

} // namespace Tarnwick::Game

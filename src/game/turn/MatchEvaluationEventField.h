#pragma once

#include "framework/events/EventFieldSet.h"
#include "game/turn/MatchEvaluationBindingEvent.h"
#include "game/turn/MatchEvaluationEventData.h"
#include "game/turn/MatchEvaluationEventSO.h"

namespace Tarnwick::Game {

// An event field carrying a match evaluation.
class MatchEvaluationEventField final
    : public Framework::EventFieldSet<MatchEvaluationEventData, MatchEvaluationEventSO, MatchEvaluationBindingEvent> {};

} // namespace Tarnwick::Game

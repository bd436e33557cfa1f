#pragma once

#include "framework/listeners/EventWithDataListener.h"
#include "game/turn/MatchEvaluationBindingEvent.h"
#include "game/turn/MatchEvaluationEventData.h"
#include "game/turn/MatchEvaluationEventSO.h"

namespace Tarnwick::Game {

// Passes the match evaluation dispatched on its channel on to its bindable list; this is how a
// scene component (the gameplay window's Evaluate) hears the match-evaluating command.
class MatchEvaluationEventListener final
    : public Framework::EventListener<MatchEvaluationEventData, MatchEvaluationEventSO, MatchEvaluationBindingEvent> {};

} // namespace Tarnwick::Game

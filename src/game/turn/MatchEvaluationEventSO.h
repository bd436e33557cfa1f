#pragma once

#include "framework/events/EventWithTDataSO.h"
#include "game/turn/MatchEvaluationBindingEvent.h"
#include "game/turn/MatchEvaluationEventData.h"

namespace Tarnwick::Game {

// A channel carrying a match evaluation.
class MatchEvaluationEventSO final : public Framework::EventSO<MatchEvaluationEventData, MatchEvaluationBindingEvent> {};

} // namespace Tarnwick::Game

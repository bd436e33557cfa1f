#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "game/turn/MatchEvaluationEventData.h"

namespace Tarnwick::Game {

// The bindable callback list that match evaluation channels and event fields invoke.
class MatchEvaluationBindingEvent final : public Engine::BindableCallbackList<MatchEvaluationEventData> {};

} // namespace Tarnwick::Game

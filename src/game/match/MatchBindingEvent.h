#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "game/match/MatchEventData.h"

namespace Tarnwick::Game {

// The bindable callback list that match channels and match event fields invoke.
class MatchBindingEvent final : public Engine::BindableCallbackList<MatchEventData> {};

} // namespace Tarnwick::Game

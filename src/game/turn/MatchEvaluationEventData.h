#pragma once

#include "game/turn/MatchEvaluation.h"

namespace Tarnwick::Game {

// The payload of the match evaluation events: what one match stage did to the level's goals.
struct MatchEvaluationEventData {
    MatchEvaluation matchEvaluation;
};

} // namespace Tarnwick::Game

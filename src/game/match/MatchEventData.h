#pragma once

#include "game/match/Match.h"

namespace Tarnwick::Game {

// The payload of the match events: one match, or one stage of a match's animation.
struct MatchEventData {
    Game::Match Match;
};

} // namespace Tarnwick::Game

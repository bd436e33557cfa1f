#pragma once

namespace Tarnwick::Game {

// Registers the match event family with the engine's type registry: the payload record
// "MatchEventData", the channel "MatchEventSO" and the event field "MatchEventField". The
// framework's event types must be registered first. Safe to call more than once.
void RegisterMatchTypes();

} // namespace Tarnwick::Game

#pragma once

namespace Tarnwick::Game {

// Registers the match animator with the engine's type registry: the component "MatchAnimator".
// Its fields use the framework's event field and the match event field, so the framework's types
// and the match event family (RegisterMatchTypes) must be registered first. Safe to call more
// than once.
void RegisterMatchAnimatorTypes();

} // namespace Tarnwick::Game

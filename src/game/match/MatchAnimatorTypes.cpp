/*
 * Hands the type registry's shared instance to the match animator, which adds its own entry.
 */
#include "game/match/MatchAnimatorTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/match/MatchAnimator.h"

namespace Tarnwick::Game {

void RegisterMatchAnimatorTypes()
{
    MatchAnimator::Register(Engine::TypeRegistry::Instance());
}

} // namespace Tarnwick::Game
